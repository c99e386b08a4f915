/*
 * Turns each slot's authored offset into a target placement and moves character models there, at
 * once or by a tenth of the remaining way per call. Init has to run before any placement, because
 * every target is measured from the centre it stores. TryUpdateAllCharacterPositions is meant to
 * be called once a frame until it returns false. Empty slots and characters without a loaded model
 * are skipped, and so are the optional scene parts when they are not set.
 */
#include "states/events/FloorIsLavaCharacterSelectionController.h"

#include "character/model/CharacterInstance.h"
#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "ui/toolkit/adapt/KvAspectRatioFitter.h"

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

// A share of the remaining gap, not a speed: a scale gap of 1 shrinks to 0.9, then 0.81, and falls
// below ArrivalTolerance after 44 calls.
constexpr float ApproachPerFrame = 0.1f;
constexpr float ArrivalTolerance = 0.01f;

} // namespace

DESCRIBE(FloorIsLavaCharacterSelectionController, StateControllerBehaviour) {
    FIELD(CenterOffset);
    FIELD(LightOffset);
    FIELD(Camera);
    // SlotTarget and both slot counts depend on this list, whereas the camera, light, fitters and
    // backdrop are tested before use.
    REQUIRED(CharacterPositionOffsetTransforms);
    FIELD(CharacterPositionAspectRatioFitters);
    FIELD(Light);
    FIELD(BackgroundMeshRenderer);
}

int FloorIsLavaCharacterSelectionController::InstantOn() {
    static const int id = Engine::Animator::StringToHash("InstantOn");
    return id;
}

int FloorIsLavaCharacterSelectionController::InstantOff() {
    static const int id = Engine::Animator::StringToHash("InstantOff");
    return id;
}

void FloorIsLavaCharacterSelectionController::Init(Vector3 cameraPosition, float yardCenterZ) {
    if (Camera) Camera->GetTransform().SetLocalPosition(cameraPosition);
    _screenCenter = Vector3(0, 0, yardCenterZ + 0.3f);
}

// A slot's scale is read from x alone, so its transform should be scaled uniformly. A slot outside
// the list throws through at().
FloorIsLavaCharacterSelectionController::Placement FloorIsLavaCharacterSelectionController::SlotTarget(int slot) const {
    const Engine::Transform& offset = *CharacterPositionOffsetTransforms.at(slot);
    return {_screenCenter + offset.LocalPosition(), offset.LocalScale().x, offset.LocalEulerAngles().y};
}

bool FloorIsLavaCharacterSelectionController::IsCharacterTransformCorrect(const CharacterInstance& character,
                                                                          const Placement& target) {
    // Callers have to check CharacterData first, since it is dereferenced here without a test.
    const Character3DReference& model = *character.CharacterData;
    return std::abs(model.CharacterRigController->CurrentRootScale - target.Scale) < ArrivalTolerance &&
           glm::distance(model.GetTransform().LocalPosition(), target.Position) < ArrivalTolerance;
}

void FloorIsLavaCharacterSelectionController::TryUpdateCharacterPosition(const Ref<CharacterInstance>& character,
                                                                         Placement target, bool animated) {
    // A character within tolerance is left where it is, so an animated approach ends slightly
    // short of the exact target.
    if (!character || !character->CharacterData || IsCharacterTransformCorrect(*character, target)) return;
    Character3DReference& model = *character->CharacterData;
    float& scale = model.CharacterRigController->CurrentRootScale;
    const Vector3 angles = model.RootJoint->LocalEulerAngles();
    if (animated) {
        target.Position = Math::Slerp(model.GetTransform().LocalPosition(), target.Position, ApproachPerFrame);
        target.Scale = std::lerp(scale, target.Scale, ApproachPerFrame);
        // The remainder picks the shorter way round: from 350 to 10 degrees the difference is 20,
        // not -340, so this call turns to 352.
        target.Rotation = angles.y + std::remainder(target.Rotation - angles.y, 360.0f) * ApproachPerFrame;
    }
    model.GetTransform().SetLocalPosition(target.Position);
    scale = target.Scale;
    model.RootJoint->SetLocalEulerAngles({angles.x, target.Rotation, angles.z});
}

void FloorIsLavaCharacterSelectionController::TrySetCharacterPosition(const Ref<CharacterInstance>& character,
                                                                      int slot) {
    TryUpdateCharacterPosition(character, SlotTarget(slot), false);
}

bool FloorIsLavaCharacterSelectionController::TryUpdateAllCharacterPositions(
    const std::vector<Ref<CharacterInstance>>& characters, bool animated) {
    // Tested before moving, so the call that brings the last character into place still returns
    // true and the next one returns false.
    if (AreAllCharactersInPlace(characters)) return false;
    for (int slot = 0; slot < static_cast<int>(characters.size()) && slot < CharactersPositionsCount(); ++slot)
        TryUpdateCharacterPosition(characters[slot], SlotTarget(slot), animated);
    return true;
}

bool FloorIsLavaCharacterSelectionController::AreAllCharactersInPlace(
    const std::vector<Ref<CharacterInstance>>& characters) const {
    for (int slot = 0; slot < static_cast<int>(characters.size()) && slot < CharactersPositionsCount(); ++slot) {
        const auto& character = characters[slot];
        // Empty slots count as in place; otherwise the carousel's ends, which have no character,
        // would keep it moving forever.
        if (character && character->CharacterData && !IsCharacterTransformCorrect(*character, SlotTarget(slot)))
            return false;
    }
    return true;
}

void FloorIsLavaCharacterSelectionController::MoveSideCharactersOffScreen(
    const std::vector<Ref<CharacterInstance>>& characters) {
    const int centre = CentralCharacterPositionIndex();
    for (int slot = 0; slot < static_cast<int>(characters.size()) && slot < CharactersPositionsCount(); ++slot) {
        if (slot == centre) continue;
        Placement target = SlotTarget(slot);
        // Only the position is replaced; scale and rotation stay the slot's own. With five slots,
        // slot 1 starts at slot 0 and slot 3 at slot 4, from where an animated update brings them
        // in.
        target.Position = SlotTarget(slot < centre ? 0 : CharactersPositionsCount() - 1).Position;
        TryUpdateCharacterPosition(characters[slot], target, false);
    }
}

void FloorIsLavaCharacterSelectionController::SetLightPosition(const Ref<CharacterInstance>& character) {
    if (!Light || !character || !character->CharacterData) return;
    // Uses the root joint's world position, so the light has to be set again whenever the
    // character moves.
    Light->GetTransform().SetPosition(character->CharacterData->RootJoint->Position() + LightOffset);
}

void FloorIsLavaCharacterSelectionController::TrySetLightActive(bool on) {
    if (Light) Light->SetTrigger(on ? InstantOn() : InstantOff());
}

void FloorIsLavaCharacterSelectionController::ResolutionChanged() {
    for (const auto& fitter : CharacterPositionAspectRatioFitters)
        if (fitter) fitter->SetCorrectSize();
}

void FloorIsLavaCharacterSelectionController::ApplyTheme(const FloorIsLavaThemeConfig* theme) {
    // Without a theme or a material in it, the backdrop keeps the material it has.
    if (BackgroundMeshRenderer && theme && theme->ScreenBackgroundMaterial)
        BackgroundMeshRenderer->SetSharedMaterial(theme->ScreenBackgroundMaterial);
}

} // namespace Korvalen::Brisklane
