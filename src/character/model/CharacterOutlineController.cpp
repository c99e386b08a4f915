/*
 * Swaps the materials of a character's renderers for outlined copies and later puts the old ones
 * back. EnableOutline notes each renderer's material before replacing it; DisableOutline replays
 * those notes and drops the copies. OutlineEnabled turns a repeated call into a no-op, so a copy
 * is not noted as the normal material.
 */
#include "character/model/CharacterOutlineController.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterOutlineController, Engine::Component) {
    REQUIRED(BodyRenderers);
    FIELD(HandsRenderers);
    FIELD(HatRenderers);
    REQUIRED(OutlineBodyMaterial);
    FIELD(OutlineHandsMaterial);
    FIELD(OutlineHatMaterial);
}

void CharacterOutlineController::EnableOutline() {
    if (std::exchange(OutlineEnabled, true)) return;
    Outline(BodyRenderers, OutlineBodyMaterial, true);
    Outline(HandsRenderers, OutlineHandsMaterial, true);
    Outline(HatRenderers, OutlineHatMaterial, false);
}

void CharacterOutlineController::Outline(const Renderers& renderers, const Engine::Material* outline,
                                         bool keepTexture) {
    for (const auto& renderer : renderers) {
        Engine::Material* normal = renderer->SharedMaterial();
        _normalMaterials.push_back({renderer, normal, normal->weak_from_this().lock()});

        // The outline material is asked for per renderer, so an unset one does not matter while
        // its list is empty.
        const auto copy = Engine::Need(outline).Clone();
        if (keepTexture && normal->MainTexture()) copy->SetMainTexture(normal->MainTexture());
        renderer->SetSharedMaterial(copy.get());
        _dynamicObjects.Add(copy);
    }
}

void CharacterOutlineController::DisableOutline() {
    if (!std::exchange(OutlineEnabled, false)) return;
    // Restoring comes first, so that these renderers have let go of the copies before they are
    // disposed of.
    for (const NormalMaterial& normal : _normalMaterials) normal.Renderer->SetSharedMaterial(normal.Material.Get());
    _normalMaterials.clear();
    _dynamicObjects.Dispose();
}

} // namespace Korvalen::Brisklane
