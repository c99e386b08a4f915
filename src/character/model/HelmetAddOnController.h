#pragma once

#include "character/model/AddOnController.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace Korvalen::Brisklane {

/// The helmet of the helmet power-up. The pick-up on the track shows the same mesh, outlined.
class HelmetAddOnController : public AddOnController {
public:
    bool IgnoreOutline = false;
    bool IgnorePropOutline = false;
    /// As it is worn in a run.
    std::vector<Ref<Engine::Renderer>> Renderers;
    /// Takes the place of `Renderers` on the selection page, unless it is empty.
    std::vector<Ref<Engine::Renderer>> CharacterSelectionPageRenders;
    Ref<Engine::MeshRenderer> MainMeshRenderer;
    /// An optional second mesh.
    Ref<Engine::MeshRenderer> PropMeshRenderer;
    Vector3 HelmetPickupPosition{0};
    Vector3 HelmetPickupScale{1};
    std::shared_ptr<Engine::Material> MainMeshPickupMaterial, PropMeshPickupMaterial;

    void Init(Character3DReference& characterData) override;
    void CreatePickupMaterials();
    void SetVisible(bool visible, bool isInCharacterSelectionPage = false);
    bool IsVisible() const { return Renderers.at(0)->IsEnabled(); }
    const std::vector<Ref<Engine::Renderer>>& HelmetRenderers() const { return Renderers; }

protected:
    void OnDestroyed() override;
};

} // namespace Korvalen::Brisklane
