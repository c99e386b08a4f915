#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/placeables/obstacles/moving/AnimateableObstacle.h"
#include "runner/placeables/obstacles/moving/PressurePlate.h"
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"
#include "runner/placeables/obstacles/moving/TargetObstacle.h"
#include "runner/placeables/obstacles/moving/TriggeredMoveObstacle.h"
#include "runner/placeables/obstacles/moving/TriggeredObstacle.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

Ref<Engine::Transform> Child(Engine::Transform& parent, const std::string& name) {
    const auto transform = &Engine::SceneObject::Create(name)->GetTransform();
    transform->SetParent(&parent);
    return transform;
}

float AngleBetween(Quaternion a, Quaternion b) {
    return Math::Angle(a, b);
}

/// A bar at z 50 turning about up at 180 degrees a second, whose block wants it at 30 degrees when the runner arrives.
class RotatingObstacleTest : public EngineTest {
protected:
    void SetUp() override {
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Bar = Engine::SceneObject::Create("Bar")->AddComponent<RotatingObstacle>();
        Bar->GetTransform().SetPosition({0, 0, 50});
        Bar->RotatingRoot1 = Child(Bar->GetTransform(), "Look");
        Bar->RotatingColliderTransform1 = Child(Bar->GetTransform(), "Box");
        Bar->SetStartLocalEuler(1, {0, 30, 0});
    }

    void TearDown() override { RunnerPathTrainingTimingContext::Clear(); }

    Quaternion Reach() const { return Math::Euler(0, 30, 0); }
    float FromReach() const { return AngleBetween(Bar->RotatingRoot1->LocalRotation(), Reach()); }

    Ref<CharacterPathKinematics> Runner;
    Ref<RotatingObstacle> Bar;
};

TEST_F(RotatingObstacleTest, ItIsWoundBackSoThatTheRunnerMeetsTheReachPose) {
    Runner->RunningSpeed = 10;
    Bar->ResetObstacleState(Runner.Get());
    // 900 degrees behind: half a turn from the reach pose.
    EXPECT_NEAR(FromReach(), 180, 0.05f);
    for (int frame = 0; frame < 300; ++frame) Bar->OnUpdate(1.0f / 60, *Runner);
    EXPECT_NEAR(FromReach(), 0, 0.1f);
    EXPECT_NEAR(AngleBetween(Bar->RotatingColliderTransform1->LocalRotation(), Reach()), 0, 0.1f);

    // A runner who stands still leaves it in the reach pose.
    Runner->RunningSpeed = 0;
    Bar->ResetObstacleState(Runner.Get());
    EXPECT_NEAR(FromReach(), 0, 0.01f);
}

TEST_F(RotatingObstacleTest, ThePoseOfEachPhaseSampleIsTheReachPoseTurnedOnByItsAge) {
    RunnerPathObstacleSampleContext sample;
    for (const float age : {0.0f, 0.25f, 0.5f, 1.0f / 3, 1.75f}) {
        SCOPED_TRACE(age);
        sample.BlockAge = age;
        EXPECT_TRUE(Bar->TryApplyRunnerPathPose(sample));
        const Quaternion expected = Math::AngleAxis(180 * age, Math::Up) * Reach();
        EXPECT_NEAR(AngleBetween(Bar->RotatingRoot1->LocalRotation(), expected), 0, 0.05f);
        EXPECT_NEAR(AngleBetween(Bar->RotatingColliderTransform1->LocalRotation(), expected), 0, 0.05f);
    }
    // While the route agent holds an encounter phase, the bar does not turn by itself.
    RunnerPathTrainingTimingContext::SetTimedObstacleEncounterPhase(0, 4, 6);
    const Quaternion posed = Bar->RotatingRoot1->LocalRotation();
    Bar->OnUpdate(0.5f, *Runner);
    EXPECT_NEAR(AngleBetween(Bar->RotatingRoot1->LocalRotation(), posed), 0, 0.01f);
    EXPECT_NE(Bar->FormatRunnerPathPoseDiagnostics(sample).find("3:<none>"), std::string::npos);
}

TEST_F(RotatingObstacleTest, AxesAreMadeUsable) {
    EXPECT_EQ(RotatingObstacle::NormalizedAxis({0, 0, 0}), Math::Up);
    EXPECT_EQ(RotatingObstacle::NormalizedAxis({-1, 0, 0}), Vector3(1, 0, 0));
    EXPECT_NEAR(glm::length(RotatingObstacle::NormalizedAxis({0, 3, 4})), 1, 1e-6f);
    // About -x the look is turned round about y, and its boxes are not.
    Bar->RotationAxis1 = {-1, 0, 0};
    Bar->SetStartLocalEuler(1, {0, 0, 0});
    EXPECT_NEAR(AngleBetween(Bar->RotatingRoot1->LocalRotation(), Math::AngleAxis(180, Math::Up)), 0, 0.01f);
    EXPECT_NEAR(AngleBetween(Bar->RotatingColliderTransform1->LocalRotation(), Math::Identity), 0, 0.01f);
}

/// A group that waits at x 2.6 and glides into the lane at x 0 in a second, with its trigger 20 before it.
class TimedTriggeredObstacleTest : public EngineTest {
protected:
    void SetUp() override {
        Group = Engine::SceneObject::Create("Car")->AddComponent<TimedTriggeredObstacle>();
        TimedTriggeredObstacleProxyReference proxy;
        proxy.Position = {0, 0, 30};
        proxy.TriggerPosition = {0, 0, 10};
        proxy.StartPosition = {2.6f, 0, 30};
        proxy.ToPosition = {0, 0, 30};
        proxy.Time = 1;
        proxy.WriteTo(*Group, Math::Zero, Math::Identity, Math::Zero);
        Group->GetTransform().SetPosition(Group->StartPosition);
    }

    void TearDown() override { RunnerPathTrainingTimingContext::Clear(); }

    Ref<TimedTriggeredObstacle> Group;
};

TEST_F(TimedTriggeredObstacleTest, TheGlideStartsAsLongAgoAsTheRunnerCrossedThePoint) {
    Group->OnPhysicsUpdate({0, 0, 9.9f}, 20, 0.02f);
    EXPECT_FALSE(Group->Triggered);
    Group->OnPhysicsUpdate({0, 0, 10.5f}, 20, 0.02f);
    ASSERT_TRUE(Group->Triggered);
    EXPECT_NEAR(Group->TimeAdjustment, 0.025f, 1e-6f);
    EXPECT_NEAR(Group->ElapsedTime, 0.025f, 1e-6f);
    EXPECT_NEAR(Group->Position().x, 2.6f * (1 - 0.025f), 1e-4f);

    float time = Group->ElapsedTime;
    while (time < 1.2f) {
        Group->OnPhysicsUpdate({0, 0, 12}, 20, 0.05f);
        time += 0.05f;
    }
    EXPECT_EQ(Group->Position(), Vector3(0, 0, 30));
    EXPECT_TRUE(Group->PlayedSoundEnd);

    // A standing runner starts it at once.
    Group->ResetTriggerState();
    Group->OnPhysicsUpdate({0, 0, 10.5f}, 0, 0.02f);
    EXPECT_EQ(Group->TimeAdjustment, 0);
}

TEST_F(TimedTriggeredObstacleTest, AForcedPoseHoldsTheGroupAtItsStartOrItsEnd) {
    RunnerPathTrainingTimingContext::SetTriggerObstaclesEnabled(true);
    Group->OnPhysicsUpdate({0, 0, 0}, 20, 0.02f);
    EXPECT_TRUE(Group->Triggered);
    EXPECT_EQ(Group->Position(), Group->ToPosition);
    EXPECT_EQ(Group->ElapsedTime, Group->Time);

    RunnerPathTrainingTimingContext::SetTriggerObstaclesEnabled(false);
    Group->OnPhysicsUpdate({0, 0, 20}, 20, 0.02f);
    EXPECT_FALSE(Group->Triggered);
    EXPECT_EQ(Group->Position(), Group->StartPosition);
    EXPECT_FALSE(Group->ShouldApplyRunnerPathCanonicalTriggerPose(false));
}

/// The shipped rocket, off the track.
class PressurePlateRocketTest : public EngineTest {
protected:
    void SetUp() override {
        Rocket = Spawn("from: Placeables/Timed/Rocket")->GetComponent<PressurePlateRocket>();
        Rocket->Launched.Add(&Counter, [this] { ++Launches; });
        Rocket->OnReset();
    }

    Engine::Trackable Counter;
    Ref<PressurePlateRocket> Rocket;
    int Launches = 0;
};

TEST_F(PressurePlateRocketTest, ALaunchedRocketPaysOnceUntilItIsPlacedAgain) {
    Rocket->OnTrigger();
    EXPECT_TRUE(Rocket->IsLaunched());
    // The runner steps off the plate and on again.
    Rocket->OnTrigger();
    EXPECT_EQ(Launches, 1);

    Rocket->OnReset();
    EXPECT_FALSE(Rocket->IsLaunched());
    Rocket->OnTrigger();
    EXPECT_EQ(Launches, 2);
}

/// A digger already driving at 6 from z 40, on a run controller whose runner runs at 12.
class MovingTargetTest : public EngineTest {
protected:
    void SetUp() override {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Game->CharacterPathKinematics = Runner;
        Runner->RunningSpeed = 12;
        Target = NewTarget();
    }

    static Ref<TargetMovingObstacle> NewTarget() {
        const auto target = Engine::SceneObject::Create("Target")->AddComponent<TargetMovingObstacle>();
        target->MoveSpeed = 6;
        target->GetTransform().SetPosition({0, 0, 40});
        target->State = TargetObstacleState::ObstacleVisible;
        return target;
    }

    /// Where it stands once the runner has come 6 from z 0, in steps of the given seconds; a negative step is a frame
    /// in which time passes while he stands.
    float After(const std::vector<float>& steps) {
        float z = 0;
        for (const float step : steps) {
            Target->OnPhysicsUpdate({0, 0, z}, Runner->RunningSpeed, std::abs(step));
            if (step > 0) z += step * Runner->RunningSpeed;
        }
        Target->OnPhysicsUpdate({0, 0, z}, Runner->RunningSpeed, 0);
        return Target->Position().z;
    }

    Ref<GameController> Game;
    Ref<CharacterPathKinematics> Runner;
    Ref<TargetMovingObstacle> Target;
};

TEST_F(MovingTargetTest, WhileTheRunnerRunsDeterministicallyItMeetsHimWhereverTheFramesAreCut) {
    Runner->SetRunnerPathDeterministicKinematicsEnabled(true);
    std::vector<float> frames(30, 1.0f / 60);
    EXPECT_NEAR(After(frames), 37, 1e-3f);

    // The same half second of running cut at other places, with a frame held at a boundary in the middle.
    Target = NewTarget();
    std::vector<float> cut;
    for (int frame = 0; frame < 30; ++frame) {
        cut.insert(cut.end(), {0.2f / 60, 0.5f / 60, 0.3f / 60});
        if (frame == 12) cut.push_back(-1.0f / 60);
    }
    EXPECT_NEAR(After(cut), 37, 1e-3f);
}

TEST_F(MovingTargetTest, OtherwiseItDrivesByTheClock) {
    std::vector<float> frames(30, 1.0f / 60);
    frames.push_back(-1.0f / 60);
    EXPECT_NEAR(After(frames), 37 - 0.1f, 1e-3f);
}

/// Where a digger that rises at once when the runner comes within 26 of it stands once he has come to z 20, running
/// from z 0 in frames of the given travel, the world moved back by 100 under both of them at z 10 when asked.
float MovingTargetAt20(float frameTravel, bool shiftWorld) {
    const auto game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
    const auto runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
    game->CharacterPathKinematics = runner;
    runner->RunningSpeed = 12;
    runner->SetRunnerPathDeterministicKinematicsEnabled(true);
    const auto target = Engine::SceneObject::Create("Target")->AddComponent<TargetMovingObstacle>();
    target->ObstacleSceneObject = Engine::SceneObject::Create("Digger");
    target->MoveSpeed = 6;
    target->ShowTargetOffsetZ = 60;
    target->ShowObstacleOffsetZ = 26;
    target->GetTransform().SetPosition({0, 0, 40});
    target->OnPlaced(PlaceableObject::PlaceableLocation::Low);
    float shifted = 0;
    while (runner->WorldSpacePosition.z - shifted < 20 - 1e-4f) {
        target->OnUpdate(frameTravel / 12, *runner);
        const float z = std::min(runner->WorldSpacePosition.z + frameTravel, 20 + shifted);
        target->OnPhysicsUpdate({0, 0, z}, 12, frameTravel / 12);
        runner->WorldSpacePosition.z = z;
        if (shiftWorld && shifted == 0 && z >= 10) {
            shifted = -100;
            runner->WorldSpacePosition.z += shifted;
            target->OffsetWorld({0, 0, shifted});
        }
    }
    return target->Position().z - shifted;
}

TEST(MovingTargets, ARunnerOnARouteMeetsTheDiggerWhereverHisFramesCrossItsMarkAndWhereverTheWorldIsMovedBack) {
    // It sets off as he passes z 14 and drives 6 while he runs 12: at z 20 it has come 3 from 40.
    EXPECT_NEAR(MovingTargetAt20(0.25f, false), 37, 1e-3f);
    for (const float travel : {0.3f, 0.7f, 1.1f}) {
        EXPECT_NEAR(MovingTargetAt20(travel, false), 37, 1e-3f) << travel;
        EXPECT_NEAR(MovingTargetAt20(travel, true), 37, 1e-3f) << travel;
    }
}

TEST(TimedProxies, TurningAndAnimatedObstaclesLoopAndTriggeredOnesTrigger) {
    EXPECT_TRUE(RotatingObstacleProxyReference().IsRunnerPathLoopableTimingProxy());
    EXPECT_TRUE(AnimateableObstacleProxyReference().IsRunnerPathLoopableTimingProxy());
    EXPECT_FALSE(BouncyPadProxyReference().IsRunnerPathLoopableTimingProxy());
    EXPECT_TRUE(TimedTriggeredObstacleProxyReference().IsRunnerPathTriggerProxy());
    EXPECT_TRUE(TriggeredMoveObstacleProxyReference().IsRunnerPathTriggerProxy());
    // A plate's door or rocket is set off by where the runner went.
    EXPECT_TRUE(TriggerTargetObstacleProxyReference().IsRunnerPathTriggerProxy());
    EXPECT_FALSE(ObstacleProxyReference().IsRunnerPathTriggerProxy());
}

} // namespace
} // namespace Korvalen::Brisklane
