#pragma once

#include "engine/render/Renderer.h"
#include "foundation/game/DynamicDisposableObject.h"

namespace Korvalen::Brisklane {

/// Draws a line around a character, with which the tutorial points at it.
class CharacterOutlineController : public Engine::Component {
public:
    using Renderers = std::vector<Ref<Engine::Renderer>>;

    Renderers BodyRenderers, HandsRenderers, HatRenderers;
    Engine::Material* OutlineBodyMaterial = nullptr;
    Engine::Material* OutlineHandsMaterial = nullptr;
    Engine::Material* OutlineHatMaterial = nullptr;
    bool OutlineEnabled = false;

    void EnableOutline();
    void DisableOutline();

protected:
    void OnDestroyed() override { _dynamicObjects.Dispose(); }

private:
    /// A renderer and what it drew with before the outline.
    struct NormalMaterial {
        Ref<Engine::Renderer> Renderer;
        Ref<Engine::Material> Material;
        /// The renderer may have been the material's only owner.
        std::shared_ptr<Engine::Material> KeptAlive;
    };

    void Outline(const Renderers& renderers, const Engine::Material* outline, bool keepTexture);

    std::vector<NormalMaterial> _normalMaterials;
    DynamicDisposableObjectController _dynamicObjects;
};

} // namespace Korvalen::Brisklane
