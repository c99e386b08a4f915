/*
 * Dresses a character's model with add-ons, each of which takes hold of the character in its Init.
 * Skinned clothes are rebound to the character's root joint, rigid parts move to a named bone,
 * headwear goes under the glasses transform, and the recolouring kinds put copies of their
 * material on the model's own renderers. After that, helmet and jet pack events show or hide what
 * is worn by switching scene objects on and off.
 */
#include "character/model/OutfitAddOns.h"

#include "animation/modifiers/SkinnedMeshRebinder.h"
#include "character/model/Character3DReference.h"
#include "engine/assets/Describe.h"
#include "engine/core/text/Unicode.h"
#include "engine/render/mesh/MeshRenderer.h"

namespace Korvalen::Brisklane {
namespace {

// Only the object's name is put in capitals, so the word must come in capitals too: "HAND" is
// found in "LeftHand_01", whereas "Hand" would match nothing.
bool NameContains(const Engine::Renderer& renderer, std::string_view upperCaseWord) {
    return Engine::ToUpper(renderer.ObjectName()).find(upperCaseWord) != std::string::npos;
}

} // namespace

DESCRIBE(SkinnedAddOnController, AddOnController) {
    FIELD(HideBody);
    FIELD(HideHands);
}

DESCRIBE(BoneParentedAddOnController, SkinnedAddOnController) {
    FIELD(TargetBonePath);
    FIELD(Parts);
    FIELD(HidePartsOnJetPack);
}

DESCRIBE(SkirtAddOnController, SkinnedAddOnController) {}

DESCRIBE(RecolouringAddOnController, AddOnController) {
    REQUIRED(Material);
}

DESCRIBE(DressAddOnController, RecolouringAddOnController) {}
DESCRIBE(HandsAddOnController, RecolouringAddOnController) {}
DESCRIBE(HeadwareAddOnController, AddOnController) {}
DESCRIBE(GlassesAddOnController, HeadwareAddOnController) {}

DESCRIBE(HatAddOnController, HeadwareAddOnController) {
    FIELD(ForceActiveOnHelmet);
}

void SkinnedAddOnController::Init(Character3DReference& characterData) {
    AddOnController::Init(characterData);
    // Passed on with either value, so an add-on that does not hide the body asks for it to be
    // shown.
    characterData.SetBodyRendererActive(!HideBody);
    if (!characterData.IsLowFidelity) characterData.SetHandsActive(!HideHands);
    SkinnedMeshRebinder::BindTemplate(&Owner(), characterData.RootJoint, &characterData.GetTransform());
}

void BoneParentedAddOnController::Init(Character3DReference& characterData) {
    SkinnedAddOnController::Init(characterData);
    const auto bone = characterData.RootJoint->Find(TargetBonePath);
    // The clothes are already bound to the skeleton when this throws, but no part has been moved
    // yet.
    if (!bone) throw Engine::MissingObjectError("{} finds no bone at {}", ObjectName(), TargetBonePath);
    for (const auto& part : Parts) part->SetParent(bone);
}

void BoneParentedAddOnController::SetPartsActive(bool active) {
    // Without the flag both jet pack events end here, and the parts stay as they are in flight.
    if (!HidePartsOnJetPack) return;
    for (const auto& part : Parts) part->Owner().SetActive(active);
}

void SkirtAddOnController::SetActive(bool active) {
    Owner().SetActive(active);
}

void RecolouringAddOnController::ChangeMaterials(const Engine::Transform& graphics) {
    // Inactive meshes are included, so that one which is hidden now has the right material when it
    // is shown later.
    const auto renderers =
        graphics.GetComponentsInChildren<Engine::SkinnedMeshRenderer>(Engine::Search::IncludeInactive);
    for (const auto& renderer : renderers) {
        if (CanChangeMaterial(*renderer)) GiveCopy(*renderer, *Material);
    }
}

void DressAddOnController::Init(Character3DReference& characterData) {
    AddOnController::Init(characterData);
    // A low-fidelity character takes the material through its main texture, and its renderers are
    // not searched.
    if (characterData.IsLowFidelity) {
        characterData.TrySetLowFidelityMainTexture(Material);
    } else {
        ChangeMaterials(*characterData.PlayerGraphics);
    }
}

bool DressAddOnController::CanChangeMaterial(const Engine::Renderer& renderer) const {
    // A name must be free of all three words: "Body" is recoloured, "Eye_L" is not. Hands are left
    // to HandsAddOnController, so a dress and gloves do not overwrite each other, whichever comes
    // first.
    return !NameContains(renderer, "HAND") && !NameContains(renderer, "BUCKET") && !NameContains(renderer, "EYE");
}

void HandsAddOnController::Init(Character3DReference& characterData) {
    AddOnController::Init(characterData);
    ChangeMaterials(*characterData.PlayerGraphics);
}

bool HandsAddOnController::CanChangeMaterial(const Engine::Renderer& renderer) const {
    return NameContains(renderer, "HAND");
}

void HeadwareAddOnController::Init(Character3DReference& characterData) {
    GetTransform().SetParent(characterData.GlassesTransform, Engine::Keep::Local);
}

void GlassesAddOnController::OnHelmetHide(bool suitHasGlasses) {
    // If the suit brings its own glasses, these stay hidden as OnHelmetShow left them.
    if (!suitHasGlasses) SetActive(true);
}

void GlassesAddOnController::SetActive(bool active) {
    Owner().SetActive(active);
}

void HatAddOnController::OnHelmetShow() {
    Owner().SetActive(ForceActiveOnHelmet);
}

void HatAddOnController::OnHelmetHide(bool) {
    // A hat that is forced active was never hidden by OnHelmetShow, so there is nothing to bring
    // back.
    if (!ForceActiveOnHelmet) Owner().SetActive(true);
}

} // namespace Korvalen::Brisklane
