/*
 * Maps a component's exact class to its latest live instance, which the creation and destruction
 * hooks enter and clear.
 */
#include "foundation/util/ActiveComponent.h"

#include "engine/assets/Describe.h"
#include "engine/core/Static.h"

#include <typeindex>
#include <unordered_map>

namespace Korvalen::Enterprise {
namespace {

struct Registry {
    std::unordered_map<std::type_index, Ref<Engine::Component>> StateControllers;
};

Ref<Engine::Component>& EntryOf(const std::type_info& type) {
    // Indexing adds an empty entry for a class not seen before, so looking one up gives a null
    // reference instead of failing.
    return Engine::Static<Registry>().StateControllers[type];
}

} // namespace

DESCRIBE(ActiveComponent, Engine::Component) {}

void ActiveComponent::OnCreated() {
    ActiveComponentFactory::RegisterActiveComponent(*this);
}

void ActiveComponent::OnDestroyed() {
    ActiveComponentFactory::UnregisterActiveComponent(*this);
}

void ActiveComponentFactory::RegisterActiveComponent(Engine::Component& component) {
    // `typeid` on a reference gives the dynamic class, so the base hook files a derived component
    // under its own class.
    EntryOf(typeid(component)) = &component;
}

void ActiveComponentFactory::UnregisterActiveComponent(const Engine::Component& component) {
    if (auto& entry = EntryOf(typeid(component)); entry.Get() == &component) entry = nullptr;
}

Ref<Engine::Component> ActiveComponentFactory::GetActiveComponent(const std::type_info& type) {
    return EntryOf(type);
}

} // namespace Korvalen::Enterprise
