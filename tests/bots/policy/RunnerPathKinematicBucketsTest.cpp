/*
 * Checks how a runner's state on a block is sorted into buckets: contact or jump phase, age of the
 * jump arc, air swipe, and the boundary before which it lands. The runner here is a cut-down one
 * that moves straight along z and probes an invented road, so landing points can be worked out by
 * hand. The fixture sets up block and runner, a test changes the runner through jumps, swipes or
 * time, and then asks for the buckets. The progress bucket is handed in by the test, so it has to
 * be kept in step with the runner's z.
 */
#include "bots/policy/RunnerPathKinematicBuckets.h"

#include "engine/scene/SceneObject.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

namespace Buckets = RunnerPathKinematicBuckets;
using Landing = RunnerPathLandingBucket;

/// Along z over flat ground, with a hole from `HoleFrom` on; jumps without an animation.
class BucketRunner : public AbstractCharacterPathKinematics {
public:
    std::string_view Tag() const override { return "BucketRunner"; }
    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    // Steps along z alone and leaves the lane as it is, so z is speed times time.
    void MoveToNextIndexOnLane(float stepDistance, Vector3, float) override { CurrentLanePosition.z += stepDistance; }
    void Jump(float jumpSpeed, bool, bool resetJumpPosition) override {
        AbstractCharacterPathKinematics::Jump(jumpSpeed, false, resetJumpPosition);
    }
    using AbstractCharacterPathKinematics::TryGetRunnerPathGroundProbe;
    // Returns true over the hole as well: the hole is reported through `groundIsHole`, and z equal
    // to `HoleFrom` already belongs to it.
    bool TryGetRunnerPathGroundProbe(float worldZ, float& groundY, bool& groundIsHole) override {
        groundY = 0;
        groundIsHole = worldZ >= HoleFrom;
        return true;
    }
    void SwipeForTest() { RegisterAcceptedAirSwipeMove(MoveActions::Right); }
    /// As the player's collision would: the height follows the jump.
    void Advance(float deltaTime) {
        Move(deltaTime);
        WorldSpacePosition.y = JumpPosition;
    }

    // Far past the block's end at z 40, so there is no hole until a test lowers it.
    float HoleFrom = 1000;
};

/// A block over z 0 to 40 in eight buckets, and a runner at 10 units a second at its second boundary.
class KinematicBucketsTest : public EngineTest {
protected:
    void SetUp() override {
        Block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        // The block takes its range from this lane: 40 units in eight buckets make boundaries 5
        // apart.
        lane->LaneMeshData.EndPosition = {0, 0, 40};
        Block->LaneMeshes.Add(lane);
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<BucketRunner>();
        Runner->Reset({0, 0, 5}, IntroType::None, JumpMode::Normal);
        // At this speed a bucket of 5 units lasts half a second, which is the step the tests
        // advance by.
        Runner->CurrentSpeed = 10;
        Runner->SetRunnerPathDeterministicKinematicsEnabled(true);
    }

    Buckets::RunnerPathKinematicBucketSet At(int progressBucket) {
        return Buckets::Get(Runner.Get(), Block.Get(), progressBucket, 8);
    }

    // The launch bucket has to be pending before `Jump` starts the arc, since the arc's age is
    // later counted from it. The ground flags are cleared by hand so that the runner counts as in
    // the air.
    void JumpHere(int launchBucket) {
        Runner->SetRunnerPathPendingDeterministicJumpArcLaunchProgressBucket(launchBucket);
        Runner->Jump(Runner->InitialJumpSpeed, false, true);
        Runner->IsOnGround = Runner->IsNearGround = false;
    }

    Ref<LevelBlockBehaviour> Block;
    Ref<BucketRunner> Runner;
};

TEST_F(KinematicBucketsTest, AGroundedRunnerIsTrueContactOrPromotedSupport) {
    const auto grounded = At(1);
    EXPECT_EQ(grounded.LandingBucket, 0);
    EXPECT_EQ(grounded.VerticalBucket, Buckets::GroundedTrueContact);
    Runner->SetRunnerPathGroundContactKind(RunnerPathGroundContactKind::PromotedStableSupport);
    EXPECT_EQ(At(1).VerticalBucket, Buckets::GroundedPromotedStableSupport);

    // In free mode a jump has no arc, so its state cannot be told.
    Runner->SetRunnerPathDeterministicKinematicsEnabled(false);
    Runner->Jump(Runner->InitialJumpSpeed, false, true);
    EXPECT_EQ(At(1).VerticalBucket, Buckets::Unsupported);
}

TEST_F(KinematicBucketsTest, AJumpIsToldByItsPhaseItsAgeInBucketsAndTheBoundaryBeforeWhichItLands) {
    JumpHere(1);
    // 2 high and 1 s long at 10 units a second: down to a near-ground above the road 9.68 on, past the next boundary.
    auto set = At(1);
    EXPECT_EQ(Buckets::FormatVertical(set.VerticalBucket), "NormalJump/Rising/Age0");
    // From z 5 the landing is at 5 + 9.68 = 14.68, past the boundary at 10 and short of the one at
    // 15.
    EXPECT_EQ(set.LandingBucket, static_cast<int>(Landing::LandsBeforeSecondBoundary));
    const auto classified = Buckets::ClassifyLandingBucket(Runner.Get(), Block.Get(), 1, 8, true);
    EXPECT_EQ(classified.Source, "deterministicExact");
    EXPECT_TRUE(classified.FormatDiagnostics().starts_with(
        "landingSource=deterministicExact classifiedLanding=LandsBeforeSecondBoundary landingMode deterministic=True"))
        << classified.FormatDiagnostics();

    // At the apex, 2 up, a bucket on.
    Runner->Advance(0.5f);
    set = At(2);
    EXPECT_EQ(Buckets::FormatVertical(set.VerticalBucket), "NormalJump/FallingMid/Age1");
    EXPECT_EQ(set.LandingBucket, static_cast<int>(Landing::LandsBeforeNextBoundary));
    Runner->SwipeForTest();
    EXPECT_EQ(At(2).AirSwipeBucket, static_cast<int>(RunnerPathAirSwipeBucket::AfterRight));

    // Buckets behind the launch are its own; four and more on are the oldest.
    RunnerPathJumpArcAgeBucket age;
    // Launched in bucket 1, bucket 0 would give -1 and is held at Age0, while bucket 7 gives 6 and
    // falls into Age4Plus.
    ASSERT_TRUE(Buckets::TryGetJumpArcAgeBucket(Runner.Get(), Block.Get(), 0, 8, age));
    EXPECT_EQ(age, RunnerPathJumpArcAgeBucket::Age0);
    ASSERT_TRUE(Buckets::TryGetJumpArcAgeBucket(Runner.Get(), Block.Get(), 7, 8, age));
    EXPECT_EQ(age, RunnerPathJumpArcAgeBucket::Age4Plus);
}

TEST_F(KinematicBucketsTest, AJumpIntoAHoleOrAFallAndABlockWithoutRangeAreToldApart) {
    // The landing at z 14.68 now lies over the hole.
    Runner->HoleFrom = 12;
    JumpHere(1);
    EXPECT_EQ(At(1).LandingBucket, static_cast<int>(Landing::NoGroundInLookahead));

    // Ends the arc, so that the same height off the ground is read as a fall and not as a jump.
    Runner->ResetJump();
    Runner->IsOnGround = Runner->IsNearGround = false;
    Runner->WorldSpacePosition.y = 0.75f;
    EXPECT_EQ(Buckets::FormatVertical(At(1).VerticalBucket), "FreeFall/FallingNearGround");
    Runner->GravityAcceleration = 0.01f;
    EXPECT_EQ(At(1).VerticalBucket, Buckets::Unsupported) << "rising without a jump";

    // The speed is still 10, so the missing range alone makes the landing unknown.
    Block->LaneMeshes.Clear();
    const auto unknown = Buckets::ClassifyLandingBucket(Runner.Get(), Block.Get(), 1, 8, false);
    EXPECT_EQ(unknown.Bucket, static_cast<int>(Landing::LandingUnknown));
    EXPECT_EQ(unknown.Source, "unknown(noSpeedOrRange)");
}

TEST_F(KinematicBucketsTest, BoundariesBeyondTheEndCollapseOntoItSoLateLandingsAllLandLater) {
    float second = 0, third = 0;
    // Bucket 7 plus 2 or 3 would be boundary 9 or 10; both are held at boundary 8, z 40, which is
    // 4 away from 36.
    ASSERT_TRUE(Buckets::TryGetDistanceToBoundaryDelta(36, Block.Get(), 7, 8, 2, second));
    ASSERT_TRUE(Buckets::TryGetDistanceToBoundaryDelta(36, Block.Get(), 7, 8, 3, third));
    EXPECT_EQ(second, 4);
    EXPECT_EQ(third, 4);
    EXPECT_FALSE(Buckets::TryGetDistanceToBoundaryDelta(0, nullptr, 0, 8, 1, second));
    // A negative distance counts as none: the result stays at 3 and does not go back to 1.
    EXPECT_EQ(Buckets::GetWorldZAtPathDistance(3, -2, Block.Get()), 3);
}

} // namespace
} // namespace Korvalen::Brisklane
