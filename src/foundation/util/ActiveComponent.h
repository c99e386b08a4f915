#pragma once

#include "engine/scene/Component.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

/// A component of which one lives at a time, and which `ActiveComponentFactory` finds by its class. A class that
/// overrides one of the two hooks must call the one here.
class ActiveComponent : public Engine::Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// The live instance of each active component class. A class is matched exactly, never through its bases.
namespace ActiveComponentFactory {

/// Replaces an earlier instance of the same class.
void RegisterActiveComponent(Engine::Component& component);
/// Does nothing when another instance has taken the entry over.
void UnregisterActiveComponent(const Engine::Component& component);

Ref<Engine::Component> GetActiveComponent(const std::type_info& type);

template <class T>
Ref<T> GetActiveComponent() {
    return static_cast<T*>(GetActiveComponent(typeid(T)).Get());
}

} // namespace ActiveComponentFactory

} // namespace Korvalen::Enterprise
