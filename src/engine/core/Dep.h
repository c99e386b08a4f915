#pragma once

#include "engine/core/Error.h"

#include <memory>

namespace Korvalen::Engine {

/// An injected collaborator that outlives its holder: a plain pointer that throws, naming `T`, when followed unset.
template <class T>
class Dep {
public:
    Dep() = default;
    Dep(std::nullptr_t) {}
    Dep(T* target) : _target(target) {}
    template <class U>
    Dep(const std::unique_ptr<U>& owned) : _target(owned.get()) {}
    template <class U>
    Dep(const Dep<U>& other) : _target(other.Get()) {}

    T* Get() const { return _target; }
    explicit operator bool() const { return _target != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_target) ThrowMissing(typeid(T*));
        return _target;
    }

    bool operator==(const T* other) const { return _target == other; }

private:
    T* _target = nullptr;
};

} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::Dep;
}
