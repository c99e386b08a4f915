#pragma once

#include "media/audio/AudioEventObject.h"
#include "runner/kinematics/route/RunnerPathObstaclePose.h"
#include "runner/placeables/Obstacle.h"

#include <array>

namespace Korvalen::Brisklane {

class CharacterPathKinematics;

class RotatingObstacleProxyReference : public ObstacleProxyReference {
public:
    Vector3 RotationAxis{0};
    float RotationSpeed = 0;
    Vector3 RotationAxis2{0};
    float RotationSpeed2 = 0;
    Vector3 RotationAxis3{0};
    float RotationSpeed3 = 0;
    Vector3 RotationAxis4{0, 1, 0};
    float RotationSpeed4 = 180;
    Vector3 RotationAxis5{0, 1, 0};
    float RotationSpeed5 = 180;
    /// Degrees, of each part when the runner reaches the obstacle.
    Vector3 StartLocalEuler1{0};
    Vector3 StartLocalEuler2{0};
    Vector3 StartLocalEuler3{0};
    Vector3 StartLocalEuler4{0};
    Vector3 StartLocalEuler5{0};

    void WriteTo(PlaceableObject& placeable, Vector3 offset, Quaternion rotation,
                 Vector3 characterPosition) const override;
    bool IsRunnerPathLoopableTimingProxy() const override { return true; }
};

/// An obstacle of up to five parts that spin at a steady speed, each with the boxes that turn with it. The parts are
/// wound back when it is placed, so that the runner meets the pose that the block asks for however far ahead it
/// spawned.
class RotatingObstacle : public Obstacle,
                         public IRunnerPathDeterministicObstaclePose,
                         public IRunnerPathDeterministicObstaclePoseDiagnostics {
public:
    static constexpr int PartCount = 5;

    /// A part's look, and the transform that holds its boxes; a part without them is left out.
    Ref<Engine::Transform> RotatingRoot1, RotatingRoot2, RotatingRoot3, RotatingRoot4, RotatingRoot5;
    Ref<Engine::Transform> RotatingColliderTransform1, RotatingColliderTransform2, RotatingColliderTransform3,
        RotatingColliderTransform4, RotatingColliderTransform5;
    /// In the part's own space.
    Vector3 RotationAxis1{0, 1, 0}, RotationAxis2{0, 1, 0}, RotationAxis3{0, 1, 0}, RotationAxis4{0, 1, 0},
        RotationAxis5{0, 1, 0};
    /// Degrees a second.
    float RotationSpeed1 = 180, RotationSpeed2 = 180, RotationSpeed3 = 180, RotationSpeed4 = 180, RotationSpeed5 = 180;
    /// Degrees: the part's pose when the runner reaches the obstacle.
    Vector3 ReachLocalEuler1{0}, ReachLocalEuler2{0}, ReachLocalEuler3{0}, ReachLocalEuler4{0}, ReachLocalEuler5{0};
    bool AlignStartEulerToPlayerReach = true;
    Audio::AudioEventObject OnSpawnAudio;

    Vector3 RotationAxis() const { return RotationAxis1; }
    float RotationSpeed() const { return RotationSpeed1; }
    /// Setting one puts every part back in its start pose.
    void SetStartLocalEuler(int part, Vector3 degrees);
    Vector3 StartLocalEuler(int part) const;

    const std::type_info& CorrespondingType() const override { return typeid(RotatingObstacleProxyReference); }
    void OnSpawn(TemplatePoolManager& pools) override;
    void OnPlaced(PlaceableLocation location) override;
    void OnUpdate(float deltaTime, CharacterPathKinematics& runner) override;
    void OnDeSpawn(TemplatePoolManager& pools) override;

    /// Every part in its start pose.
    void ResetObstacleState();
    /// And wound back by the time that the runner needs to get here at his present speed.
    void ResetObstacleState(const CharacterPathKinematics* runner);
    void ApplyStartRotations();
    /// Turns every part back by what it covers in that many seconds; a negative time turns it on.
    void ApplyReachAlignment(float timeToReach);

    /// Always true: a turning bar has a pose for every moment.
    bool TryApplyRunnerPathPose(const RunnerPathObstacleSampleContext& context) override;
    std::string FormatRunnerPathPoseDiagnostics(const RunnerPathObstacleSampleContext& context) override;

    /// A zero axis turns about up; a unit length otherwise.
    static Vector3 NormalizedAxis(Vector3 axis);

private:
    struct Part {
        Ref<Engine::Transform>& Root;
        Ref<Engine::Transform>& Collider;
        Vector3& Axis;
        float& Speed;
        Vector3& ReachEuler;
    };

    Part PartAt(int index);
    std::array<Part, PartCount> Parts();
    void ApplyStartRotation(Part& part, Engine::Transform* transform, bool isRoot);
    void TurnLocal(Part& part, float degrees);
};

} // namespace Korvalen::Brisklane
