#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Error.h"

#include <concepts>
#include <functional>
#include <memory>

namespace Korvalen::Engine {

class Trackable;

/// Tells whether one `Trackable` still lives, and may outlive it.
class Lifeline {
public:
    Lifeline() = default;

    /// The tracked object, or none once it has died.
    Trackable* Target() const { return _cell ? *_cell : nullptr; }
    bool IsAlive() const { return _cell && *_cell; }
    /// True when it tracked an object that has died since; an empty lifeline never ends.
    bool HasEnded() const { return _cell && !*_cell; }

private:
    friend class Trackable;
    std::shared_ptr<Trackable*> _cell;
};

/// Base of anything that others may outlive: the target of a `Ref`, the subscriber of an `Event`, the owner of a
/// `Task`. Scene objects, components and assets are trackable; managers and states derive from it themselves.
/// A copy is a new object that nobody tracks yet. Main thread only.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable();

    const Lifeline& Life() const;

protected:
    /// Makes the object count as dead from now on, although its memory is still there.
    void EndLife();

private:
    mutable Lifeline _life;
};

/// A weak reference: false once the target is destroyed, and throws when followed then.
/// `T` may be an interface, and need only be complete where a `Ref` is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Trackable>)
            _life = target->Life();
        else
            _life = Engine::Need(Engine::CastTo<const Trackable>(target)).Life();
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(other.Life()) {}

    /// The target, or none.
    T* Get() const { return _life.IsAlive() ? _target : nullptr; }
    explicit operator bool() const { return _life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_life.IsAlive()) ThrowMissing(typeid(T*));
        return _target;
    }

    /// The target as another class or interface, or an empty reference.
    template <class U>
    Ref<U> As() const {
        return Engine::CastTo<U>(Get());
    }

    const Lifeline& Life() const { return _life; }

    /// All empty and dead references are equal, so a map should be keyed by `InstanceId` instead.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _life.Target() == other.Life().Target();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

/// Wraps a callback so that it does nothing once `owner` has died: `Guarded(this, [this] { Close(); })`.
template <class Callback>
auto Guarded(const Trackable* owner, Callback callback) {
    return [life = owner->Life(), callback = std::move(callback)](auto&&... arguments) {
        if (life.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::Ref;
}
