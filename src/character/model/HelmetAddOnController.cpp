/*
 * Hangs a helmet on a character, makes the materials for its pick-up and switches its renderers.
 * Init attaches it and then clones the materials, so an outline shader set on a clone leaves the
 * worn helmet's material as it was. SetVisible chooses between the worn renderers and those for
 * the selection page.
 */
#include "character/model/HelmetAddOnController.h"

#include "character/model/Character3DReference.h"
#include "data/common/OutlineShaderConfig.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {
namespace {

std::shared_ptr<Engine::Material> MakePickupMaterial(const Engine::Renderer& renderer, bool withOutline) {
    auto material = renderer.SharedMaterial()->Clone();
    if (withOutline) {
        const auto& shaders = Engine::Assets::Require<OutlineShaderConfig>("Data/OutlineShaderConfig");
        // The slash counts: a path must end in a last part that is exactly Helmet to get the
        // vertex-coloured outline.
        const bool isVertexColoured = material->Shader()->Path.ends_with("/Helmet");
        material->SetShader(isVertexColoured ? shaders.OutlineVCShader : shaders.OutlineTextureShader);
    }
    return material;
}

} // namespace

DESCRIBE(HelmetAddOnController, AddOnController) {
    FIELD(IgnoreOutline);
    FIELD(IgnorePropOutline);
    REQUIRED(Renderers);
    FIELD(CharacterSelectionPageRenders);
    FIELD(MainMeshRenderer);
    FIELD(PropMeshRenderer);
    FIELD(HelmetPickupPosition);
    FIELD(HelmetPickupScale);
}

void HelmetAddOnController::Init(Character3DReference& characterData) {
    // The helmet keeps its local placement, which from now on is relative to HelmetTransform.
    GetTransform().SetParent(characterData.HelmetTransform, Engine::Keep::Local);
    CreatePickupMaterials();
}

void HelmetAddOnController::CreatePickupMaterials() {
    // Checked before any cloning, so a failure leaves both pick-up materials untouched.
    if (!MainMeshRenderer || !MainMeshRenderer->GetMesh())
        throw Engine::MissingObjectError("Main mesh renderer or main mesh filter is not set!");

    MainMeshPickupMaterial = MakePickupMaterial(*MainMeshRenderer, !IgnoreOutline);
    // IgnoreOutline takes the outline off both meshes, IgnorePropOutline off this one alone.
    if (PropMeshRenderer)
        PropMeshPickupMaterial = MakePickupMaterial(*PropMeshRenderer, !IgnoreOutline && !IgnorePropOutline);
}

void HelmetAddOnController::SetVisible(bool visible, bool isInCharacterSelectionPage) {
    const bool usesPageVariant = isInCharacterSelectionPage && !CharacterSelectionPageRenders.empty();
    // Both lists are set on every call, so the variant not in use goes dark without a separate
    // call.
    for (const auto& renderer : Renderers) renderer->SetEnabled(visible && !usesPageVariant);
    for (const auto& renderer : CharacterSelectionPageRenders) renderer->SetEnabled(visible && usesPageVariant);
}

void HelmetAddOnController::OnDestroyed() {
    AddOnController::OnDestroyed();
    MainMeshPickupMaterial = PropMeshPickupMaterial = nullptr;
}

} // namespace Korvalen::Brisklane
