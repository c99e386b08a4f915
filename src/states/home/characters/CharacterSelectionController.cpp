/*
 * Places the carousel's characters, and the centre one's plane and helmet, in the slots of the
 * screen and eases them there frame by frame. Init has to run first, as it stores the managers,
 * the camera and the centre from which positions are measured. OnUpdate then moves characters and
 * gear, except while Switch is under way or the scene is closing. ToggleCharacterSelectionCamera
 * begins an opening or a closing, and CameraStopedMoving finishes it once the camera reports its
 * end. The flags that these methods share decide who may move what at a given moment.
 */
#include "states/home/characters/CharacterSelectionController.h"

#include "character/model/CharacterInstance.h"
#include "character/model/CharacterRigController.h"
#include "character/model/HelmetAddOnController.h"
#include "character/props/AirplaneController.h"
#include "data/collection/AirplaneCustomizationData.h"
#include "engine/assets/Describe.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "ui/home/BuilderCameraController.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using SelectionAction = MainCharacterAnimationController::SelectionAction;

constexpr int CenterSlot = CharacterSelectionManager::CenterIndex;
constexpr int LastSlot = CharacterSelectionManager::NumberOfLoadedCharacters - 1;
constexpr float CenterOffset = 0.3f;
constexpr float OuterPreloadedCharacterOffset = 0.5f;
constexpr float ExitDistance = 3;
constexpr float ExitScale = 0.5f;
// The share of the remaining way covered per update, whatever the frame time: a scale going from
// 0.5 to 1 becomes 0.55, then 0.595.
constexpr float ApproachPerFrame = 0.1f;
// Easing by a share never quite arrives, so Move treats a gap below this as closed.
constexpr float ArrivalTolerance = 0.01f;
constexpr float GearApproachSpeed = 3;
constexpr int SwitchFrames = 5;

// False for an empty reference too, so callers may use the character once this has returned true.
bool ShowsGear(const Ref<CharacterInstance>& character) {
    return character && !character->CharacterCustomizationData->HideAirplaneAndHelmet;
}

// The local values are set after the change of parent, so the gear sits the same under its new
// parent wherever it was before.
void Mount(Engine::Transform& gear, const Ref<Engine::Transform>& parent, Vector3 position, Vector3 angles,
           float scale) {
    gear.SetParent(parent, Engine::Keep::Local);
    gear.SetLocalPosition(position);
    gear.SetLocalEulerAngles(angles);
    gear.SetLocalScale(Vector3(scale));
}

void Approach(Engine::Transform& gear, const Engine::Transform& place, Vector3 offset, Vector3 extraScale) {
    // At 0.02 seconds a frame the share is 0.06. A stall of half a second would give 1.5, and the
    // clamp makes that land on the target instead of beyond it.
    const float share = Math::Clamp01(Engine::Time::Delta() * GearApproachSpeed);
    gear.SetLocalPosition(Math::Lerp(gear.LocalPosition(), place.LocalPosition() + offset, share));
    gear.SetLocalScale(Math::Lerp(gear.LocalScale(), place.LocalScale() + extraScale, share));
}

} // namespace

DESCRIBE(CharacterSelectionController, StateControllerBehaviour) {
    REQUIRED(CharacterPositionOffsetTransformsOpened);
    REQUIRED(CharacterPositionOffsetTransformsClosed);
    REQUIRED(PlaneHelmetPosittionOffsetOpened);
    REQUIRED(PlaneHelmetPosittionOffsetClosed);
    REQUIRED(PSCharUpgradeEffect);
    REQUIRED(CharUpgradeEffectParent);
    FIELD(RotationSpeed);
}

void CharacterSelectionController::Init(Dep<CharacterManager> characters, Dep<CharacterSelectionManager> carousel,
                                        float yardCenterZ, const Ref<BuilderCameraController>& camera,
                                        std::function<void()> updateCharacterData) {
    _characters = characters;
    _carousel = carousel;
    _camera = camera;
    _updateCharacterData = std::move(updateCharacterData);
    _screenCenter = {0, 0, yardCenterZ + CenterOffset};
    // Holds for a visit that does not come from home, such as the way back from the shop.
    _originalPosition = _screenCenter;
    _camera->Camera->SetEnabled(true);
    // Removed before it is added, so that repeated calls of Init leave one subscription.
    _camera->OnSizeSettingEnded.Remove(this, &CharacterSelectionController::CameraStopedMoving);
    _camera->OnSizeSettingEnded.Add(this, &CharacterSelectionController::CameraStopedMoving);
    IsCharacterBrowseAnimationActive = false;
    // A closing leaves this flag set; unless it is cleared, OnUpdate would go on leaving the
    // characters where they are.
    _isSceneClosing = false;
}

void CharacterSelectionController::OnUpdate() {
    // Easing towards the slots during a closing would pull the characters away from the places
    // that they were just reset to.
    if (!IsCharacterBrowseAnimationActive && !_isSceneClosing) UpdateCharacterPositions(false, true);
    _camera->OnUpdate();
}

// Browsing

bool CharacterSelectionController::AreAllCharactersShown() const {
    // Counts the empty slots; a single one makes this false, and Switch then does nothing.
    return std::ranges::count(_carousel->CurrentShownCharacters, Character()) == 0;
}

Engine::Task<> CharacterSelectionController::Switch(bool moveRight) {
    if (!AreAllCharactersShown()) co_return;
    const Vector3 spawnPosition = GetNewCharacterSpawnPosition(moveRight);
    IsCharacterBrowseAnimationActive = true;
    // Snaps the characters into their slots, so the move starts from finished places even when the
    // last easing was still going on.
    UpdateCharacterPositions(false, false);
    // Has to come before the move: afterwards the centre is another character, and the old one
    // would keep its plane and helmet on show.
    TryToggleAirPlaneAndHelmet(_carousel->CurrentCenterCharacter(), false);
    if (moveRight)
        _carousel->MoveCharactersRight(spawnPosition);
    else
        _carousel->MoveCharactersLeft(spawnPosition);
    OnCharacterSwitchStart.Raise();

    // OnUpdate moves neither characters nor gear during these frames, because the browse flag is
    // still set.
    for (int frame = 0; frame < SwitchFrames; ++frame) co_await Engine::NextFrame();

    TryToggleAirPlaneAndHelmet(_carousel->CurrentCenterCharacter(), true);
    SetAnimationCharacterChanged();
    IsCharacterBrowseAnimationActive = false;
    _carousel->RemoveNewlyUnlockedCustomization();
    // Called last, so the callback finds the new centre character in place and the browse flag
    // cleared.
    _updateCharacterData();
}

// The centre character gets the Changed action and the others get Switch. Only the centre one can
// be marked as current, and only if it is also the selected one.
void CharacterSelectionController::SetAnimationCharacterChanged() {
    for (const Character& character : _carousel->CurrentShownCharacters) {
        if (!character) continue;
        const bool isCenter = character == _carousel->CurrentCenterCharacter();
        auto& animation = *character->MainCharacterAnimationController;
        animation.SetAnimationPlaySelectionAction(isCenter);
        animation.SetAnimationSelectionCurrent(isCenter && _carousel->IsCurrentCenterCharacterSelected());
        animation.SetAnimationSelectionAction(isCenter ? SelectionAction::Changed : SelectionAction::Switch);
    }
}

void CharacterSelectionController::SelectCurrentCenterCharacter() {
    SetAnimationCharacterChanged();
    // Follows the general update, which gives the centre character Changed; in the opposite order
    // that would replace Selected.
    _characters->SelectedCharacterAnimationController()->SetAnimationSelectionAction(SelectionAction::Selected);
}

void CharacterSelectionController::PowerUpgrade() {
    // A further upgrade while the effect still plays starts neither the animation nor the effect
    // again.
    if (PSCharUpgradeEffect->IsPlaying()) return;
    const Character center = _carousel->CurrentCenterCharacter();
    center->MainCharacterAnimationController->SetAnimationSelectionAction(SelectionAction::StatsUpgraded);
    CharUpgradeEffectParent->SetActive(true);
    CharUpgradeEffectParent->GetTransform().SetPosition(center->CharacterData->GetTransform().Position());
    PSCharUpgradeEffect->Owner().SetActive(true);
    PSCharUpgradeEffect->Play();
}

// The camera

void CharacterSelectionController::ToggleCharacterSelectionCamera(bool show, bool instant) {
    // One of the two flags is set from here on. Opening ends when the camera stops, whereas
    // closing lasts until Init or the next call that shows the scene.
    _isSceneOpening = show;
    _isSceneClosing = !show;
    if (!show) {
        // Not animated, because OnUpdate no longer eases anything once the closing flag is set;
        // the places must be reached in one step.
        UpdateCharacterPositions(true, false);
        _carousel->ResetSelectedCharacter();
        TryToggleAirPlaneAndHelmet(_carousel->CurrentCenterCharacter(), false);
    }
    _camera->SetCharacterSelection(show, instant);
}

void CharacterSelectionController::CameraStopedMoving() {
    _isSceneOpening = false;
    // The end of an opening stops here, having only cleared its flag, which lets the gear start to
    // move. The characters are cleared away only after a closing.
    if (!_isSceneClosing) return;
    _carousel->DeactivateAllSideCharacters();
    _carousel->DestroyAllExceptSideCharacters();
    // After a closing, Init has to subscribe again before the end of another camera move is heard.
    _camera->OnSizeSettingEnded.Remove(this, &CharacterSelectionController::CameraStopedMoving);
}

// Places

const CharacterSelectionController::Slots& CharacterSelectionController::CharacterPositions() const {
    // Read anew on each call, so when customization opens or closes, the next updates glide the
    // characters to the other layout without further calls.
    return _carousel->IsCustomizationOpen ? CharacterPositionOffsetTransformsOpened
                                          : CharacterPositionOffsetTransformsClosed;
}

// Slot 0 is the plane's and slot 1 the helmet's, in both layouts.
const CharacterSelectionController::Slots& CharacterSelectionController::PlaneAndHelmetPositions() const {
    return _carousel->IsCustomizationOpen ? PlaneHelmetPosittionOffsetOpened : PlaneHelmetPosittionOffsetClosed;
}

// A newcomer starts at the last slot when moving right and at the first otherwise, measured in the
// closed layout even while customization is open.
Vector3 CharacterSelectionController::GetNewCharacterSpawnPosition(bool moveRight) const {
    return _screenCenter + CharacterPositionOffsetTransformsClosed.at(moveRight ? LastSlot : 0)->LocalPosition();
}

Vector3 CharacterSelectionController::GetCharacterEntryPosition(int index) const {
    return _screenCenter + CharacterPositions().at(index < CenterSlot ? 0 : LastSlot)->LocalPosition();
}

// Pushes the two outermost characters half a unit further out along z while customization is open;
// other slots get no offset.
Vector3 CharacterSelectionController::GetOuterPreloadedCharacterOffset(int index) const {
    if (!_carousel->IsCustomizationOpen || (index != 0 && index != LastSlot)) return Vector3(0);
    return {0, 0, index == 0 ? -OuterPreloadedCharacterOffset : OuterPreloadedCharacterOffset};
}

CharacterSelectionController::Placement CharacterSelectionController::SlotPlacement(int index) const {
    const Engine::Transform& slot = *CharacterPositions().at(index);
    return {_screenCenter + slot.LocalPosition() + GetOuterPreloadedCharacterOffset(index), slot.LocalScale().x,
            slot.LocalEulerAngles().y};
}

// The selected character returns to its remembered place at its rig's default scale. The others go
// 3 units beyond the outermost slot on their side, at half scale: from index 0 that is the first
// slot's z minus 3.
CharacterSelectionController::Placement CharacterSelectionController::ResetPlacement(const Character& character,
                                                                                     int index) const {
    if (character == _characters->SelectedCharacter)
        return {_originalPosition, character->CharacterData->CharacterRigController->DefaultRootScale,
                _originalRotation};
    const Vector3 away{0, 0, index < CenterSlot ? -ExitDistance : ExitDistance};
    return {GetCharacterEntryPosition(index) + away, ExitScale, _originalRotation};
}

// Call this after Init, which overwrites the position with the screen centre, and before the
// carousel moves the character; otherwise the way back would lead to a carousel slot.
void CharacterSelectionController::RememberSelectedCharacterTransform(const Character& selected) {
    _originalPosition = selected->CharacterData->GetTransform().LocalPosition();
    _originalRotation = selected->CharacterData->RootJoint->LocalEulerAngles().y;
}

void CharacterSelectionController::MoveCenterCharacterToScreenCenter() {
    UpdateCharacterPosition(_carousel->CurrentCenterCharacter(), false, false);
}

void CharacterSelectionController::MoveSideCharactersOffScreen() {
    for (int index = 0; index <= LastSlot; ++index) {
        if (index == CenterSlot) continue;
        // Scale and rotation are already those of the character's own slot, so the updates that
        // follow only have to slide it in from the edge.
        Placement entry = SlotPlacement(index);
        entry.Position = GetCharacterEntryPosition(index);
        Move(_carousel->CurrentShownCharacters.at(index), entry, false);
    }
    SetAnimationCharacterChanged();
}

void CharacterSelectionController::UpdateCharacterPositions(bool reset, bool animated) {
    for (const Character& character : _carousel->CurrentShownCharacters) {
        if (character) UpdateCharacterPosition(character, reset, animated);
    }
    UpdateAirplaneAndHelmet();
}

// Throws if the character is in none of the shown slots, since its target place depends on the
// slot's index.
void CharacterSelectionController::UpdateCharacterPosition(const Character& character, bool reset, bool animated) {
    const auto& shown = _carousel->CurrentShownCharacters;
    const auto found = std::ranges::find(shown, character);
    if (found == shown.end())
        throw Engine::InvalidOperationError("Unable to update character. Character is not currently shown: {}",
                                            character->GetCustomization().Id);
    const int index = static_cast<int>(found - shown.begin());
    Move(character, reset ? ResetPlacement(character, index) : SlotPlacement(index), animated);
}

void CharacterSelectionController::Move(const Character& character, Placement target, bool animated) {
    // Empty slots and characters without a model are passed over; a later update places them once
    // they are there.
    if (!character || !character->CharacterData) return;
    Character3DReference& model = *character->CharacterData;
    const Vector3 position = model.GetTransform().LocalPosition();
    // A reference into the rig, so the assignment further down changes the model's scale itself.
    float& scale = model.CharacterRigController->CurrentRootScale;
    if (glm::distance(position, target.Position) < ArrivalTolerance &&
        std::abs(scale - target.Scale) < ArrivalTolerance)
        return;

    const Vector3 angles = model.RootJoint->LocalEulerAngles();
    if (animated) {
        target.Position = Math::Slerp(position, target.Position, ApproachPerFrame);
        target.Scale = std::lerp(scale, target.Scale, ApproachPerFrame);
        // The remainder picks the shorter way round: from 350 to 10 degrees the difference is
        // -340, which becomes 20, so the step goes to 352 and not back to 316.
        target.Rotation = angles.y + std::remainder(target.Rotation - angles.y, 360.0f) * ApproachPerFrame;
    }
    model.GetTransform().SetLocalPosition(target.Position);
    scale = target.Scale;
    // Only the turn about y belongs to a placement; the joint's other two angles are kept.
    model.RootJoint->SetLocalEulerAngles({angles.x, target.Rotation, angles.z});
}

// The plane and the helmet

void CharacterSelectionController::TryToggleAirPlaneAndHelmet(const Character& character, bool show) {
    if (!ShowsGear(character)) return;
    Character3DReference& model = *character->CharacterData;
    AirplaneAnimationController& plane = *model.AirplaneAnimationController;
    plane.Owner().SetActive(show);
    model.Helmet->SetVisible(show, show);
    if (show) {
        const Vector3 planeAngles =
            model.AirplaneCustomization ? model.AirplaneCustomization->SelectionRotationOffset : Vector3(0);
        plane.OnCharacterSelectionScreenEnable();
        // Mounted at scale 0, as is the helmet below, so that UpdateAirplaneAndHelmet lets both
        // grow to the size of their slots.
        Mount(plane.GetTransform(), model.RootJoint, PlaneAndHelmetPositions().at(0)->LocalPosition(), planeAngles, 0);
        Mount(model.Helmet->GetTransform(), model.RootJoint, PlaneAndHelmetPositions().at(1)->LocalPosition(),
              Vector3(0), 0);
    } else {
        plane.OnCharacterSelectionScreenDisable();
        // Back on the model itself, without offset and at full scale, which undoes what the
        // carousel's mounting and easing changed.
        Mount(plane.GetTransform(), &model.GetTransform(), Vector3(0), Vector3(0), 1);
        Mount(model.Helmet->GetTransform(), model.HelmetTransform, Vector3(0), Vector3(0), 1);
    }
}

void CharacterSelectionController::UpdateAirplaneAndHelmet() {
    const Character center = _carousel->CurrentCenterCharacter();
    // The gear waits until the camera has come to rest, and characters that hide theirs are left
    // out.
    if (_isSceneOpening || _isSceneClosing || !ShowsGear(center)) return;
    Character3DReference& model = *center->CharacterData;
    const Quaternion spin = Math::Euler(RotationSpeed * Engine::Time::Delta());

    Engine::Transform& helmet = model.Helmet->GetTransform();
    // The spin is multiplied on the right here, turning the helmet about its own axes.
    helmet.SetLocalRotation(helmet.LocalRotation() * spin);
    Approach(helmet, *PlaneAndHelmetPositions().at(1), {0, center->CharacterCustomizationData->HelmetYOffset, 0},
             Vector3(0));

    const auto& offsets = model.AirplaneCustomization;
    Engine::Transform& plane = model.AirplaneAnimationController->GetTransform();
    model.AirplaneAnimationController->ResetAirplaneOffset();
    // With the spin on the left the plane turns about its parent's axes, so the tilt given to it
    // when mounted is carried round with it.
    plane.SetLocalRotation(spin * plane.LocalRotation());
    // A plane without customization goes exactly to the slot's position and scale; otherwise its
    // offsets are added to both.
    Approach(plane, *PlaneAndHelmetPositions().at(0), offsets ? offsets->SelectionPositionOffset : Vector3(0),
             offsets ? offsets->SelectionScaleOffset : Vector3(0));
}

} // namespace Korvalen::Brisklane
