/*
 * Runs a token event row with a recycling machine: a belt carries trash items round in a loop, and
 * a claim speeds the belt up, triggers the machine and shows the prize. The belt keeps a current
 * and a target speed. The row sets the target, and the belt's frame update moves the current speed
 * towards it, then shifts picture and items by the result. The row wraps its own steps around the
 * base row's, so the place of the base call within a method matters. The belt's return to slow
 * speed waits for a clip event.
 */
#include "ui/events/token/reskins/RestoreThePlanetRow.h"

#include "data/rewards/Reward.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/SceneObject.h"
#include "ui/events/token/RungRewardImage.h"
#include "ui/events/token/scene/ProgressionTokenEventScene.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

const int UpgradeTrigger = Engine::Animator::StringToHash("UpgradeTrigger");

} // namespace

// The belt

DESCRIBE(ConveyorBeltTrash, Engine::Component) {
    REQUIRED(Image);
}

Vector3 ConveyorBeltTrash::GetPosition() const {
    return GetTransform().LocalPosition();
}

void ConveyorBeltTrash::SetPosition(Vector3 position) {
    GetTransform().SetLocalPosition(position);
}

void ConveyorBeltTrash::SetSprite(Engine::Sprite* sprite) {
    Image->SetSprite(sprite);
}

DESCRIBE(ConveyorBeltController, Engine::Component) {
    REQUIRED(ConveyorBeltImage);
    // Content uses the key "ConveyorBeltTrash" although the member is ConveyorBeltTrashItems, so
    // renaming the member must leave the key alone.
    type.Field("ConveyorBeltTrash", &ConveyorBeltController::ConveyorBeltTrashItems);
    REQUIRED(TrashSprites);
    REQUIRED(StartTrashLocation);
    REQUIRED(EndTrashLocation);
    FIELD(HighSpeed);
    FIELD(SlowSpeed);
    FIELD(ScaleUpSpeed);
    FIELD(UvRectOffsetSpeedFactor);
    FIELD(MaxTrashOffset);
    FIELD(MinTrashOffset);
    // An item's new look is drawn until it differs from the last one, which needs two looks to choose from.
    type.Check([](ConveyorBeltController& belt) {
        if (belt.TrashSprites.size() < 2) throw Engine::ContentError("The conveyor belt needs two or more trash looks");
    });
}

void ConveyorBeltController::OnCreated() {
    InitSpeed();
    SetTrashPositionOffset();
}

// Sets both speeds together, so the belt starts at SlowSpeed without a ramp.
void ConveyorBeltController::InitSpeed() {
    _targetSpeed = _currentSpeed = static_cast<float>(SlowSpeed);
}

// The speed is settled first, so the picture and the items move by the same value within a frame.
void ConveyorBeltController::OnFrame() {
    UpdateSpeed();
    MoveConveyor();
    MoveTrash();
}

// Clamps at the target, so the speed can't overshoot and swing around it. With the defaults, going
// from 3 to 12 takes 9 / 20 = 0.45 seconds, and slowing down takes as long.
void ConveyorBeltController::UpdateSpeed() {
    const float step = Engine::Time::Delta() * ScaleUpSpeed;
    if (_targetSpeed > _currentSpeed)
        _currentSpeed = std::min(_currentSpeed + step, _targetSpeed);
    else if (_targetSpeed < _currentSpeed)
        _currentSpeed = std::max(_currentSpeed - step, _targetSpeed);
}

void ConveyorBeltController::MoveConveyor() {
    Rect uv = ConveyorBeltImage->UvRect();
    // The picture follows the item speed: at speed 3 and factor 0.002 it shifts by 0.006 in UV a
    // frame. The factor has to fit the picture's width, or the items seem to slide on the belt.
    uv.x += _currentSpeed * UvRectOffsetSpeedFactor;
    ConveyorBeltImage->SetUvRect(uv);
}

// Items ride towards larger x, so the end must lie beyond the start. An item may step past the end
// and goes back on the next frame: with the end at 100 and speed 12, 95 becomes 107, then the
// start.
void ConveyorBeltController::MoveTrash() {
    const float end = EndTrashLocation->LocalPosition().x;
    for (const Ref<ConveyorBeltTrash>& trash : ConveyorBeltTrashItems) {
        Vector3 position = trash->GetPosition();
        if (position.x < end) {
            position.x += _currentSpeed;
            trash->SetPosition(position);
            continue;
        }
        // Just x is reset, so the item keeps its height and depth. Its look changes at this jump,
        // not in mid-ride.
        position.x = StartTrashLocation->LocalPosition().x;
        trash->SetPosition(position);
        SetTrashSprite(*trash);
    }
}

// The last index is shared by the whole belt, so two items returning one after the other look
// different. It starts at -1, which no draw equals, so the first draw stands. With a single look
// the second call would redraw forever.
void ConveyorBeltController::SetTrashSprite(ConveyorBeltTrash& trash) {
    const int count = static_cast<int>(TrashSprites.size());
    int index = Engine::Random::Range(0, count);
    while (index == _lastSpriteIndex) index = Engine::Random::Range(0, count);
    _lastSpriteIndex = index;
    trash.SetSprite(TrashSprites[static_cast<size_t>(index)]);
}

// Lines the items up backwards from the end, the first in the list nearest to it. The offset adds
// up: draws of 150 and 200 put the first two items 150 and 350 units before the end.
void ConveyorBeltController::SetTrashPositionOffset() {
    const Vector3 end = EndTrashLocation->LocalPosition();
    int offset = 0;
    for (const Ref<ConveyorBeltTrash>& trash : ConveyorBeltTrashItems) {
        offset += Engine::Random::Range(MinTrashOffset, MaxTrashOffset);
        trash->SetPosition({end.x - static_cast<float>(offset), end.y, end.z});
    }
}

// The row

DESCRIBE(RestoreThePlanetProgressionRowView, TokenEventProgression3DRowView) {
    REQUIRED(AdMeshController);
    REQUIRED(RecycleMachineAnimator);
    REQUIRED(AdTruckAnimator);
    REQUIRED(TrashAnimator);
    REQUIRED(ElectricityVfxStart);
    REQUIRED(ElectricityVfxEnd);
    FIELD(ElectricitySpawnOffset);
    REQUIRED(ConveyorBeltController);
    REQUIRED(OutputRewardImage);
    FIELD(AudioEventOnCleanButtonAppear);
    FIELD(AudioEventOutputTrash);
    METHOD(SlowDownConveyorBelt);
}

void RestoreThePlanetProgressionRowView::SetData(const std::shared_ptr<BrskScrollerCellData>& data) {
    // The steps below dereference MainMeshSceneController, so the mesh has to be there first. The
    // base call comes last, when the ad mesh and the effects are in place.
    TryInstantiateMainMesh();
    TrySpawnUpgradeButtonVfx();
    MainMeshSceneController->SetADMeshController(AdMeshController.Get());
    for (const Ref<Engine::Animator>& animator : {RecycleMachineAnimator, AdTruckAnimator, TrashAnimator})
        animator->KeepStateOnDisable = true;
    TokenEventProgression3DRowView::SetData(data);
}

void RestoreThePlanetProgressionRowView::TrySpawnUpgradeButtonVfx() {
    Engine::Transform& root = MainMeshSceneController->GetTransform();
    // SetData can run again on the same row, and this return then leaves a showing effect alone.
    // If either effect hangs elsewhere, both are attached anew and hidden.
    if (ElectricityVfxStart->GetTransform().Parent().Get() == &root &&
        ElectricityVfxEnd->GetTransform().Parent().Get() == &root)
        return;
    for (const Ref<Engine::SceneObject>& effect : {ElectricityVfxStart, ElectricityVfxEnd}) {
        effect->GetTransform().SetParent(&root, Engine::Keep::Local);
        effect->GetTransform().SetLocalPosition(ElectricitySpawnOffset);
        effect->SetActive(false);
    }
}

void RestoreThePlanetProgressionRowView::SetProgressButtonVisibility(bool enable) {
    // Read before the base call below is given the new state, since the test needs the old one.
    const bool shown = ProgressButton && ProgressButton->Owner().IsActiveSelf();
    // Reacts to a change, so a repeated call with the same value doesn't replay the sound.
    if (ProgressButton && enable != shown) {
        ElectricityVfxStart->SetActive(enable);
        ElectricityVfxEnd->SetActive(!enable);
        if (enable) AudioEventOnCleanButtonAppear.Play();
    }
    TokenEventProgression3DRowView::SetProgressButtonVisibility(enable);
}

// onClimbEnd is moved into the base call and must not be used after it, while reward is passed by
// reference and can still be read for the prize picture.
void RestoreThePlanetProgressionRowView::ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd,
                                                                 bool maxRungReached, bool finalStateActive,
                                                                 int materialSet,
                                                                 const std::shared_ptr<Reward>& reward) {
    TokenEventProgression3DRowView::ClimbBeforeRewardDialog(rung, std::move(onClimbEnd), maxRungReached,
                                                            finalStateActive, materialSet, reward);
    RecycleMachineAnimator->SetTrigger(UpgradeTrigger);
    ConveyorBeltController->SpeedUpBelt();
    const Reward& prize = Need(reward);
    OutputRewardImage->SetRungImage(prize.Sprite, prize.CurrencyType(), prize.Type);
    StopCleanButtonSound();
}

void RestoreThePlanetProgressionRowView::SlowDownConveyorBelt() {
    ConveyorBeltController->SlowDown();
    AudioEventOutputTrash.Play();
}

void RestoreThePlanetProgressionRowView::OnDeactivated() {
    TokenEventProgression3DRowView::OnDeactivated();
    StopCleanButtonSound();
}

void RestoreThePlanetProgressionRowView::StopCleanButtonSound() {
    // Only a held sound can be stopped; one that is not held has played out by itself.
    if (AudioEventOnCleanButtonAppear.IsPersistent && AudioEventOnCleanButtonAppear.IsPlaying())
        AudioEventOnCleanButtonAppear.Stop();
}

} // namespace Korvalen::Brisklane
