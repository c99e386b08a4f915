#pragma once

#include "engine/core/math/Curve.h"
#include "media/audio/AudioEventObject.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/placeables/Obstacle.h"

namespace Korvalen::Engine {
class ParticleSystem;
}

namespace Korvalen::Brisklane {

class TriggeredMoveObstacleProxyReference : public ObstacleProxyReference {
public:
    /// From the level block's origin, like `Position`.
    Vector3 TriggerPosition{0};
    Vector3 TargetPosition{0};
    float MoveDuration = 0.35f;

    Vector3 SpawnPosition() const override { return TriggerPosition; }
    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
    bool IsRunnerPathTriggerProxy() const override { return true; }
};

/// An obstacle whose moving part slides from its start marker to a target point once the runner passes a trigger
/// point ahead of it, carrying its box along.
class TriggeredMoveObstacle : public Obstacle,
                              public IRunnerPathDeterministicObstaclePose,
                              public IRunnerPathDeterministicObstaclePoseDiagnostics {
public:
    static constexpr float MinMoveDuration = 0.01f;

    /// In world space; written by the proxy and moved with the world.
    Vector3 TriggerPosition{0};
    Vector3 TargetPosition{0};
    /// For the layout's author only: which way the target followed the obstacle while it was placed.
    bool FollowObstacleMoveX = false;
    bool FollowObstacleMoveY = false;
    Ref<Engine::Transform> MovingRoot;
    /// Read through `Duration`, which keeps it above `MinMoveDuration`.
    float MoveDuration = 0.35f;
    Engine::Curve MoveCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    Audio::AudioEventObject OnTriggerAudio;
    Ref<Engine::ParticleSystem> OnTriggerVFX;
    /// Kept on the moving part.
    Ref<Engine::Transform> Collider;
    /// Where the move begins.
    Ref<Engine::Transform> StartWorldPosition;
    /// Kept on `TargetPosition`.
    Ref<Engine::Transform> TargetPositionFollow;

    float Duration() const { return std::max(MoveDuration, MinMoveDuration); }

    bool IsRunnerPathTriggered() const { return isTriggered; }
    bool IsRunnerPathMoving() const { return isMoving; }
    bool IsRunnerPathSupportStable() const { return isTriggered && !isMoving; }

    const std::type_info& CorrespondingType() const override { return typeid(TriggeredMoveObstacleProxyReference); }
    Vector3 NearPoolMovePosition() const override { return TriggerPosition; }
    Vector3 ClearPosition() const override { return Position(); }
    void OffsetWorld(Vector3 offset) override;
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;

    bool TryApplyRunnerPathPose(const RunnerPathObstacleSampleContext& context) override;
    std::string FormatRunnerPathPoseDiagnostics(const RunnerPathObstacleSampleContext& context) override;

    /// For drawing the obstacle in a layout.
    virtual Vector3 GetGizmoMovingRootPosition() const;

protected:
    virtual void TryTrigger(CharacterPathKinematics& runner);
    virtual void TriggerMove();
    virtual void TryMove(float deltaTime);
    virtual void ResetObstacleState();
    virtual bool CanApplyRunnerPathForcedTriggerPose() const { return true; }
    virtual bool ShouldApplyRunnerPathForcedTriggerPose(bool triggered) const {
        return triggered != isTriggered || isMoving;
    }
    virtual void SyncTargetPositionFollow();
    virtual bool HasMovingRoot() const;
    virtual void SetMovingRootToStartPosition();
    virtual void SetMovingRootPosition(Vector3 position);
    virtual Vector3 GetStartWorldPosition();
    /// Only says that the template lacks its moving part.
    virtual void LogMissingMovingRoot() const;

    void ApplyRunnerPathForcedTriggerPoseIfActive();
    /// True when a forced pose holds, whether or not it had to be applied now.
    bool TryHandleRunnerPathForcedTriggerPose();
    bool ApplyRunnerPathCanonicalTriggerPose(bool triggered);
    /// Start and target captured, the root at `eased` of the way between them.
    void PoseMove(float eased);

    bool isTriggered = false;
    bool isMoving = false;
    float moveElapsed = 0;
    Vector3 startWorldPosition{0};
    Vector3 targetWorldPosition{0};

private:
    float Eased(float progress) const { return MoveCurve.Keys.empty() ? progress : MoveCurve.Evaluate(progress); }
    RunnerPathTimedObstacleTimeline Timeline(const RunnerPathObstacleSampleContext& context) const;

    mutable bool _hasReportedMissingRoot = false;
};

/// Two moving parts that move as one, around their midpoint.
class TriggeredMoveObstacleWithDoubleObject : public TriggeredMoveObstacle {
public:
    Ref<Engine::Transform> Root1;
    Ref<Engine::Transform> Root2;
    Ref<Engine::Transform> StartWorldPosition1;
    Ref<Engine::Transform> StartWorldPosition2;

    void OffsetWorld(Vector3 offset) override;
    Vector3 GetGizmoMovingRootPosition() const override;

protected:
    void ResetObstacleState() override;
    bool HasMovingRoot() const override;
    void SetMovingRootToStartPosition() override;
    void SetMovingRootPosition(Vector3 position) override;
    Vector3 GetStartWorldPosition() override;
    void LogMissingMovingRoot() const override {}

private:
    void CaptureStartPositions();

    Vector3 _root1StartWorldPosition{0};
    Vector3 _root2StartWorldPosition{0};
};

} // namespace Korvalen::Brisklane
