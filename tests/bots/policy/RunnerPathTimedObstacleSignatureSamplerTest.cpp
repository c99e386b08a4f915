/*
 * Checks which lanes a moving obstacle closes at the runner's next boundary, given as lane masks
 * for blocking, support and ducking. The fixture builds a run with one turning bar, and `Sample`
 * asks for the signature at a chosen age and pose mode. In training mode the sampler poses the bar
 * for that age, whereas a replay or frozen poses make it read the bar as it stands, so the order
 * of calls matters. Other tests follow the cache of timed obstacles for each block and the limits
 * of the diagnostic text.
 */
#include "bots/policy/RunnerPathTimedObstacleSignatureSampler.h"

#include "bots/agent/RunnerPathTimedObstacleSignatureDiagnostics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "runner/GameController.h"
#include "runner/kinematics/CharacterPathKinematics.h"
#include "runner/kinematics/route/RunnerPathTrainingTimingContext.h"
#include "runner/placeables/collision/CollisionController.h"
#include "runner/placeables/collision/KvBoxCollider.h"
#include "runner/placeables/obstacles/moving/RotatingObstacle.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "runner/world/blocks/LevelBlockWithLane.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

namespace Sampler = RunnerPathTimedObstacleSignatureSampler;

/// A bar at the height of the front probe, on a post at the left edge of the middle lane at z 20, a quarter turn a
/// second: it points ahead as the runner reaches it, then sweeps across a lane and back.
constexpr const char* TurningBar = R"(
RotatingObstacle:
  ObstacleSize: [1.2, 1, 1.2]
  RotatingRoot1: Look
  RotatingColliderTransform1: Box
  RotationSpeed1: 90
/Look: {}
/Box:
  position: [0, 0.65, 0]
  /Arm: {position: [0.6, 0, 0], KvBoxCollider: {Size: [1.2, 0.3, 0.3]}}
)";

/// Three lanes over z 0 to 40 in eight buckets, the run's lists and a runner at z 15, a boundary before the bar.
class SignatureSamplerTest : public EngineTest {
protected:
    void SetUp() override {
        Game = Engine::SceneObject::Create("Game")->AddComponent<GameController>();
        Game->CollisionController = Engine::SceneObject::Create("Collision")->AddComponent<CollisionController>();
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<CharacterPathKinematics>();
        // The middle lane then runs from x -0.625 to 0.625, and the bar's post stands on its left
        // edge.
        Runner->LaneWidth = 1.25f;
        LevelBlock = &Engine::Assets::Create<LevelBlockWithLane>();
        // This entry in the layout marks the block as one with timed obstacles. Without it the bar
        // is ignored even when it stands in the run's lists.
        LevelBlock->Placeables2.push_back(std::make_shared<RotatingObstacleProxyReference>());
        Block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        Block->LevelBlock = LevelBlock;
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        lane->LaneMeshData.EndPosition = {0, 0, 40};
        Block->LaneMeshes.Add(lane);

        // The boxes stand on a copy at the origin, as a pool's template would.
        const auto source = Spawn(TurningBar)->GetComponent<RotatingObstacle>();
        // Boxes are looked up by hash id, so the bar must carry the same id as this entry. The
        // copy itself is not put into the run's lists and so is no obstacle of its own.
        Game->CollisionController->CollidersByHashId[BarHash] = {
            source->ColliderTransforms.at(0)->Owner().GetComponent<KvBoxCollider>()};
        Bar = Spawn(TurningBar)->GetComponent<RotatingObstacle>();
        Bar->HashId = BarHash;
        // The arm lies along x in the box's own space; the start angle turns it to point along z.
        Bar->SetStartLocalEuler(1, {0, -90, 0});
        Bar->GetTransform().SetPosition({-0.625f, 0, 20});
        Game->PlaceablesForUpdate.Add(Bar);
    }

    // The timing context is shared by all tests in the process, so poses frozen by one test would
    // carry over into the next.
    void TearDown() override { RunnerPathTrainingTimingContext::Clear(); }

    // The runner is at z 15, which is boundary 3 of eight at 5 units each, and the bar at z 20
    // stands on the next one. `diagnostics` may be left null.
    RunnerPathTimedObstacleSignature
    Sample(float age, RunnerPathObstaclePoseMode mode = RunnerPathObstaclePoseMode::TrainingPolicySample,
           RunnerPathTimedObstacleSignatureDiagnostics* diagnostics = nullptr) {
        const auto context = RunnerPathObstacleSampleContext::Create(age, 15, 10, Block, mode, true);
        return Sampler::GetSignature(Game.Get(), Runner.Get(), Block.Get(), 3, 8, 3, context, diagnostics);
    }

    static constexpr int BarHash = 4711;
    Ref<GameController> Game;
    Ref<CharacterPathKinematics> Runner;
    LevelBlockWithLane* LevelBlock = nullptr;
    Ref<LevelBlockBehaviour> Block;
    Ref<RotatingObstacle> Bar;
};

TEST_F(SignatureSamplerTest, EachPhaseSampleOfATurningBarBlocksTheLanesThatItsArmCrossesThen) {
    // A phase sample is posed at the middle of its share of the four-second turn.
    const struct {
        float Age;
        int Blocking;
    } samples[] = {{0, 0}, {1, 0b010}, {2, 0}, {3, 0b001}, {4, 0}};
    // A full turn takes 360 / 90 = 4 seconds, so age 4 repeats age 0. The arm reaches 1.2 from its
    // post: to the right it covers x -0.625 to 0.575, inside the middle lane, and to the left it
    // ends at -1.825, inside the left lane. Along z it lies on the edge between them and blocks
    // neither.
    for (const auto& sample : samples) {
        SCOPED_TRACE(sample.Age);
        const auto signature = Sample(sample.Age);
        EXPECT_EQ(signature.BlockingLaneMask, sample.Blocking);
        EXPECT_EQ(signature.DuckRequiredLaneMask, 0);
        EXPECT_EQ(signature.SupportLaneMask, 0) << "a turning arm is nothing to stand on";
    }
}

TEST_F(SignatureSamplerTest, AnArenaBotReplayReadsTheBarWhereItStands) {
    // Called for its side effect: it leaves the bar in the pose for age 1. The replay then ignores
    // its own age of 0, which would give an empty mask, and finds the arm across the middle lane.
    Sample(1);
    EXPECT_EQ(Sample(0, RunnerPathObstaclePoseMode::ObstacleArenaBotReplay).BlockingLaneMask, 0b010);
    // So does training once the agent has frozen the poses.
    RunnerPathTrainingTimingContext::MarkTimedObstaclePosesFrozen();
    // Age 3 would block the left lane if the bar were still posed for each sample.
    EXPECT_EQ(Sample(3).BlockingLaneMask, 0b010);
}

TEST_F(SignatureSamplerTest, WhatIsNotTimedOrNotNearTheBoundaryGivesTheEmptySignature) {
    RunnerPathTimedObstacleSignatureDiagnostics outside;
    // z 30 is two boundaries past the one that is sampled, so the bar is timed but not relevant.
    Bar->GetTransform().SetPosition({-0.625f, 0, 30});
    EXPECT_TRUE(Sample(1, RunnerPathObstaclePoseMode::TrainingPolicySample, &outside).IsEmpty());
    EXPECT_NE(outside.ToString().find("relevantObjects=<none> result=blocking=0x0"), std::string::npos)
        << outside.ToString();

    // The same pooled block behaviour, now laid out as a block without timed obstacles.
    Bar->GetTransform().SetPosition({-0.625f, 0, 20});
    Block->LevelBlock = &Engine::Assets::Create<LevelBlockWithLane>();
    RunnerPathTimedObstacleSignatureDiagnostics unflagged;
    EXPECT_TRUE(Sample(1, RunnerPathObstaclePoseMode::TrainingPolicySample, &unflagged).IsEmpty());
    // Both cases give an empty signature; the diagnostics tell them apart. Here the bar is near
    // and in the run's lists, so the layout alone rules it out.
    EXPECT_EQ(unflagged.ToString(), "failure='noTimedObstacleCacheForPoseMode'");
    EXPECT_FALSE(Sampler::HasDeterministicObstacles(Game.Get(), Block.Get()));
}

TEST_F(SignatureSamplerTest, TheCacheFollowsTheRunsListsAndForgetsOnlyVanishedBlocks) {
    int poseObjects = 0, timed = 0;
    EXPECT_TRUE(Sampler::ForceRebuildTimedObstacleCache(Game.Get(), Block.Get(), poseObjects, timed));
    EXPECT_EQ(poseObjects, 1);
    EXPECT_EQ(timed, 1);
    PlaceableObject* root = nullptr;
    // The bar is asked for itself, so the object that poses it is the bar.
    EXPECT_TRUE(Sampler::TryGetDeterministicPoseObjectForCollidable(Game.Get(), Block.Get(), Bar.Get(), root));
    EXPECT_EQ(root, Bar.Get());

    // No rebuild is forced here: the next query has to notice the change by itself, or it would
    // still report the bar.
    Game->PlaceablesForUpdate.Clear();
    EXPECT_FALSE(Sampler::HasDeterministicObstacles(Game.Get(), Block.Get())) << "a list that changed is read again";

    // Each `gone` leaves its scope at the end of the pass, while its cache entry stays until the
    // pruning. With the entry for `Block` that makes 65, and dropping 63 vanished ones leaves
    // `Block` and the newest.
    for (int index = 0; index < Sampler::PruneFromCacheCount; ++index) {
        const auto gone = Engine::SceneObject::Create("Gone")->AddComponent<LevelBlockBehaviour>();
        Sampler::HasDeterministicObstacles(Game.Get(), gone.Get());
    }
    // The 65th cache made room by dropping those of blocks that are no longer placed, and kept this one.
    EXPECT_EQ(Sampler::CacheCount(), 2);
    // Asking for the kept block again adds no entry.
    EXPECT_FALSE(Sampler::HasDeterministicObstacles(Game.Get(), Block.Get()));
    EXPECT_EQ(Sampler::CacheCount(), 2);
}

TEST(TimedObstacleSignatureDiagnosticsTest, ListsAreCutShortAndEveryPieceIsSetOffByOneBlank) {
    RunnerPathTimedObstacleSignatureDiagnostics record;
    // An empty list is still written, so the text differs from a record in which no list was ever
    // made.
    record.RecordRelevantObjects({});
    EXPECT_EQ(record.ToString(), "relevantObjects=<none>");

    RunnerPathTimedObstacleSignatureDiagnostics many;
    std::vector<CollidableObject*> objects(15, nullptr);
    many.RecordRelevantObjects(objects);
    EXPECT_EQ(many.RelevantObjectLoggedCount(), 12);
    EXPECT_TRUE(many.RelevantObjectsTruncated());
    EXPECT_TRUE(many.ToString().ends_with("<none>, ... 3 more]")) << many.ToString();

    many.RecordSupportSample(1, 2.5f, nullptr, false, false);
    EXPECT_TRUE(many.ToString().ends_with(" supportSample={lane=1 z=2.500 hit=False timed=False object=<none>}"));
    // Starts at 1 because the support sample above is the first: 1 + 31 fills the 32 samples that
    // are kept, front and support together.
    for (int sample = 1; sample < 32; ++sample) many.RecordFrontSample(0, 0, nullptr, {0, 0, -1}, true, true, true);
    EXPECT_TRUE(many.ToString().ends_with(" blocking=True normal=(0.000,0.000,-1.000) object=<none>}"));
    const std::string full = many.ToString();
    // The 33rd sample is dropped and leaves the truncation mark; further ones do not repeat it.
    many.RecordSupportSample(0, 0, nullptr, false, false);
    EXPECT_EQ(many.ToString(), full + " samplesTruncated=true");
    many.RecordSupportSample(0, 0, nullptr, false, false);
    EXPECT_EQ(many.ToString(), full + " samplesTruncated=true");
    EXPECT_TRUE(many.SamplesTruncated());
}

} // namespace
} // namespace Korvalen::Brisklane
