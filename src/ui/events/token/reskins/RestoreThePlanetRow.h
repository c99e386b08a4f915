#pragma once

#include "ui/events/token/ProgressionRows.h"

namespace Korvalen::Engine {
class RawImage;
}

namespace Korvalen::Brisklane {

class RungRewardImage;
class ProgressionTokenEventAdMeshController;

/// An item riding on the conveyor belt.
class ConveyorBeltTrash : public Engine::Component {
public:
    Ref<Engine::Image> Image;

    float GetXPosition() const { return GetPosition().x; }
    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    void SetSprite(Engine::Sprite* sprite);
};

/// The recycling plant's belt: its picture scrolls and its items ride along, speeding up after a claim and slowing
/// down again when the row's clip says so. Speeds are in local units per frame, not per second.
class ConveyorBeltController : public Engine::Component {
public:
    Ref<Engine::RawImage> ConveyorBeltImage;
    std::vector<Ref<ConveyorBeltTrash>> ConveyorBeltTrashItems;
    /// Two or more, so that an item never comes back looking as it left.
    std::vector<Engine::Sprite*> TrashSprites;
    Ref<Engine::Transform> StartTrashLocation;
    Ref<Engine::Transform> EndTrashLocation;
    int HighSpeed = 12;
    int SlowSpeed = 3;
    /// Speed change per second.
    float ScaleUpSpeed = 20;
    float UvRectOffsetSpeedFactor = 0.002f;
    int MaxTrashOffset = 260;
    int MinTrashOffset = 140;

    void InitSpeed();
    void SpeedUpBelt() { _targetSpeed = static_cast<float>(HighSpeed); }
    void SlowDown() { _targetSpeed = static_cast<float>(SlowSpeed); }
    float CurrentSpeed() const { return _currentSpeed; }
    float TargetSpeed() const { return _targetSpeed; }
    int LastSpriteIndex() const { return _lastSpriteIndex; }

protected:
    void OnCreated() override;

private:
    int _lastSpriteIndex = -1;
    float _targetSpeed = 0;
    float _currentSpeed = 0;

    void OnFrame() override;
    void UpdateSpeed();
    void MoveConveyor();
    void MoveTrash();
    void SetTrashSprite(ConveyorBeltTrash& trash);
    void SetTrashPositionOffset();
};

/// The restore-the-planet row: a recycling plant whose machine upgrades with each claim, an ad truck in place of the
/// gift box, and a belt that carries the trash in and puts out the prize.
class RestoreThePlanetProgressionRowView : public TokenEventProgression3DRowView {
public:
    Ref<ProgressionTokenEventAdMeshController> AdMeshController;
    Ref<Engine::Animator> RecycleMachineAnimator;
    Ref<Engine::Animator> AdTruckAnimator;
    Ref<Engine::Animator> TrashAnimator;
    Ref<Engine::SceneObject> ElectricityVfxStart;
    Ref<Engine::SceneObject> ElectricityVfxEnd;
    /// Local to the scene's root.
    Vector3 ElectricitySpawnOffset{0};
    Ref<Brisklane::ConveyorBeltController> ConveyorBeltController;
    Ref<RungRewardImage> OutputRewardImage;
    Audio::AudioEventObject AudioEventOnCleanButtonAppear;
    Audio::AudioEventObject AudioEventOutputTrash;

    void SetData(const std::shared_ptr<BrskScrollerCellData>& data) override;
    void SetProgressButtonVisibility(bool enable) override;
    void ClimbBeforeRewardDialog(int rung, std::function<void()> onClimbEnd, bool maxRungReached, bool finalStateActive,
                                 int materialSet, const std::shared_ptr<Reward>& reward) override;
    /// Raised by the row's clip once the prize is out.
    void SlowDownConveyorBelt();
    void TrySpawnUpgradeButtonVfx();

protected:
    void OnDeactivated() override;

private:
    void StopCleanButtonSound();
};

} // namespace Korvalen::Brisklane
