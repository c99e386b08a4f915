#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/placeables/ObstacleGroup.h"

namespace Korvalen::Brisklane {

class TriggeredObstacleProxyReference : public ObstacleGroupProxyReference {
public:
    /// From the level block's origin, like `Position`.
    Vector3 TriggerPosition{0};

    Vector3 SpawnPosition() const override { return TriggerPosition; }
    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
    bool IsRunnerPathTriggerProxy() const override { return true; }
};

/// A group that fires once, when the runner crosses a point in front of it. The physics pre-pass tests it before the
/// runner moves.
class TriggeredObstacle : public ObstacleGroup {
public:
    /// In world space; written by the proxy and moved with the world.
    Vector3 TriggerPosition{0};
    bool Triggered = false;

    const std::type_info& CorrespondingType() const override { return typeid(TriggeredObstacleProxyReference); }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;
    void OffsetWorld(Vector3 offset) override;
    void OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) override;

    void ResetTriggerState() { Triggered = false; }

protected:
    virtual void Trigger(Vector3 playerPosition, float playerSpeed, float deltaTime) {}
};

class TimedTriggeredObstacleProxyReference : public TriggeredObstacleProxyReference {
public:
    float Time = 1;
    /// From the level block's origin.
    Vector3 ToPosition{0};
    Vector3 StartPosition{0};

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
};

/// A group that waits unseen until its trigger, then appears and glides from its start to its end in a fixed time: a
/// car pulling out, a gate swinging into the lane. Its clock starts as long ago as the runner crossed the point.
class TimedTriggeredObstacle : public TriggeredObstacle {
public:
    /// Seconds the glide takes.
    float Time = 1;
    /// In world space.
    Vector3 ToPosition{0};
    Vector3 StartPosition{0};
    float ElapsedTime = 0;
    /// How long ago the runner crossed the point when it was found out.
    float TimeAdjustment = 0;
    bool PlayedSoundEnd = false;
    Audio::AudioEventObject AudioEventTrigger;
    Audio::AudioEventObject AudioEventEnd;

    const std::type_info& CorrespondingType() const override { return typeid(TimedTriggeredObstacleProxyReference); }
    void OnPlaced(PlaceableLocation location) override;
    void OffsetWorld(Vector3 offset) override;
    void OnPhysicsUpdate(Vector3 playerPosition, float playerSpeed, float deltaTime) override;

    void SetCollidableObjectsActive(bool active);
    /// Missing members are skipped.
    bool AreCollidableObjectsActive(bool active) const;

    void ApplyRunnerPathForcedTriggerPoseIfActive();
    /// True while the route agent holds the trigger pose, whether or not it had to be applied now.
    bool TryHandleRunnerPathForcedTriggerPose();
    void ApplyRunnerPathCanonicalTriggerPose(bool triggered);
    bool ShouldApplyRunnerPathCanonicalTriggerPose(bool triggered) const;

protected:
    void Trigger(Vector3 playerPosition, float playerSpeed, float deltaTime) override;
};

} // namespace Korvalen::Brisklane
