/*
 * Gives each renderer of an add-on its own copy of its material, so that changes to it leave the
 * shared material alone.
 */
#include "character/model/AddOnController.h"

#include "character/model/Character3DReference.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(AddOnController, Engine::Component) {}

void AddOnController::OnCreated() {
    // Inactive children count too: a part switched on later would otherwise draw with the shared
    // material.
    for (const auto& renderer : GetComponentsInChildren<Engine::Renderer>(Engine::Search::IncludeInactive))
        GiveCopy(*renderer, *renderer->SharedMaterial());
}

void AddOnController::Init(Character3DReference& characterData) {
    GetTransform().SetParent(&characterData.GetTransform(), Engine::Keep::Local);
}

void AddOnController::GiveCopy(Engine::Renderer& renderer, const Engine::Material& material) {
    const auto copy = material.Clone();
    renderer.SetSharedMaterial(copy.get());
    _dynamicObjects.Add(copy);
}

} // namespace Korvalen::Brisklane
