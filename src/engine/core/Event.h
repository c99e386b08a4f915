#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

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

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every handler that `owner` added, lambdas included.
    void RemoveAll(const Trackable* owner);
    void Clear();
    bool HasHandlers() const;

protected:
    using Arguments = const void*;
    using Invoker = std::function<void(Arguments)>;

    void Subscribe(const Trackable* owner, HandlerKey key, Invoker invoker);
    void Unsubscribe(const Trackable* owner, HandlerKey key);
    bool IsSubscribed(const Trackable* owner, HandlerKey key) const;
    void Dispatch(Arguments arguments) const;

private:
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<const Handler>>;

    Handlers LivingHandlers() const;

    /// Replaced, never changed, so that a raise can go on with the list it started with.
    std::shared_ptr<const Handlers> _handlers;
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
        Subscribe(owner, Detail::KeyOf(method), [owner, method](Arguments arguments) {
            std::apply([&](const Args&... values) { (owner->*method)(values...); }, Unpack(arguments));
        });
    }

    /// Adds a lambda that lasts as long as `owner` does; for ever when `owner` is none.
    void Add(const Trackable* owner, std::function<void(Args...)> handler) { AddKeyed(owner, {}, std::move(handler)); }
    void Add(void (*function)(Args...)) { AddKeyed(nullptr, Detail::KeyOf(function), function); }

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

    static const Pack& Unpack(Arguments arguments) { return *static_cast<const Pack*>(arguments); }

    void AddKeyed(const Trackable* owner, Detail::HandlerKey key, std::function<void(Args...)> handler) {
        Subscribe(owner, key,
                  [call = std::move(handler)](Arguments arguments) { std::apply(call, Unpack(arguments)); });
    }
};

} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::Event;
}
