/*
 * Puts the rim-light shader on materials that belong to this model alone, and takes it off again.
 * InstantiateMaterials fills _materials with one copy for the body, one for the hands and one for
 * each eye. Enabling, fading and disabling all walk that list, so they change no material until it
 * is filled.
 */
#include "character/model/CharacterRimLightController.h"

#include "character/model/CharacterOutlineController.h"
#include "engine/assets/Describe.h"
#include "engine/render/Texture.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterRimLightController, Engine::Component) {
    REQUIRED(OutlineController);
    FIELD(EyeRenderers);
    REQUIRED(RimLightShader);
    REQUIRED(NormalShader);
    FIELD(BodyAlphaTexture);
    FIELD(MultiplyColor);
    FIELD(RimColor);
    FIELD(RimPower);
    FIELD(RimMultiplier);
}

void CharacterRimLightController::InstantiateMaterials() {
    ShareOneCopy(OutlineController->BodyRenderers);
    ShareOneCopy(OutlineController->HandsRenderers);
    // Each eye is a list of its own, as a shared copy would force one texture placement on both.
    for (const auto& eye : EyeRenderers) ShareOneCopy({eye});
}

void CharacterRimLightController::ShareOneCopy(const std::vector<Ref<Engine::Renderer>>& renderers) {
    if (renderers.empty()) return;
    // The first renderer's material stands for the whole list; whatever the others had is
    // replaced.
    const auto copy = renderers.front()->SharedMaterial()->Clone();
    for (const auto& renderer : renderers) renderer->SetSharedMaterial(copy.get());
    _materials.push_back(copy);
}

void CharacterRimLightController::EnableRimLight() {
    EnableRimLight(1);
    // The overload with an alpha leaves this flag alone, and SetAlpha depends on it.
    Enabled = true;
}

void CharacterRimLightController::EnableRimLight(float alpha) {
    Alpha = alpha;
    for (const auto& material : _materials) EnableRimLight(*material, alpha);
}

void CharacterRimLightController::EnableRimLight(Engine::Material& material, float alpha) const {
    material.SetShader(RimLightShader);
    // Alpha 0 gives black, 0.5 the midpoint and 1 the full MultiplyColor; the rim values below do
    // not depend on it.
    material.SetColor("_MultiplyColor", Math::Lerp(Color::Black, MultiplyColor, alpha));
    material.SetColor("_RimColor", RimColor);
    material.SetFloat("_RimPower", RimPower);
    material.SetFloat("_RimMultiplier", RimMultiplier);
    material.SetTexture("_AlphaTex", BodyAlphaTexture);
}

void CharacterRimLightController::DisableRimLight() {
    for (const auto& material : _materials) material->SetShader(NormalShader);
    Enabled = false;
}

void CharacterRimLightController::SetAlpha(float alpha) {
    if (Enabled) EnableRimLight(alpha);
}

} // namespace Korvalen::Brisklane
