#pragma once

#include "engine/render/Renderer.h"

namespace Korvalen::Brisklane {

class CharacterOutlineController;

/// Gives a race bot its coloured edge, and fades it.
class CharacterRimLightController : public Engine::Component {
public:
    bool Enabled = false;
    /// Lists the body's and the hands' renderers.
    Ref<CharacterOutlineController> OutlineController;
    std::vector<Ref<Engine::Renderer>> EyeRenderers;
    Engine::Shader* RimLightShader = nullptr;
    Engine::Shader* NormalShader = nullptr;
    Engine::Texture* BodyAlphaTexture = nullptr;
    Color MultiplyColor;
    Color RimColor;
    float RimPower = 2;
    float RimMultiplier = 1;
    /// How much of the figure shows, from 0 (none) to 1, as last given.
    float Alpha = 1;

    /// Gives the model materials of its own. Call it once, before the rim light is first enabled.
    void InstantiateMaterials();
    void EnableRimLight();
    void EnableRimLight(float alpha);
    void EnableRimLight(Engine::Material& material, float alpha) const;
    void DisableRimLight();
    /// Does nothing while the rim light is off.
    void SetAlpha(float alpha);

private:
    void ShareOneCopy(const std::vector<Ref<Engine::Renderer>>& renderers);

    std::vector<std::shared_ptr<Engine::Material>> _materials;
};

} // namespace Korvalen::Brisklane
