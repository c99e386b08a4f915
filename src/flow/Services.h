#pragma once

#include "engine/core/Dep.h"

#include <unordered_map>

namespace Korvalen::Brisklane {

/// The managers, plugins and shared data of the game by class. `Main` fills it, and hands its contents to managers and
/// states with `Inject` (Injection.h); nothing else looks anything up in it.
class Services {
public:
    /// Offers `service` under exactly the class `T`.
    template <class T>
    void Provide(T& service) {
        _byClass[&ClassTag<T>] = &service;
    }

    /// Sets a collaborator, and throws when nothing of its class has been provided.
    template <class T>
    void Fill(T*& collaborator) const {
        const auto found = _byClass.find(&ClassTag<std::remove_const_t<T>>);
        if (found == _byClass.end()) Engine::ThrowMissing(typeid(T*));
        collaborator = static_cast<T*>(found->second);
    }

    /// The service of class `T`, or none.
    template <class T>
    T* Find() const {
        const auto found = _byClass.find(&ClassTag<std::remove_const_t<T>>);
        return found == _byClass.end() ? nullptr : static_cast<T*>(found->second);
    }

    template <class T>
    void Fill(Dep<T>& collaborator) const {
        T* service = nullptr;
        Fill(service);
        collaborator = service;
    }

private:
    /// Its address stands for the class, which may be incomplete.
    template <class T>
    static constexpr char ClassTag = 0;

    std::unordered_map<const void*, void*> _byClass;
};

} // namespace Korvalen::Brisklane
