/*
 * Drives small runners along straight lanes and checks that what happens does not depend on how
 * time is cut into frames. Frame hands its time to the lattice, which calls back to move by one
 * slice, to ask about a bucket boundary, to carry out what was selected and to report the finished
 * slice; the runner records these calls. Tests compare the records of runs with different frames,
 * or ask the kinematics directly about coming events, arcs and landings. Such questions need the
 * deterministic mode, switched on by a scope or a setter.
 */
#include "data/run/GameTime.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "runner/world/blocks/LaneMesh.h"
#include "runner/world/blocks/LevelBlockBehaviour.h"
#include "support/EngineTest.h"

#include <stdexcept>

namespace Korvalen::Brisklane {
namespace {

using Reason = RunnerPathBlockZMovementSliceReason;

/// One straight lane along z. At the boundary of bucket 1 it changes lanes, of bucket 2 it ducks and starts to wobble.
class SlicedRunner : public AbstractCharacterPathKinematics, public IRunnerPathProgressBoundaryHandler {
public:
    // The defaulted comparison is exact, floats included, so two runs match only if each slice
    // ends on the same bits. The braces that fill it in the slice-end callback depend on this
    // member order.
    struct Slice {
        Reason Why;
        float Z, LaneProgress, Height;
        bool ChangingLane, Ducking, Wobbling;
        bool operator==(const Slice&) const = default;
    };

    std::string_view Tag() const override { return "SlicedRunner"; }

    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    // The lane is straight, so a step is simply added to z, and the target follows the position.
    void MoveToNextIndexOnLane(float stepDistance, Vector3, float) override {
        CurrentLanePosition.z += stepDistance;
        TargetLanePosition = CurrentLanePosition;
    }

    bool IsProgressBoundarySteppingEnabled() const override { return true; }
    LevelBlockBehaviour* ActiveLevelBlockBehaviour() const override { return Block; }
    // Four buckets on a block 40 long are 10 units each: bucket 1 starts at z 10 and bucket 2 at z
    // 20.
    int ProgressBucketCount() const override { return 4; }
    int LastProcessedProgressBucket() const override { return Last; }
    void SetLastProcessedProgressBucket(int bucket) override { Last = bucket; }
    bool CanEvaluateProgressBoundary() override { return true; }
    // Notes where the runner stood and which slice time was in force. Buckets 1 and 2 are selected
    // because Execute has something to do there; true is returned for the others as well.
    bool TryEvaluateProgressBoundary(int bucket, bool& selected) override {
        Boundaries.emplace_back(bucket, WorldSpacePosition.z);
        SliceTimeAtBoundaries.push_back(CurrentMovementSliceDeltaTime());
        selected = bucket == 1 || bucket == 2;
        return true;
    }

    // Goes by Last, so the bucket has to be stored before this runs. Tests without a lattice set
    // Last themselves and call it directly.
    void Execute() {
        if (Last == 1 && JumpsInstead) Jump(InitialJumpSpeed, false, true);
        if (Last == 1 && !JumpsInstead) StartLaneChange(false, 1);
        if (Last == 2) {
            StartDeterministicDuck();
            IsInWobble = true;
            // The time counts up towards WobbleTimeout, so zero is the start of a full wobble.
            WobbleTime = 0;
        }
    }

    // Two scopes are nested here. The outer one turns the deterministic mode on; the inner one
    // sets the slice time to zero, so code that runs between slices sees no time pass. The
    // lattice's result is carried out through the captured variable.
    bool Frame(float deltaTime) {
        bool result = false;
        RunWithRunnerPathDeterministicKinematics([&] {
            RunWithMovementSliceDeltaTime(0, [&] {
                result = RunDeterministicBlockZMovementLattice(
                    *this, deltaTime,
                    [this](float sliceDeltaTime) {
                        // The difference is zero when the time in force during the slice is the
                        // time handed to the callback; a test checks this for each slice.
                        SliceTimes.push_back(CurrentMovementSliceDeltaTime() - sliceDeltaTime);
                        Move(sliceDeltaTime);
                    },
                    [this] { Execute(); }, true);
            });
        });
        return result;
    }

    void SetWobbleTime(float time) { WobbleTime = time; }
    void ResetLattice() { ResetDeterministicBlockZMovementLattice(); }
    void ApplyFall() { ApplyRunnerPathFreeFallGravity(0); }

    void OnDeterministicKinematicEvent(std::string_view name) override {
        // The name arrives as a view, so a copy is stored that outlives the call.
        Events.emplace_back(std::string(name), WorldSpacePosition.z);
    }
    void OnDeterministicBlockZMovementLatticeSliceEnd(const MovementSliceRecord& record) override {
        // Travel left in the frame goes on past the block's end; the next block's stepping is another matter.
        if (record.WorldZAfter > 40 + 0.001f) return;
        Slices.push_back(
            {record.Reason, record.WorldZAfter, LaneOffsetProgress, JumpPosition, ChangingLane, IsDucking, IsInWobble});
    }

    // Not owned: the fixture holds the block, and a test sets this before the first frame.
    LevelBlockBehaviour* Block = nullptr;
    // Swaps the lane change at bucket 1 for a jump.
    bool JumpsInstead = false;
    // Below the first bucket, so bucket 0 still counts as ahead and its boundary is reported too.
    int Last = -1;
    std::vector<std::pair<int, float>> Boundaries;
    std::vector<std::pair<std::string, float>> Events;
    std::vector<Slice> Slices;
    std::vector<float> SliceTimes, SliceTimeAtBoundaries;
};

class DeterministicSlicingTest : public EngineTest {
protected:
    DeterministicSlicingTest() {
        // The clock is global. It is reset here and again in the destructor, so no test starts
        // from another's time.
        GameTime::Reset();
        Block = Engine::SceneObject::Create("Block")->AddComponent<LevelBlockBehaviour>();
        const auto lane = Engine::SceneObject::Create("Lane")->AddComponent<LaneMesh>();
        lane->LaneMeshData.StartPosition = {0, 0, 0};
        lane->LaneMeshData.EndPosition = {0, 0, 40};
        Block->LaneMeshes.Add(lane);
    }
    ~DeterministicSlicingTest() override { GameTime::Reset(); }

    Ref<SlicedRunner> NewRunner() {
        auto runner = Engine::SceneObject::Create("Runner")->AddComponent<SlicedRunner>();
        runner->Reset({0, 0, 0}, IntroType::None, JumpMode::Normal);
        runner->Block = Block.Get();
        // The speed of 10 turns times into handy distances: a duck of 0.3 s lasts 3 units and a
        // wobble of 0.45 s lasts 4.5. These values are set after Reset, so it cannot overwrite
        // them.
        runner->CurrentSpeed = 10;
        runner->DuckTimeout = 0.3f;
        runner->WobbleTimeout = 0.45f;
        return runner;
    }

    /// Through the whole block in frames of these lengths, in turn.
    Ref<SlicedRunner> Run(const std::vector<float>& frames) {
        auto runner = NewRunner();
        // Stops within 0.001 of the end, since rounding may leave the runner just short of 40. The
        // limit of 10000 frames ends the run of a runner that no longer moves, so that the test
        // fails instead of hanging.
        for (int frame = 0; runner->WorldSpacePosition.z < 40 - 0.001f && frame < 10000; ++frame)
            runner->Frame(frames[frame % frames.size()]);
        return runner;
    }

    Ref<LevelBlockBehaviour> Block;
};

TEST_F(DeterministicSlicingTest, AnyCutOfTheTravelMeetsTheSameSlicesBoundariesAndEvents) {
    const auto reference = Run({1 / 60.0f});
    // The size is asserted first, as the next line reads an element. Boundary 1 lies at 10, a
    // quarter of the block.
    ASSERT_EQ(reference->Boundaries.size(), 4u);
    EXPECT_NEAR(reference->Boundaries[1].second, 10, 1e-4f);
    const auto count = [&](Reason why) {
        // The last argument is a projection: the reason is taken out of each slice and compared
        // with the one sought.
        return std::ranges::count(reference->Slices, why, &SlicedRunner::Slice::Why);
    };
    EXPECT_EQ(count(Reason::LaneChangeComplete), 1);
    EXPECT_EQ(count(Reason::DuckEnd), 1);
    EXPECT_EQ(count(Reason::WobbleEnd), 1);

    // Ducking at 20 with a timeout of 0.3 at a speed of 10 ends, and cools down, 3 units on; the wobble 4.5 on.
    ASSERT_EQ(reference->Events.size(), 4u);
    EXPECT_EQ(reference->Events[0].first, "duckStart");
    EXPECT_EQ(reference->Events[1].first, "duckEnd");
    EXPECT_NEAR(reference->Events[1].second, 23, 1e-4f);
    EXPECT_EQ(reference->Events[2].first, "duckCooldownEnd");
    EXPECT_NEAR(reference->Events[2].second, 23, 1e-4f);
    EXPECT_EQ(reference->Events[3].first, "wobbleEnd");
    EXPECT_NEAR(reference->Events[3].second, 24.5f, 1e-4f);

    // At a speed of 10, frames of 1/7 s travel about 1.43 units, and one of 5 s would travel 50,
    // more than the whole block. The third set mixes steps of 0.04, 0.31 and about 0.17 units.
    for (const auto& frames : std::vector<std::vector<float>>{{1 / 7.0f}, {5.0f}, {0.004f, 0.031f, 1 / 60.0f}}) {
        SCOPED_TRACE(frames.front());
        const auto trace = Run(frames);
        // Compared for equality, not nearness: a place that comes out differently in its last bit
        // already fails.
        EXPECT_EQ(trace->Boundaries, reference->Boundaries);
        EXPECT_EQ(trace->Events, reference->Events);
        // Asserted, so that the loop does not read past the end of the reference.
        ASSERT_EQ(trace->Slices.size(), reference->Slices.size());
        for (size_t i = 0; i < trace->Slices.size(); ++i) EXPECT_EQ(trace->Slices[i], reference->Slices[i]) << i;
    }
}

TEST_F(DeterministicSlicingTest, TheSliceDeltaTimeIsTheSlicesWhileItMovesZeroBetweenAndTheClocksOutside) {
    const auto runner = Run({1 / 30.0f});
    ASSERT_FALSE(runner->SliceTimes.empty());
    // Exact zero is right here, because the scope has to hold the very value that the slice
    // received.
    for (const float difference : runner->SliceTimes) EXPECT_EQ(difference, 0);
    for (const float time : runner->SliceTimeAtBoundaries) EXPECT_EQ(time, 0);
    // All scopes are closed by now, so the answer is the game clock's own.
    EXPECT_EQ(runner->CurrentMovementSliceDeltaTime(), GameTime::DeltaTime());

    // A scope is left as it was entered, also by an exception.
    runner->RunWithMovementSliceDeltaTime(0.5f, [&] {
        // The slice sets 0.1 and is then left by the exception; the check after it expects the
        // outer 0.5 back. Without that, a failed slice would leave its time to all later code.
        EXPECT_THROW(runner->RunMovementSlice(0.1f, [](float) { throw std::runtime_error("slice"); }),
                     std::runtime_error);
        EXPECT_EQ(runner->CurrentMovementSliceDeltaTime(), 0.5f);
    });
    // A negative time is taken as zero.
    runner->RunWithMovementSliceDeltaTime(-3, [&] { EXPECT_EQ(runner->CurrentMovementSliceDeltaTime(), 0); });
}

TEST_F(DeterministicSlicingTest, NearTiesGoToTheEarlierEventAndEventsJustAheadCutNoSlice) {
    const auto runner = NewRunner();
    runner->SetRunnerPathDeterministicKinematicsEnabled(true);
    float distance = 0;
    Reason why{};
    // Nothing is under way yet, so there is no event to find and the answer is false.
    EXPECT_FALSE(runner->TryGetDeterministicKinematicEventPathDistance(Block.Get(), distance, why));

    // A wobble that ends 0.00005 s before the duck: 0.0005 units sooner at a speed of 10, more than the tolerance.
    runner->Last = 2;
    runner->Execute();
    // The time left is WobbleTimeout minus this value, thus 0.3 - 0.00005 s. That puts the
    // wobble's end at 2.9995 units and the duck's at 3.
    runner->SetWobbleTime(runner->WobbleTimeout - runner->DuckTimeout + 0.00005f);
    ASSERT_TRUE(runner->TryGetDeterministicKinematicEventPathDistance(Block.Get(), distance, why));
    EXPECT_EQ(why, Reason::WobbleEnd);
    // Within 0.0001 units of each other, the duck's end names the slice.
    runner->SetWobbleTime(runner->WobbleTimeout - runner->DuckTimeout + 0.000005f);
    ASSERT_TRUE(runner->TryGetDeterministicKinematicEventPathDistance(Block.Get(), distance, why));
    EXPECT_EQ(why, Reason::DuckEnd);
    // Both ends lie about 3 units ahead, 0.3 s at a speed of 10.
    EXPECT_NEAR(distance, 3, 1e-4f);

    // A wobble with 0.000005 s left, 0.00005 units, is no event of its own.
    runner->ResetLattice();
    runner->SetWobbleTime(runner->WobbleTimeout - 0.000005f);
    EXPECT_FALSE(runner->TryGetDeterministicKinematicEventPathDistance(Block.Get(), distance, why));

    // A standing runner reaches no event, however much time is left: here a full wobble of 0.45 s.
    runner->CurrentSpeed = 0;
    runner->SetWobbleTime(0);
    EXPECT_FALSE(runner->TryGetDeterministicKinematicEventPathDistance(Block.Get(), distance, why));
}

TEST_F(DeterministicSlicingTest, ADuckIsRefusedUntilItsCooldownEndsAndGameOverStopsEverything) {
    const auto runner = NewRunner();
    runner->SetRunnerPathDeterministicKinematicsEnabled(true);
    runner->Last = 2;
    runner->Execute();
    // Refused at once, while the duck has only just begun.
    EXPECT_FALSE(runner->CanDuck());
    runner->AdvanceDeterministicKinematicTimers(0.2f);
    EXPECT_TRUE(runner->IsDucking);
    EXPECT_FALSE(runner->CanDuck());
    // 0.2 and 0.1 make the full 0.3 s. The duck and its cooldown end together, so a new duck is
    // allowed in the same step, while the wobble still has 0.15 s to go.
    runner->AdvanceDeterministicKinematicTimers(0.1f);
    EXPECT_FALSE(runner->IsDucking);
    EXPECT_TRUE(runner->CanDuck());
    EXPECT_TRUE(runner->IsInWobble);
    runner->AdvanceDeterministicKinematicTimers(0.15f);
    EXPECT_FALSE(runner->IsInWobble);

    // Starts a fresh duck and wobble, so that the game over has something to stop.
    runner->Execute();
    runner->GameOver = true;
    const float z = runner->WorldSpacePosition.z;
    // A second at speed 10 would be 10 units of travel, but the frame reports true and leaves the
    // runner in place.
    EXPECT_TRUE(runner->Frame(1));
    EXPECT_EQ(runner->WorldSpacePosition.z, z);
    EXPECT_TRUE(runner->CanDuck());
    // The pending duck is dropped and not merely paused.
    EXPECT_EQ(runner->DeterministicDuckRemaining(), 0);
}

/// Flat ground, found from anywhere above it; it jumps where the other changes lanes.
class GroundedRunner : public SlicedRunner {
public:
    using AbstractCharacterPathKinematics::TryGetRunnerPathGroundProbe;
    // Answers for any z and whatever the runner's height, so a test steers landings with two
    // numbers. Holes keep the ground's height and differ by the flag alone; true means that the
    // ground was found.
    bool TryGetRunnerPathGroundProbe(float worldZ, float& groundY, bool& groundIsHole) override {
        groundY = GroundY;
        groundIsHole = worldZ >= HoleFrom;
        return true;
    }

    GroundedRunner() { JumpsInstead = true; }

    float GroundY = 0;
    // Far beyond the block's 40 units, so there is no hole unless a test moves this.
    float HoleFrom = 1000;
};

TEST_F(DeterministicSlicingTest, AJumpArcPassesTheSameHeightsAtTheSamePlacesAndLandsWhereItSaysWhateverTheFrames) {
    // Returns the runner with its records and the landing that was foretold in the air.
    const auto run = [&](const std::vector<float>& frames) {
        const auto runner = Engine::SceneObject::Create("Runner")->AddComponent<GroundedRunner>();
        runner->Reset({0, 0, 0}, IntroType::None, JumpMode::Normal);
        runner->Block = Block.Get();
        runner->CurrentSpeed = 10;
        std::optional<float> predicted;
        for (int frame = 0; runner->WorldSpacePosition.z < 40 - 0.001f && frame < 10000; ++frame) {
            runner->Frame(frames[frame % frames.size()]);
            if (runner->IsInAJump() && !predicted) {
                // Asked once, after the first frame that ends in the jump. The answer is a
                // distance from the runner, so the lane position is added to make it a place that
                // runs can compare.
                predicted = runner->TryGetRunnerPathJumpLandingPathDistance();
                if (predicted) *predicted += runner->CurrentLanePosition.z;
            }
        }
        return std::tuple(runner, predicted);
    };
    const auto [reference, predicted] = run({1 / 60.0f});
    // The default jump from 10, 2 high and 0.5 s up at 10 units a second, lands once it is down to 0.25 above the
    // ground: its height is 8t - 8t^2.
    ASSERT_TRUE(predicted);
    // 8t - 8t^2 = 0.25 has its later root at t = (1 + sqrt(7/8)) / 2, about 0.968 s. At 10 units a
    // second from 10 that is z 19.68.
    EXPECT_NEAR(*predicted, 10 + 10 * (1 + std::sqrt(1 - 1 / 8.0f)) / 2, 0.25f / 4096 + 1e-4f);
    EXPECT_EQ(std::ranges::count(reference->Slices, Reason::JumpLand, &SlicedRunner::Slice::Why), 1);
    // The arc must be gone after the landing, or later heights would still follow it.
    EXPECT_FALSE(reference->IsDeterministicJumpArcActive());
    for (const auto& frames : std::vector<std::vector<float>>{{1 / 7.0f}, {5.0f}}) {
        const auto [trace, landing] = run(frames);
        ASSERT_EQ(trace->Slices.size(), reference->Slices.size());
        // Slice holds the jump's height, so this also compares the arc at each slice's end.
        for (size_t i = 0; i < trace->Slices.size(); ++i) EXPECT_EQ(trace->Slices[i], reference->Slices[i]) << i;
        EXPECT_EQ(landing, predicted);
    }
}

TEST_F(DeterministicSlicingTest, AJumpLandsWhereItWouldHaveWhenTheWorldMovesBackToTheOriginInTheAir) {
    // Moves the lane itself, as the block's place along z is given by its ends.
    const auto moveBlock = [&](float z) {
        LaneMeshData& lane = Block->LaneMeshes[0]->LaneMeshData;
        lane.StartPosition.z += z;
        lane.EndPosition.z += z;
    };
    // Where it lands and its heights on the way, measured from where the block started.
    const auto run = [&](bool shift) {
        const auto runner = Engine::SceneObject::Create("Runner")->AddComponent<GroundedRunner>();
        runner->Reset({0, 0, 0}, IntroType::None, JumpMode::Normal);
        runner->Block = Block.Get();
        runner->CurrentSpeed = 10;
        float shifted = 0;
        // Taking the shift away measures travel from where the block started: -87 after a shift of
        // -100 is 13.
        for (int frame = 0; runner->WorldSpacePosition.z - shifted < 40 - 0.001f && frame < 10000; ++frame) {
            runner->Frame(1 / 60.0f);
            // Shifts once, in the air and from z 13 on. The jump runs from 10 to about 19.7, so a
            // good part of the arc is still ahead.
            if (!shift || shifted != 0 || !runner->IsInAJump() || runner->WorldSpacePosition.z < 13) continue;
            const Vector3 offset{0, 0, -100};
            // Positions, lane and the z that the kinematics keep for the arc must all move by the
            // same amount before the next frame. One left behind would be 100 units away from the
            // rest.
            for (Vector3* position :
                 {&runner->CurrentLanePosition, &runner->TargetLanePosition, &runner->WorldSpacePosition,
                  &runner->PreviousWorldSpacePosition, &runner->GroundWorldSpacePosition})
                *position += offset;
            moveBlock(offset.z);
            runner->OffsetRunnerPathDeterministicZ(offset.z);
            shifted = offset.z;
        }
        std::vector<std::pair<float, float>> heights;
        std::optional<float> landing;
        for (const auto& slice : runner->Slices) {
            // Before the shift z is positive; after it, z lies between about -87 and -60. The sign
            // thus tells which slices need the 100 added back.
            const float z = slice.Z - (slice.Z < 0 ? shifted : 0);
            // A frame covers about 0.17 units, so the shift is done before 13.5, and all heights
            // compared from a shifted run come from after it.
            if (z > 13.5f && z < 30) heights.emplace_back(z, slice.Height);
            if (slice.Why == Reason::JumpLand) landing = z;
        }
        // The block belongs to the fixture and serves the next run too, so it goes back to its
        // place; without a shift this moves it by zero.
        moveBlock(-shifted);
        return std::tuple(landing, heights);
    };
    const auto [landing, heights] = run(false);
    const auto [shiftedLanding, shiftedHeights] = run(true);
    ASSERT_TRUE(landing);
    ASSERT_TRUE(shiftedLanding);
    // A tolerance instead of equality, because floats round differently once z has moved by 100.
    EXPECT_NEAR(*shiftedLanding, *landing, 1e-3f);
    // Both runs must cut the same number of slices in the window, or the pairs below would not
    // belong together.
    ASSERT_EQ(shiftedHeights.size(), heights.size());
    for (size_t i = 0; i < heights.size(); ++i) {
        EXPECT_NEAR(shiftedHeights[i].first, heights[i].first, 1e-3f) << i;
        EXPECT_NEAR(shiftedHeights[i].second, heights[i].second, 1e-3f) << i;
    }
}

TEST_F(DeterministicSlicingTest, ArcsPredictTheirHeightsAndTellTheRegimeOfTheJump) {
    const auto runner = Engine::SceneObject::Create("Runner")->AddComponent<GroundedRunner>();
    runner->Reset({0, 0, 0}, IntroType::None, JumpMode::Normal);
    runner->CurrentSpeed = 10;
    // The limit itself, 1.05 times the initial speed, is still normal; the first value tried above
    // it is boosted.
    EXPECT_EQ(runner->GetRunnerPathJumpRegime(runner->InitialJumpSpeed * 1.05f), RunnerPathJumpRegime::Normal);
    EXPECT_EQ(runner->GetRunnerPathJumpRegime(runner->InitialJumpSpeed * 1.0501f), RunnerPathJumpRegime::Boosted);

    runner->RunWithRunnerPathDeterministicKinematics(
        [&] { runner->Jump(runner->InitialJumpSpeed * 1.2f, false, true); });
    EXPECT_EQ(runner->RunnerPathActiveJumpRegime(), RunnerPathJumpRegime::Boosted);
    // The scope that launched the jump is closed, yet its arc stays active and can be asked about.
    EXPECT_TRUE(runner->IsDeterministicJumpArcActive());
    // No policy on the block and no bucket pending: the launch has no bucket.
    EXPECT_FALSE(runner->TryGetRunnerPathDeterministicJumpArcLaunchProgressBucket());

    float y = 0, v = 0;
    // The question is put as a distance: 5 units at a speed of 10 are the 0.5 s used below.
    ASSERT_TRUE(runner->TryGetRunnerPathPredictedWorldY(5, y, v));
    const float t = 0.5f, launch = runner->InitialJumpSpeed * 1.2f;
    // The height is launch * t + Gravity * t^2 / 2 with t taken out of the sum, and the speed is
    // its slope.
    EXPECT_NEAR(y, t * (launch + runner->Gravity * t / 2), 1e-4f);
    EXPECT_NEAR(v, launch + runner->Gravity * t, 1e-4f);

    // Ground 0.25 below a standing runner counts as a landing; a little more does not.
    runner->ResetJump();
    runner->GroundY = -0.25f;
    RunnerPathLandingPrediction prediction;
    // True says that a prediction could be made; whether it is a landing is in WillLand.
    ASSERT_TRUE(runner->TryGetRunnerPathLandingPrediction(0, prediction));
    EXPECT_TRUE(prediction.WillLand);
    runner->GroundY = -0.2501f;
    ASSERT_TRUE(runner->TryGetRunnerPathLandingPrediction(0, prediction));
    EXPECT_FALSE(prediction.WillLand);
    runner->GroundY = 0;
    // Puts the hole under the runner at z 0. The ground's height would do for a landing, so the
    // hole is what rules it out.
    runner->HoleFrom = -1;
    ASSERT_TRUE(runner->TryGetRunnerPathLandingPrediction(0, prediction));
    EXPECT_FALSE(prediction.WillLand);
    EXPECT_TRUE(prediction.GroundIsHole);

    // A fall from 5 follows its arc by distance: after 5 units at 10, 0.5 s, it has come down 2.5.
    runner->WorldSpacePosition.y = 5;
    runner->RunWithRunnerPathDeterministicKinematics([&] { runner->ApplyFall(); });
    EXPECT_TRUE(runner->IsDeterministicFallArcActive());
    ASSERT_TRUE(runner->TryGetRunnerPathPredictedWorldY(5, y, v));
    // A speed of 10 after 0.5 s means a pull of 20, which brings the runner down 20 * 0.25 / 2 =
    // 2.5 from 5.
    EXPECT_NEAR(y, 2.5f, 1e-4f);
    EXPECT_NEAR(v, -10, 1e-4f);
    // Turning the mode off ends the arc as well, so none is left over to steer ordinary movement.
    runner->SetRunnerPathDeterministicKinematicsEnabled(false);
    EXPECT_FALSE(runner->IsDeterministicFallArcActive());
}

TEST_F(DeterministicSlicingTest, AnArcEndsOnASupportOnAHoleOrInTheAirAtTheBlocksEnd) {
    using Kind = RunnerPathDeterministicVerticalArcOutcomeKind;
    const auto runner = Engine::SceneObject::Create("Runner")->AddComponent<GroundedRunner>();
    runner->Reset({0, 0, 0}, IntroType::None, JumpMode::Normal);
    runner->CurrentSpeed = 10;
    RunnerPathDeterministicVerticalArcOutcome outcome;
    // Without the deterministic mode there is no arc to follow; the outcome still gives the reason
    // for the refusal.
    EXPECT_FALSE(runner->TryGetRunnerPathDeterministicVerticalArcOutcome(Block.Get(), outcome, false));
    EXPECT_EQ(outcome.Reason, "notDeterministic");

    runner->RunWithRunnerPathDeterministicKinematics([&] { runner->Jump(runner->InitialJumpSpeed, false, true); });
    ASSERT_TRUE(runner->TryGetRunnerPathDeterministicVerticalArcOutcome(Block.Get(), outcome, false));
    EXPECT_EQ(outcome.Kind, Kind::ValidSupportLanding);
    EXPECT_EQ(outcome.Reason, "validSupportLanding");
    EXPECT_EQ(outcome.ArcType, RunnerPathDeterministicVerticalArcType::Jump);
    // Two ways to ask for the same landing have to agree, both measured from the runner.
    EXPECT_NEAR(outcome.PathDistance, *runner->TryGetRunnerPathJumpLandingPathDistance(), 0.25f / 4096 + 1e-4f);

    // The jump from 0 would land at about 9.7, which is now part of the hole.
    runner->HoleFrom = 5;
    // True again: contact with a hole is a definite outcome, and the kind tells it from a landing.
    ASSERT_TRUE(runner->TryGetRunnerPathDeterministicVerticalArcOutcome(Block.Get(), outcome, false));
    EXPECT_EQ(outcome.Kind, Kind::UnsafeContact);
    EXPECT_EQ(outcome.Reason, "holeContact");

    // Ground far below, out of the fallback's 64 units of reach.
    runner->HoleFrom = 1000;
    runner->GroundY = -1000;
    ASSERT_TRUE(runner->TryGetRunnerPathDeterministicVerticalArcOutcome(Block.Get(), outcome, false));
    EXPECT_EQ(outcome.Kind, Kind::BlockEndAirborne);
    EXPECT_EQ(outcome.PathDistance, 64);
}

/// Follows a lane cut into segments 2.5 long, as a lane mesh is.
class SegmentedRunner : public AbstractCharacterPathKinematics {
public:
    std::string_view Tag() const override { return "SegmentedRunner"; }

    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    // One step may cross several segments: the loop goes on as long as AdvanceAlong reports the
    // current one as finished.
    void MoveToNextIndexOnLane(float stepDistance, Vector3, float) override {
        while (AdvanceAlong(SegmentAt(Index), stepDistance)) ++Index;
    }

    static LaneSegment SegmentAt(int index) {
        // Segment 1, for example, runs from z 2.5 to 5. Its four corners are the two edges at the
        // start and the two at the end, 1.25 apart.
        const float start = index * 2.5f, end = start + 2.5f;
        return {{0, 0, start}, {1.25f, 0, start}, {0, 0, end}, {1.25f, 0, end}};
    }

    /// In the middle of the lane, that far along segment `index`.
    void StandAt(int index, float along) {
        Index = index;
        AdjacentVertexRelativePosition = along;
        LaneWidth = 1.25f;
        // Half of the lane's width of 1.25, the same x that the positions below get.
        LaneOffset = PreviousLaneOffset = 0.625f;
        CurrentLane = 2;
        // Index 0 with 1.0 along and index 1 with 0.0 along both give z 2.5: one place described
        // in two ways.
        CurrentLanePosition = TargetLanePosition = WorldSpacePosition = {0.625f, 0, 2.5f * (index + along)};
    }

    void StepLeft(float distance) {
        StartLaneChange(true, 1);
        // Turns the distance into the time that Move expects: 0.25 units at a speed of 13 take
        // about 0.019 s.
        RunWithRunnerPathDeterministicKinematics([&] { Move(distance / CurrentSpeed); });
    }

    int Index = 0;
};

// A runner on a segment's end stands where one on the next segment's start does; a lane change from there must take
// both equally far, or training meets two outcomes of one state.
TEST_F(DeterministicSlicingTest, ALaneChangeFromASegmentsEndGoesAsFarAsOneFromTheNextSegmentsStart) {
    // The first two pairs are the same place on either side of the joint; the third, in
    // mid-segment at z 1.25, serves as a comparison.
    for (const auto& [index, along] : {std::pair{0, 1.0f}, std::pair{1, 0.0f}, std::pair{0, 0.5f}}) {
        SCOPED_TRACE(index + along);
        auto runner = Engine::SceneObject::Create("Runner")->AddComponent<SegmentedRunner>();
        runner->Reset({0, 0, 0}, IntroType::None, JumpMode::Normal);
        runner->CurrentSpeed = 13;
        runner->StandAt(index, along);
        const float z = runner->WorldSpacePosition.z;
        runner->StepLeft(0.25f);
        EXPECT_NEAR(runner->WorldSpacePosition.z, z + 0.25f, 1e-4f);
        // The lane change is still under way, so the distance above was covered during it and not
        // after it.
        EXPECT_TRUE(runner->ChangingLane);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
