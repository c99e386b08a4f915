/*
 * Runs a simple handler through one block and records how the stepper cuts its travel into slices.
 * Each Step adds a frame's distance; the stepper moves the handler slice by slice through the
 * callbacks, asks it for decisions at bucket boundaries and keeps travel that does not reach the
 * next point in State. The central demand is that the cut of time into frames changes neither the
 * slices nor the places of decisions and events. The last test checks the choice of a slice alone,
 * without a runner.
 */
#include "runner/kinematics/route/RunnerPathProgressBoundaryStepper.h"
#include "engine/scene/SceneObject.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using Reason = RunnerPathBlockZMovementSliceReason;
namespace Stepper = RunnerPathProgressBoundaryStepper;
namespace Lattice = RunnerPathBlockZMovementLattice;

/// What one run through the block met: each slice's end and reason, and each boundary where a decision was taken.
struct Trace {
    std::vector<std::pair<Reason, float>> Slices;
    std::vector<std::pair<int, float>> Boundaries;
    // Ranges with both ends included; a single skipped boundary is written with the same bucket
    // twice.
    std::vector<std::pair<int, int>> Skipped;
};

/// A runner that moves at a steady speed and jumps at the boundary of bucket 1: its apex comes 4 units on, its landing
/// 8. It decides at every boundary it can.
class Runner : public IRunnerPathProgressBoundaryHandler {
public:
    Runner(LevelBlockBehaviour* block, int buckets) : Block(block), Buckets(buckets) {}

    bool IsProgressBoundarySteppingEnabled() const override { return true; }
    LevelBlockBehaviour* ActiveLevelBlockBehaviour() const override { return Block; }
    int ProgressBucketCount() const override { return Buckets; }
    int LastProcessedProgressBucket() const override { return Last; }
    void SetLastProcessedProgressBucket(int bucket) override { Last = bucket; }
    bool CanEvaluateProgressBoundary() override { return CanDecide; }
    bool TryEvaluateProgressBoundary(int bucket, bool& selected) override {
        // Logged before the result is decided, so a boundary that fails is in the log as well.
        Log.Boundaries.emplace_back(bucket, Z);
        selected = bucket == 1;
        return !FailAt || *FailAt != bucket;
    }
    void OnProgressBucketsSkipped(int first, int last) override { Log.Skipped.emplace_back(first, last); }
    void OnProgressBoundarySkipped(int bucket) override { Log.Skipped.emplace_back(bucket, bucket); }

    /// One frame of travel.
    bool Step(float deltaTime, bool lattice = true) {
        // The stepper reads the position anew through the first callback, since the second one
        // moves it with every slice. The third marks where a chosen jump begins, and the fourth
        // tells how far off the next jump event is.
        return Stepper::StepWithBlockZMovementLattice(
            this, [this] { return Z; }, deltaTime, Speed,
            [this](float sliceTime, const RunnerPathBlockZMovementSlice& slice, int, float, float) {
                Z += sliceTime * Speed;
                Log.Slices.emplace_back(slice.Reason, Z);
            },
            [this] { JumpZ = Z; }, State, nullptr,
            [this](float& distance, Reason& reason) {
                if (!JumpZ) return false;
                const float travelled = Z - *JumpZ;
                // The margin keeps an event from being reported again when rounding leaves the
                // runner a hair before it. At 3.99999 past the jump the next event is the landing,
                // not an apex 0.00001 away.
                if (travelled < 4 - 0.0001f)
                    distance = 4 - travelled, reason = Reason::JumpApex;
                else if (travelled < 8 - 0.0001f)
                    distance = 8 - travelled, reason = Reason::JumpLand;
                else
                    return false;
                return true;
            },
            lattice);
    }

    LevelBlockBehaviour* Block;
    int Buckets;
    // No bucket has been processed yet, so bucket 0 is decided at the very start of the block.
    int Last = -1;
    bool CanDecide = true;
    std::optional<int> FailAt;
    float Z = 0;
    float Speed = 12;
    std::optional<float> JumpZ;
    // Carries the unused travel from one Step to the next, so it has to live as long as the
    // runner.
    Lattice::State State;
    Trace Log;
};

class StepperTest : public EngineTest {
protected:
    void SetUp() override {
        Block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        lane->LaneMeshData.StartPosition = {0, 0, 0};
        // The lane's length makes the block 30 long: three buckets have their boundaries at 0, 10
        // and 20.
        lane->LaneMeshData.EndPosition = {0, 0, 30};
        Block->LaneMeshes.Add(lane);
    }

    /// Through the whole block in frames of that length, and then without time until no travel is left.
    Trace Run(float frame, bool lattice = true) {
        Runner runner(Block.Get(), 3);
        while (runner.Z < 30 - 0.001f) {
            // A frame of 2.5 seconds brings 30 units at speed 12, the whole block. While some of
            // that is still pending, steps without time use it up instead of adding another 30.
            runner.Step(runner.State.PendingPathDistance > 0.0001f && frame > 1 ? 0 : frame, lattice);
        }
        // Travel left in the frame goes on past the end; the next block's stepping is another matter.
        std::erase_if(runner.Log.Slices, [](const auto& slice) { return slice.second > 30 + 0.001f; });
        return runner.Log;
    }

    Ref<LevelBlockBehaviour> Block;
};

TEST_F(StepperTest, AnyCutOfTheTravelMeetsTheSameSlicesBoundariesAndEvents) {
    // At 60 frames a second a frame brings 0.2 units, less than the 0.25 between lattice points,
    // so this run depends on travel being carried over.
    const Trace reference = Run(1.0f / 60);
    ASSERT_EQ(reference.Boundaries.size(), 3u);
    EXPECT_NEAR(reference.Boundaries[1].second, 10, 1e-4f);
    EXPECT_EQ(std::ranges::count(reference.Slices, Reason::JumpApex, &std::pair<Reason, float>::first), 1);
    // The other cuts bring about 1.71 units a frame, which covers several slices, and the whole
    // block at once.
    for (const float frame : {1.0f / 7, 2.5f}) {
        SCOPED_TRACE(frame);
        const Trace trace = Run(frame);
        ASSERT_EQ(trace.Slices.size(), reference.Slices.size());
        for (size_t i = 0; i < trace.Slices.size(); ++i) {
            EXPECT_EQ(trace.Slices[i].first, reference.Slices[i].first) << i;
            EXPECT_NEAR(trace.Slices[i].second, reference.Slices[i].second, 1e-4f) << i;
        }
        ASSERT_EQ(trace.Boundaries.size(), reference.Boundaries.size());
        for (size_t i = 0; i < trace.Boundaries.size(); ++i) {
            EXPECT_EQ(trace.Boundaries[i].first, reference.Boundaries[i].first);
            EXPECT_NEAR(trace.Boundaries[i].second, reference.Boundaries[i].second, 1e-4f);
        }
    }
    // The apex 4 past the jump at 10, and the landing at 18, end slices of their own.
    const auto endsAt = [&](Reason reason) {
        return std::ranges::find(reference.Slices, reason, &std::pair<Reason, float>::first)->second;
    };
    EXPECT_NEAR(endsAt(Reason::JumpApex), 14, 1e-4f);
    EXPECT_NEAR(endsAt(Reason::JumpLand), 18, 1e-4f);
}

TEST_F(StepperTest, OneFrameIsCutAtLatticePointsOrMovedWhole) {
    Runner runner(Block.Get(), 3);
    runner.Step(1.1f / 12);
    std::vector<float> ends;
    for (const auto& [reason, z] : runner.Log.Slices) {
        EXPECT_EQ(reason, Reason::BlockLattice);
        ends.push_back(z);
    }
    // Of the 1.1 units, four slices of 0.25 are travelled, and 0.1 waits because it does not reach
    // the next lattice point.
    EXPECT_EQ(ends.size(), 4u);
    EXPECT_NEAR(ends.back(), 1, 1e-5f);
    EXPECT_NEAR(runner.State.PendingPathDistance, 0.1f, 1e-5f);

    Runner free(Block.Get(), 3);
    // With the lattice off nothing is held back: the 1.1 units are one slice.
    free.Step(1.1f / 12, false);
    ASSERT_EQ(free.Log.Slices.size(), 1u);
    EXPECT_EQ(free.Log.Slices[0].first, Reason::FrameRemainder);
    EXPECT_NEAR(free.Z, 1.1f, 1e-5f);

    // Standing still: one fallback slice and an emptied state.
    Runner standing(Block.Get(), 3);
    standing.Speed = 0;
    standing.Step(0.5f);
    ASSERT_EQ(standing.Log.Slices.size(), 1u);
    EXPECT_EQ(standing.Log.Slices[0].first, Reason::Fallback);
    EXPECT_FALSE(standing.State.Block);
}

TEST_F(StepperTest, BoundariesPassedOrRefusedAreReportedAndAFailureStops) {
    Runner late(Block.Get(), 6);
    late.Last = 1;
    // Six buckets are 5 long each, so 25.5 lies in bucket 5. With 1 the last one processed, 2 to 4
    // are reported as skipped, and 5 is still decided although its boundary at 25 is just behind.
    late.Z = 25.5f;
    late.Step(0);
    EXPECT_EQ(late.Log.Skipped, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(late.Log.Boundaries.back().first, 5);

    Runner busy(Block.Get(), 3);
    busy.CanDecide = false;
    busy.Step(1);
    EXPECT_TRUE(busy.Log.Boundaries.empty());
    // A boundary that cannot be decided is still marked as processed, and the travel goes on past
    // it: 12 units, over the one at 10.
    EXPECT_EQ(busy.Last, 1);
    EXPECT_NEAR(busy.Z, 12, 1e-4f);

    Runner failing(Block.Get(), 3);
    failing.FailAt = 1;
    // The travel stops at the boundary that failed, 2 units short of the frame's 12, and that
    // bucket counts as processed.
    EXPECT_FALSE(failing.Step(1));
    EXPECT_NEAR(failing.Z, 10, 1e-4f);
    EXPECT_EQ(failing.Last, 1);
}

TEST(RunnerPathLattice, NearTiesKeepTheCandidateOrder) {
    EXPECT_FLOAT_EQ(Lattice::GetNextLatticeForwardDistance(0), 0.25f);
    // The result is the next point measured from the block's start, not the way left to it. A
    // point less than 0.0001 ahead counts as reached, so 0.24995 gives 0.5.
    EXPECT_FLOAT_EQ(Lattice::GetNextLatticeForwardDistance(0.24995f), 0.5f);
    Lattice::State state;
    // Not a real object, just an address that is not null. The test holds only while choosing a
    // slice does not read through it.
    state.Block = reinterpret_cast<LevelBlockBehaviour*>(1);
    state.BlockEndZ = 100;
    RunnerPathBlockZMovementSlice slice;
    // No boundary is known here (the block has no lane mesh), so the event competes with the block end and lattice.
    ASSERT_TRUE(
        Lattice::TryGetNextSlice(state, 0, 5, 3, false, 0, true, 0.25f - 0.00005f, Reason::JumpApex, true, slice));
    // The event is weighed before the lattice, so being a mere 0.00005 nearer is enough here.
    EXPECT_EQ(slice.Reason, Reason::JumpApex);
    ASSERT_TRUE(Lattice::TryGetNextSlice(state, 0, 5, 3, true, 0.2f, true, 0.19995f, Reason::JumpApex, true, slice));
    // The lane change is weighed before the event, and a later candidate must be nearer by more
    // than 0.0001 to replace it: 0.19995 against 0.2 is not, 0.199 is.
    EXPECT_EQ(slice.Reason, Reason::LaneChangeComplete) << "an event within 0.0001 does not win";
    ASSERT_TRUE(Lattice::TryGetNextSlice(state, 0, 5, 3, true, 0.2f, true, 0.199f, Reason::JumpApex, true, slice));
    EXPECT_EQ(slice.Reason, Reason::JumpApex);
    EXPECT_EQ(Lattice::FormatReason(Reason::DuckCooldownEnd), "duckCooldownEnd");
}

} // namespace
} // namespace Korvalen::Brisklane
