#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Korvalen::Engine {

namespace Detail {

/// The bytes of a function or method pointer, by which a subscription is found again.
using HandlerKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Pointer>
HandlerKey KeyOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(HandlerKey));
    HandlerKey key{};
    std::memcpy(key.data(), &pointer, sizeof pointer);
    return key;
}

/// The part of `Event` that does not depend on its arguments. The handlers lie side by side in one block, each with
/// its callable inside it where that is small and trivially copyable; a raise holds the block, and a change while one
/// is held is made to a copy, so that the raise goes on with the list it started with.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase(EventBase&& other) noexcept : _run(std::exchange(other._run, nullptr)) {}
    EventBase& operator=(const EventBase& other);
    EventBase& operator=(EventBase&& other) noexcept;
    ~EventBase();

    /// Removes every handler that `owner` added, lambdas included.
    void RemoveAll(const Trackable* owner);
    void Clear();
    bool HasHandlers() const;

protected:
    using Arguments = const void*;

    /// A handler's callable: in place when it fits and copies as bytes, else a pointer to its own copy on the heap.
    struct Callable {
        static constexpr size_t Room = 3 * sizeof(void*);
        alignas(void*) std::byte Bytes[Room];
    };
    using Invoker = void (*)(const Callable&, Arguments);
    /// Copies (`to` set) or destroys (`to` none) a callable that lives on the heap.
    using Manager = void (*)(const Callable& from, Callable* to);

    template <class Function>
    struct Stored {
        static constexpr bool InPlace = sizeof(Function) <= Callable::Room && alignof(Function) <= alignof(void*) &&
                                        std::is_trivially_copyable_v<Function>;

        static Function& Get(const Callable& callable) {
            auto* bytes = const_cast<std::byte*>(callable.Bytes);
            if constexpr (InPlace)
                return *std::launder(reinterpret_cast<Function*>(bytes));
            else
                return **std::launder(reinterpret_cast<Function**>(bytes));
        }

        static void Make(Callable& callable, Function&& function) {
            if constexpr (InPlace)
                ::new (callable.Bytes) Function(std::move(function));
            else
                ::new (callable.Bytes) Function*(new Function(std::move(function)));
        }

        static void Manage(const Callable& from, Callable* to) {
            if (to)
                ::new (to->Bytes) Function*(new Function(Get(from)));
            else
                delete &Get(from);
        }

        static constexpr Manager ManagerOf() {
            if constexpr (InPlace)
                return nullptr;
            else
                return &Manage;
        }
    };

    template <class Function>
    void Subscribe(const Trackable* owner, HandlerKey key, Invoker invoker, Function function) {
        // The manager is set once there is a callable to manage, so that one that failed to be made frees nothing.
        Handler handler(owner, key, invoker);
        Stored<Function>::Make(handler.Stored, std::move(function));
        handler.Manage = Stored<Function>::ManagerOf();
        Append(std::move(handler));
    }
    void Unsubscribe(const Trackable* owner, HandlerKey key);
    bool IsSubscribed(const Trackable* owner, HandlerKey key) const;
    void Dispatch(Arguments arguments) const;

private:
    struct Handler {
        Handler(const Trackable* owner, HandlerKey key, Invoker invoker);
        Handler(const Handler& other);
        Handler(Handler&& other) noexcept;
        Handler& operator=(const Handler&) = delete;
        ~Handler();

        bool Matches(const Trackable* owner, const HandlerKey& key) const {
            return Owner.Target() == owner && Key == key;
        }

        // What a raise reads comes first.
        Lifeline Owner;
        Invoker Invoke;
        Callable Stored;
        Manager Manage = nullptr;
        HandlerKey Key;
    };
    struct Run;

    void Append(Handler&& handler);
    /// The run, made or copied so that no raise holds it, without the handlers of subscribers that have died.
    Run& Writable();

    Run* _run = nullptr;
};

} // namespace Detail

/// A list of callbacks, called in the order they were added. A raise calls those that were subscribed when it began,
/// except subscribers that have died since; a handler may add, remove, raise again or destroy the event itself.
/// Adding a method twice calls it twice. Main thread only.
template <class... Args>
class Event : public Detail::EventBase {
public:
    template <std::derived_from<Trackable> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        AddCallable(owner, Detail::KeyOf(method),
                    [owner, method](const Args&... values) { (owner->*method)(values...); });
    }

    /// Adds a lambda that lasts as long as `owner` does; for ever when `owner` is none.
    template <class Handler>
        requires(!std::is_member_function_pointer_v<std::decay_t<Handler>> &&
                 std::is_invocable_v<std::decay_t<Handler>&, const Args&...>)
    void Add(const Trackable* owner, Handler&& handler) {
        AddCallable(owner, {}, std::decay_t<Handler>(std::forward<Handler>(handler)));
    }
    void Add(void (*function)(Args...)) { AddCallable(nullptr, Detail::KeyOf(function), function); }

    /// Removes the latest subscription of this method, if there is one.
    template <class Method>
    void Remove(const Trackable* owner, Method method) {
        Unsubscribe(owner, Detail::KeyOf(method));
    }
    void Remove(void (*function)(Args...)) { Unsubscribe(nullptr, Detail::KeyOf(function)); }

    template <class Method>
    bool Contains(const Trackable* owner, Method method) const {
        return IsSubscribed(owner, Detail::KeyOf(method));
    }

    void Raise(const Args&... values) const {
        const Pack pack(values...);
        Dispatch(&pack);
    }

private:
    using Pack = std::tuple<const Args&...>;

    template <class Function>
    void AddCallable(const Trackable* owner, Detail::HandlerKey key, Function function) {
        Subscribe(owner, key, &Call<Function>, std::move(function));
    }

    template <class Function>
    static void Call(const Callable& callable, Arguments arguments) {
        std::apply(Stored<Function>::Get(callable), *static_cast<const Pack*>(arguments));
    }
};

} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::Event;
}
