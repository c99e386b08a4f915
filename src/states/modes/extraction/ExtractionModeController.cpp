/*
 * Places a row of characters in numbered slots, moves them there step by step, and shows or hides
 * a character's plane and helmet. Slot targets are read from scene transforms and added to
 * ScreenCenter, so Init has to run before anything is placed. The caller owns the character list,
 * passes it in and repeats the update call until the in-place test holds. For the show, gear is
 * moved under the character's root joint, and its former parent and local pose are kept in a map
 * until it is hidden again.
 */
#include "states/modes/extraction/ExtractionModeController.h"

#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "character/model/HelmetAddOnController.h"
#include "character/props/AirplaneController.h"
#include "data/collection/AirplaneCustomizationData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "ui/toolkit/adapt/KvAspectRatioFitter.h"

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

// The share of the remaining gap that one call closes, whatever the frame time. A scale going from
// 1 to 2 reads 1.1 after one call and 1.19 after two; the gap shrinks without closing, which is
// why arrival needs a tolerance.
constexpr float ApproachPerStep = 0.1f;
constexpr float ArrivalTolerance = 0.01f;

const int InstantOn = Engine::Animator::StringToHash("InstantOn");
const int InstantOff = Engine::Animator::StringToHash("InstantOff");

// Showing, hiding and turning the gear all ask this first, so a character whose customization
// hides its gear is left alone by all three.
bool ShowsGear(const Ref<CharacterInstance>& character) {
    return character && character->CharacterData && !character->CharacterCustomizationData->HideAirplaneAndHelmet;
}

} // namespace

DESCRIBE(ExtractionModeController, StateControllerBehaviour) {
    REQUIRED(Camera);
    REQUIRED(CharacterPositionOffsetTransforms);
    FIELD(CharacterPositionAspectRatioFitters);
    FIELD(Light);
    FIELD(LightOffset);
}

// The yard's depth plus CenterOffset becomes the origin of the row: a yard at z 10 gives a
// ScreenCenter of (0, 0, 10.3).
void ExtractionModeController::Init(Vector3 cameraPosition, float yardCenterZ) {
    Camera->GetTransform().SetPosition(cameraPosition);
    ScreenCenter = {0, 0, yardCenterZ + CenterOffset};
}

// The slot must lie within CharacterPositionOffsetTransforms, since at() throws otherwise. The x
// scale stands for the whole scale and the y angle for the yaw.
ExtractionModeController::Placement ExtractionModeController::SlotPlacement(int slot) const {
    const Engine::Transform& place = *CharacterPositionOffsetTransforms.at(slot);
    return {ScreenCenter + place.LocalPosition(), place.LocalScale().x, place.LocalEulerAngles().y};
}

// Yaw is left out of the test: a character with the right position and scale counts as arrived
// whichever way it faces.
bool ExtractionModeController::IsInPlace(const CharacterInstance& character, const Placement& target) const {
    const Character3DReference& model = *character.CharacterData;
    return glm::distance(model.GetTransform().LocalPosition(), target.Position) < ArrivalTolerance &&
           std::abs(model.CharacterRigController->CurrentRootScale - target.Scale) < ArrivalTolerance;
}

void ExtractionModeController::Place(const Ref<CharacterInstance>& character, Placement target) {
    Character3DReference& model = *character->CharacterData;
    model.GetTransform().SetLocalPosition(target.Position);
    model.CharacterRigController->CurrentRootScale = target.Scale;
    // The root joint keeps its x and z angles; just the yaw is replaced.
    const Vector3 angles = model.RootJoint->LocalEulerAngles();
    model.RootJoint->SetLocalEulerAngles({angles.x, target.Yaw, angles.z});
}

void ExtractionModeController::TrySetCharacterPosition(const Ref<CharacterInstance>& character, int slot) {
    if (character && character->CharacterData) Place(character, SlotPlacement(slot));
}

// CharacterData is used unchecked here, as TryUpdateAllCharacterPositions tests it before calling.
// Without animation the target reaches Place unchanged and the character jumps into its slot.
void ExtractionModeController::TryUpdateCharacterPosition(const Ref<CharacterInstance>& character, int slot,
                                                          bool animated) {
    Placement target = SlotPlacement(slot);
    Character3DReference& model = *character->CharacterData;
    const Vector3 angles = model.RootJoint->LocalEulerAngles();
    // Within the tolerance, position and scale stay as they are, while the yaw, which IsInPlace
    // does not look at, is set exactly.
    if (IsInPlace(*character, target)) {
        model.RootJoint->SetLocalEulerAngles({angles.x, target.Yaw, angles.z});
        return;
    }
    if (animated) {
        const float scale = model.CharacterRigController->CurrentRootScale;
        target.Position = Math::Slerp(model.GetTransform().LocalPosition(), target.Position, ApproachPerStep);
        target.Scale = std::lerp(scale, target.Scale, ApproachPerStep);
        target.Yaw = std::lerp(angles.y, target.Yaw, ApproachPerStep);
    }
    Place(character, target);
}

// True means that some character was out of place when the call began, even if this very step
// brings the last one in.
bool ExtractionModeController::TryUpdateAllCharacterPositions(const Characters& characters, bool animated) {
    if (AreAllCharactersInPlace(characters)) return false;
    for (int slot = 0; slot < static_cast<int>(characters.size()) && slot < CharactersPositionsCount(); ++slot)
        if (characters[slot] && characters[slot]->CharacterData)
            TryUpdateCharacterPosition(characters[slot], slot, animated);
    return true;
}

// Slots without a loaded character are passed over, so empty slots cannot hold up a caller that
// waits for arrival.
bool ExtractionModeController::AreAllCharactersInPlace(const Characters& characters) const {
    for (int slot = 0; slot < static_cast<int>(characters.size()) && slot < CharactersPositionsCount(); ++slot) {
        const auto& character = characters[slot];
        if (character && character->CharacterData && !IsInPlace(*character, SlotPlacement(slot))) return false;
    }
    return true;
}

void ExtractionModeController::MoveSideCharactersOffScreen(const Characters& characters) {
    const int center = CentralCharacterPositionIndex();
    const int last = CharactersPositionsCount() - 1;
    for (int slot = 0; slot < static_cast<int>(characters.size()) && slot <= last; ++slot) {
        if (slot == center || !characters[slot] || !characters[slot]->CharacterData) continue;
        Placement own = SlotPlacement(slot);
        // Slots left of the centre take the position of slot 0, those right of it that of the last
        // slot. With five slots the centre is 2, so slot 1 starts at slot 0 and slot 3 at slot 4.
        // The centre is not touched and must have been placed before.
        own.Position = SlotPlacement(slot < center ? 0 : last).Position;
        Place(characters[slot], own);
    }
}

// The plane and the helmet

void ExtractionModeController::Remember(Engine::Transform& gear) {
    // try_emplace keeps an entry that is already there, so showing gear twice in a row does not
    // overwrite its original pose with the showcase pose.
    _originalShowcaseTransforms.try_emplace(
        &gear, LocalTransformData{gear.Parent(), gear.LocalPosition(), gear.LocalRotation(), gear.LocalScale()});
}

void ExtractionModeController::Restore(Engine::Transform& gear) {
    const auto found = _originalShowcaseTransforms.find(&gear);
    // Gear without an entry was not on show, so hiding it moves nothing.
    if (found == _originalShowcaseTransforms.end()) return;
    const LocalTransformData& original = found->second;
    // The parent goes back first because the saved values are relative to it. The entry is erased
    // last, as original refers into it, and its absence lets the next show record the pose afresh.
    gear.SetParent(original.Parent, Engine::Keep::Local);
    gear.SetLocalPosition(original.LocalPosition);
    gear.SetLocalRotation(original.LocalRotation);
    gear.SetLocalScale(original.LocalScale);
    _originalShowcaseTransforms.erase(found);
}

void ExtractionModeController::TrySetAirplaneAndHelmetVisible(const Ref<CharacterInstance>& character, bool visible) {
    if (!ShowsGear(character)) return;
    Character3DReference& model = *character->CharacterData;
    AirplaneAnimationController& plane = *model.AirplaneAnimationController;
    Engine::Transform& planeTransform = plane.GetTransform();
    Engine::Transform& helmet = model.Helmet->GetTransform();
    if (visible) {
        const auto& offsets = model.AirplaneCustomization;
        // The pose has to be remembered before SetParent and the showcase values replace it.
        // Without AirplaneCustomization the offsets are zero; a SelectionScaleOffset of 0.1 on an
        // axis makes the plane's scale there 0.3 + 0.1 = 0.4.
        Remember(planeTransform);
        planeTransform.SetParent(model.RootJoint, Engine::Keep::Local);
        planeTransform.SetLocalPosition((offsets ? offsets->SelectionPositionOffset : Vector3(0)) +
                                        AirplaneShowcasePosition);
        planeTransform.SetLocalScale((offsets ? offsets->SelectionScaleOffset : Vector3(0)) + AirplaneShowcaseScale);
        planeTransform.SetLocalEulerAngles(offsets ? offsets->SelectionRotationOffset : Vector3(0));
        plane.Owner().SetActive(true);
        plane.OnCharacterSelectionScreenEnable();

        Remember(helmet);
        helmet.SetParent(model.RootJoint, Engine::Keep::Local);
        helmet.SetLocalPosition(HelmetShowcasePosition +
                                Vector3(0, character->CharacterCustomizationData->HelmetYOffset, 0));
        helmet.SetLocalScale(HelmetShowcaseScale);
        helmet.SetLocalEulerAngles(Vector3(0));
    } else {
        plane.OnCharacterSelectionScreenDisable();
        Restore(planeTransform);
        plane.Owner().SetActive(false);
        Restore(helmet);
    }
    model.Helmet->SetVisible(visible, visible);
}

void ExtractionModeController::TryRotateAirplaneAndHelmet(const Ref<CharacterInstance>& character) {
    if (!ShowsGear(character)) return;
    Character3DReference& model = *character->CharacterData;
    // The turn follows frame time: a 0.05 s frame adds a y angle of 20 * 0.05 = 1. Multiplied on
    // the right, it turns the gear about its own axis, on top of the rotation it already has.
    const Quaternion spin = Math::Euler(ShowcaseRotationSpeed * Engine::Time::Delta());
    if (model.AirplaneAnimationController->Owner().IsActiveSelf()) {
        model.AirplaneAnimationController->ResetAirplaneOffset();
        Engine::Transform& plane = model.AirplaneAnimationController->GetTransform();
        plane.SetLocalRotation(plane.LocalRotation() * spin);
    }
    Engine::Transform& helmet = model.Helmet->GetTransform();
    if (model.Helmet->Owner().IsActiveInHierarchy()) helmet.SetLocalRotation(helmet.LocalRotation() * spin);
}

void ExtractionModeController::SetLightPosition(const Ref<CharacterInstance>& character) {
    if (!Light || !character || !character->CharacterData) return;
    // The root joint's world position is used, so a call per frame keeps the light with a
    // character that is still moving.
    Light->GetTransform().SetPosition(character->CharacterData->RootJoint->Position() + LightOffset);
}

void ExtractionModeController::TrySetLightActive(bool active) {
    if (Light) Light->SetTrigger(active ? InstantOn : InstantOff);
}

void ExtractionModeController::ResolutionChanged() {
    for (const auto& fitter : CharacterPositionAspectRatioFitters)
        if (fitter) fitter->SetCorrectSize();
}

void ExtractionModeController::OnExit() {
    StopAllRoutines();
}

} // namespace Korvalen::Brisklane
