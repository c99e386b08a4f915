/*
 * Drives triggered moving obstacles by hand, without a game loop, and checks where their parts
 * stand. The fixture builds an obstacle through a proxy, gives it its parts and resets it; tests
 * then place the runner, call TryTrigger and feed TryMove with chosen time steps, so the expected
 * positions follow from elapsed time over a duration of 0.35 s. Some tests instead take a pose
 * straight from a sample context or force one through the shared timing context, with no steps in
 * between. The last one reads shipped world data rather than a built obstacle.
 */
#include "runner/placeables/obstacles/moving/TriggeredMoveObstacle.h"
#include "engine/core/Cast.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// Opens the steps of the move to the test.
template <class Base>
struct Mover : Base {
    using Base::isMoving;
    using Base::isTriggered;
    using Base::moveElapsed;
    using Base::ResetObstacleState;
    using Base::TryMove;
    using Base::TryTrigger;
};

Ref<Engine::Transform> Child(Engine::Transform& parent, const std::string& name, Vector3 at) {
    const auto transform = &Engine::SceneObject::Create(name)->GetTransform();
    transform->SetParent(&parent);
    // Set after the parent, so that the offset counts from it: {-2, 0, 0} under an obstacle at z
    // 10 stands at world (-2, 0, 10).
    transform->SetLocalPosition(at);
    return transform;
}

/// An obstacle at z 10 whose part moves from x -2 to the target x 2, with the runner's trigger at z 5.
class TriggeredMoveObstacleTest : public EngineTest {
protected:
    void SetUp() override {
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        Single = Make<Mover<TriggeredMoveObstacle>>();
        Single->MovingRoot = Child(Single->GetTransform(), "Part", Math::Zero);
        Single->StartWorldPosition = Child(Single->GetTransform(), "Start", {-2, 0, 0});
        Single->Collider = Child(Single->GetTransform(), "Box", Math::Zero);
        // Has to follow the wiring of the parts, since the reset is what puts the moving part on
        // its start, from x 0 to x -2.
        Single->ResetObstacleState();
    }

    // The timing context is static and outlives the obstacle, so a pose forced by one test would
    // still hold in the next.
    void TearDown() override { RunnerPathTrainingTimingContext::Clear(); }

    // Returns an obstacle without parts; the caller hangs them on it and then calls
    // ResetObstacleState. The block lies unrotated at the origin, so the proxy's points are
    // already world points.
    template <class Kind>
    Ref<Kind> Make() {
        const auto obstacle = Engine::SceneObject::Create("Obstacle")->AddComponent<Kind>();
        TriggeredMoveObstacleProxyReference proxy;
        proxy.Position = {0, 0, 10};
        proxy.TriggerPosition = {0, 0, 5};
        proxy.TargetPosition = {2, 0, 10};
        proxy.WriteTo(*obstacle, Math::Zero, Math::Identity, Math::Zero);
        // With an empty curve, progress is elapsed time over duration, so the tests can work out
        // positions by simple proportion.
        obstacle->MoveCurve = {};
        return obstacle;
    }

    void RunTo(float z) {
        Runner->WorldSpacePosition = {0, 0, z};
        Single->TryTrigger(*Runner);
    }

    Ref<CharacterPathKinematics> Runner;
    Ref<Mover<TriggeredMoveObstacle>> Single;
};

TEST_F(TriggeredMoveObstacleTest, TheRunnerTriggersOnlyOnceItIsPastTheTriggerPoint) {
    RunTo(4.9f);
    RunTo(5);
    EXPECT_FALSE(Single->isTriggered) << "on the plane through the point";
    EXPECT_NEAR(Single->MovingRoot->Position().x, -2, 1e-5f);
    // The comparison is strict: z 5 leaves the obstacle waiting and 5.01 sets it off. Triggering
    // starts the move without advancing it, and support counts as unstable until the part has
    // arrived.
    RunTo(5.01f);
    EXPECT_TRUE(Single->isTriggered && Single->isMoving);
    EXPECT_TRUE(Single->IsRunnerPathTriggered() && !Single->IsRunnerPathSupportStable());
}

TEST_F(TriggeredMoveObstacleTest, AMoveWithoutACurveIsLinearAndEndsExactlyOnTheTarget) {
    RunTo(6);
    // Seven steps of 0.025 s make 0.175 of 0.35 s, so x = -2 + 4 * 0.5 = 0. Six more reach 0.325
    // s, still short of the end, and the fourteenth finishes the move.
    for (int frame = 0; frame < 7; ++frame) Single->TryMove(0.025f);
    EXPECT_NEAR(Single->MovingRoot->Position().x, 0, 1e-4f) << "halfway at 0.175 s";
    EXPECT_EQ(Single->Collider->Position(), Single->MovingRoot->Position());
    for (int frame = 0; frame < 6; ++frame) Single->TryMove(0.025f);
    EXPECT_TRUE(Single->isMoving);
    Single->TryMove(0.025f);
    EXPECT_FALSE(Single->isMoving) << "the first frame at or after 0.35 s";
    EXPECT_EQ(Single->MovingRoot->Position(), Vector3(2, 0, 10));
    EXPECT_TRUE(Single->IsRunnerPathSupportStable());
}

TEST_F(TriggeredMoveObstacleTest, TheProxyPlacesItsPointsFromTheBlockAndKeepsTheDurationAboveZero) {
    const auto obstacle = Engine::SceneObject::Create("Obstacle")->AddComponent<TriggeredMoveObstacle>();
    TriggeredMoveObstacleProxyReference proxy;
    proxy.TriggerPosition = {0, 0, 5};
    proxy.TargetPosition = {1, 0, 8};
    proxy.MoveDuration = 0;
    // The block's z 100 is added to both points, 5 becoming 105 and 8 becoming 108, while the zero
    // duration is raised to 0.01 s so that progress can still be divided by it.
    proxy.WriteTo(*obstacle, {0, 0, 100}, Math::Identity, Math::Zero);
    EXPECT_EQ(obstacle->TriggerPosition, Vector3(0, 0, 105));
    EXPECT_EQ(obstacle->TargetPosition, Vector3(1, 0, 108));
    EXPECT_FLOAT_EQ(obstacle->MoveDuration, 0.01f);
    EXPECT_EQ(proxy.SpawnPosition(), proxy.TriggerPosition);
    EXPECT_EQ(obstacle->NearPoolMovePosition(), obstacle->TriggerPosition);
}

TEST_F(TriggeredMoveObstacleTest, WithoutAMovingPartNothingMovesAndNoPoseIsGiven) {
    const auto bare = Make<Mover<TriggeredMoveObstacle>>();
    bare->ResetObstacleState();
    // Well past the trigger at z 5, so it is the missing part that keeps the obstacle waiting.
    Runner->WorldSpacePosition = {0, 0, 9};
    bare->TryTrigger(*Runner);
    EXPECT_FALSE(bare->isTriggered || bare->isMoving);
    EXPECT_FALSE(bare->TryApplyRunnerPathPose({}));
    EXPECT_EQ(bare->GetGizmoMovingRootPosition(), bare->Position());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(TriggeredMoveObstacleTest, AShiftOfTheWorldInTheMiddleOfAMoveCarriesItsWholePath) {
    RunTo(6);
    Single->TryMove(0.175f);
    const Vector3 shift{0, 0, -50};
    Single->OffsetWorld(shift);
    // The transform is moved by the same shift as the stored points, so that the parts hanging on
    // it and the path agree again before the next step.
    Single->GetTransform().SetPosition(Single->Position() + shift);
    EXPECT_EQ(Single->TriggerPosition, Vector3(0, 0, -45));
    // 0.175 + 0.0875 = 0.2625 s is three quarters of 0.35 s, so x = -2 + 4 * 0.75 = 1, on a path
    // that now lies at z -40.
    Single->TryMove(0.0875f);
    EXPECT_NEAR(Single->MovingRoot->Position().x, 1, 1e-4f);
    EXPECT_NEAR(Single->MovingRoot->Position().z, -40, 1e-4f);
    // Far longer than the time left; the part must stop on the target instead of running beyond
    // it.
    Single->TryMove(1);
    EXPECT_EQ(Single->MovingRoot->Position(), Vector3(2, 0, -40));
}

TEST_F(TriggeredMoveObstacleTest, ThePoseForAMomentPutsThePartWhereTheMoveWouldHaveIt) {
    RunnerPathObstacleSampleContext context{
        .WorldZ = 5, .Speed = 10, .Mode = RunnerPathObstaclePoseMode::ObstacleArenaBotReplay};
    // In replay the elapsed time is (WorldZ - 5) / Speed: 1.75 / 10 gives 0.175 s, half the move,
    // and 4 / 10 gives 0.4 s, past its end. The rows share one obstacle, so a pose must not depend
    // on the one before; the last row takes a finished move back to its start.
    const struct {
        float WorldZ;
        float Speed;
        float X;
        bool Triggered, Moving;
    } cases[] = {
        {4, 10, -2, false, false},  // before the trigger
        {6.75f, 10, 0, true, true}, // 0.175 s after it
        {9, 10, 2, true, false},    // past the end of the move
        {9, 0, -2, false, false},   // no speed to time it by
    };
    for (const auto& sample : cases) {
        context.WorldZ = sample.WorldZ;
        context.Speed = sample.Speed;
        EXPECT_TRUE(Single->TryApplyRunnerPathPose(context));
        EXPECT_NEAR(Single->MovingRoot->Position().x, sample.X, 1e-4f) << sample.WorldZ << " " << sample.Speed;
        EXPECT_EQ(Single->isTriggered, sample.Triggered);
        EXPECT_EQ(Single->isMoving, sample.Moving);
    }
    EXPECT_THAT(Single->FormatRunnerPathPoseDiagnostics(context),
                testing::HasSubstr("start=(-2.000,0.000,10.000) target=(2.000,0.000,10.000)"));

    // A training sample takes the triggered or the waiting pose whole.
    context.Mode = RunnerPathObstaclePoseMode::TrainingPolicySample;
    // The context still holds z 9 and speed 0, which gave the waiting pose in replay. Here they do
    // not count: TriggerObstaclesEnabled alone picks the target or the start.
    EXPECT_TRUE(Single->TryApplyRunnerPathPose(context));
    EXPECT_EQ(Single->MovingRoot->Position(), Vector3(2, 0, 10));
    EXPECT_FLOAT_EQ(Single->moveElapsed, Single->MoveDuration);
    context.TriggerObstaclesEnabled = false;
    Single->TryApplyRunnerPathPose(context);
    EXPECT_EQ(Single->MovingRoot->Position(), Vector3(-2, 0, 10));
}

TEST_F(TriggeredMoveObstacleTest, AForcedPoseHoldsTheObstacleWhereverTheRunnerIs) {
    RunnerPathTrainingTimingContext::SetTriggerObstaclesEnabled(true);
    Runner->WorldSpacePosition = {0, 0, 0};
    // The runner is short of the trigger and 0.01 s is a fraction of the move, so the part can
    // stand on the target only through the forced pose.
    Single->OnUpdate(0.01f, *Runner);
    EXPECT_TRUE(Single->isTriggered);
    EXPECT_EQ(Single->MovingRoot->Position(), Vector3(2, 0, 10));
}

TEST_F(TriggeredMoveObstacleTest, TwoPartsKeepTheirPlacesAroundTheMidpointAndTheBoxFollowsIt) {
    const auto pair = Make<Mover<TriggeredMoveObstacleWithDoubleObject>>();
    Engine::Transform& root = pair->GetTransform();
    pair->Root1 = Child(root, "Left", Math::Zero);
    pair->Root2 = Child(root, "Right", Math::Zero);
    // The starts have their midpoint at (-2, 0.5), which leaves the parts at (-1, -0.5) and (1,
    // 0.5) from it. The midpoint travels to the target: halfway it is at (0, 0.25), so Root2
    // stands at (1, 0.75).
    pair->StartWorldPosition1 = Child(root, "LeftStart", {-3, 0, 0});
    pair->StartWorldPosition2 = Child(root, "RightStart", {-1, 1, 0});
    pair->Collider = Child(root, "Box", Math::Zero);
    pair->ResetObstacleState();
    EXPECT_EQ(pair->GetGizmoMovingRootPosition(), Vector3(-2, 0.5f, 10));

    Runner->WorldSpacePosition = {0, 0, 6};
    pair->TryTrigger(*Runner);
    pair->TryMove(0.175f);
    EXPECT_NEAR(pair->Root1->Position().x, -1, 1e-4f);
    EXPECT_NEAR(pair->Root2->Position().x, 1, 1e-4f);
    EXPECT_NEAR(pair->Root2->Position().y, 0.75f, 1e-4f);
    EXPECT_EQ(pair->Collider->Position(), pair->GetGizmoMovingRootPosition());
    pair->TryMove(1);
    EXPECT_EQ(pair->GetGizmoMovingRootPosition(), Vector3(2, 0, 10));
    EXPECT_EQ(pair->Root2->Position() - pair->Root1->Position(), Vector3(2, 1, 0));
}

TEST_F(TriggeredMoveObstacleTest, TheWoodsAnimalsStopWhereTheirLayoutPutsThemAndSetOffAsTheRunnerComesWithin26) {
    WorldConfig& woods = Need(Engine::Assets::Load<WorldConfig>("Worlds/Woods"));
    int animals = 0;
    for (LevelBlockWithLane* block : Need(woods.Stages.at(0).LevelBlock()).AllBlocks()) {
        for (const auto& placed : block->Placeables2) {
            const auto* proxy = Engine::CastTo<const TriggeredMoveObstacleProxyReference>(placed.get());
            // Placeables of other kinds cast to null and are skipped.
            if (!proxy) continue;
            SCOPED_TRACE(fmt::format("{} at {}", block->Name, proxy->Position.z));
            EXPECT_EQ(proxy->TargetPosition, proxy->Position);
            EXPECT_EQ(proxy->TriggerPosition, proxy->Position - Vector3(0, 0, 26));
            ++animals;
        }
    }
    // Keeps the test from passing on a loop that found nothing to check.
    EXPECT_GE(animals, 6);
}

} // namespace
} // namespace Korvalen::Brisklane
