#pragma once

#include "runner/camera/CameraFollowPlayer.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Brisklane {

/// A tube in which the runner loops the loop, with its own camera. Its boxes are told apart by their size and place:
/// the loop box is wider than 3 and centred before z = 25, the end box after it, and the others are the ramps in.
class FullPipe : public Obstacle {
public:
    static constexpr float JumpVelocity = 7;

    float CameraFOV = 40;
    /// Seconds in the air at the top of a side ramp before the runner is sent back toward the middle.
    float LandDelay = 0.115f;

    float LandDelayTimer = 0;
    CameraFollowMode LastCameraFollowMode = CameraFollowMode::Normal;
    bool IsActive = false;

    /// The camera's field of view inside the pipe that was entered last.
    static float FOV();

    static bool IsLoopCollider(const KvBoxCollider& box);
    static bool IsEndCollider(const KvBoxCollider& box);

    ObstacleCollisionConfig CollisionConfig() const override { return ObstacleCollisionConfig::Both; }
    bool DontClear() const override { return true; }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnCustomColliderEnter(KvBoxCollider& collider) override;
    void OnCustomColliderExit(KvBoxCollider& collider) override;

private:
    void ChangeCameraFollowModeOnFullPipeExit();
};

} // namespace Korvalen::Brisklane
