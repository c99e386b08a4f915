/*
 * Drives the character's path movement along a straight synthetic road and compares jumps, falls,
 * lane changes, move acceptance and wobbles with values worked out by hand. StraightRunner
 * supplies the road and opens up the state the tests need; Start puts it back at the origin in
 * lane 1, and the tests then advance it with Move. Most checks are repeated with other frame
 * lengths or speeds, since the result should not depend on how time is cut. Game time is shared
 * between tests, so the fixture resets it on both sides.
 */
#include "data/run/GameTime.h"
#include "runner/kinematics/AbstractCharacterPathKinematics.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

constexpr float Frame = 1 / 60.0f;
constexpr float Lane = 1.25f;

/// A runner on three straight lanes along z, made of segments 10 long; lane 1 lies on x = 0.
class StraightRunner : public AbstractCharacterPathKinematics {
public:
    std::string_view Tag() const override { return "StraightRunner"; }

    using AbstractCharacterPathKinematics::MoveToNextIndexOnLane;
    void MoveToNextIndexOnLane(float stepDistance, Vector3 stretchAnchor, float maxDistance) override {
        // One step may cross several segments, so the loop goes on until the position is
        // maxDistance from the anchor or AdvanceAlong returns false, which leaves the runner in
        // the present segment.
        while (glm::distance(CurrentLanePosition, stretchAnchor) < maxDistance) {
            // The left edge of the lane, half a width from its middle: lane 1 gives -0.5 * 1.25 =
            // -0.625, so the lane spans -0.625 to 0.625 and its middle is x = 0.
            const float left = (static_cast<float>(_followedLane) - 1.5f) * LaneWidth;
            const float z = 10 * static_cast<float>(_segment);
            if (!AdvanceAlong(
                    {{left, 0, z}, {left + LaneWidth, 0, z}, {left, 0, z + 10}, {left + LaneWidth, 0, z + 10}},
                    stepDistance))
                return;
            ++_segment;
        }
    }

    void UpdateChangeLaneMesh() override {
        // The segments are built from this copy, not from CurrentLane, so setting CurrentLane
        // alone does not move the path. The copy is taken before the base call so that whatever
        // the base does there already sees the new lane.
        _followedLane = CurrentLane;
        AbstractCharacterPathKinematics::UpdateChangeLaneMesh();
    }

    void Start(float speed) {
        // The order matters: the lane and its width are set after the reset, and before the mesh
        // update that copies CurrentLane into the followed lane.
        Reset({0, 0, 0}, IntroType::None, JumpMode::Normal);
        LaneWidth = Lane;
        CurrentLane = 1;
        CurrentSpeed = speed;
        UpdateChangeLaneMesh();
        // A reset leaves a lane change in progress to end in the next step.
        Move(0);
    }

    void ChangeLanes(bool left, int lanes = 1) { StartLaneChange(left, lanes); }
    // Moves the start of the duck into the past instead of letting game time run.
    void DuckedSecondsAgo(float seconds) { DuckStartTime = GameTime::Time() - seconds; }
    float Progress() const { return LaneOffsetProgress; }
    float HighestInLastJump() const { return LastJumpHeight; }
    // True in the frame that ends the wobble, which lets a test count the endings.
    bool Wobble(float deltaTime, float timeout) { return AdvanceWobble(deltaTime, timeout); }

private:
    int _followedLane = 1;
    int _segment = 0;
};

class PathKinematicsTest : public EngineTest {
protected:
    PathKinematicsTest() {
        GameTime::Reset();
        Runner = Engine::SceneObject::Create("Runner")->AddComponent<StraightRunner>();
        Runner->Start(10);
    }

    ~PathKinematicsTest() override { GameTime::Reset(); }

    /// Frames until the jump ends; the time it took, and the highest point.
    std::pair<float, float> JumpThrough(const std::vector<float>& frames) {
        float time = 0, highest = 0;
        for (int frame = 0; Runner->IsInAJump(); ++frame) {
            // The frame lengths repeat in turn, so a list of four gives an uneven rhythm for the
            // whole jump.
            const float deltaTime = frames[frame % frames.size()];
            Runner->Move(deltaTime);
            time += deltaTime;
            highest = std::max(highest, Runner->JumpPosition);
            // Keeps a jump that never lands from hanging the test. The time returned is then above
            // 10, which fails the callers' limits.
            if (time > 10) break;
        }
        return {time, highest};
    }

    Ref<StraightRunner> Runner;
};

// A jump of height h that peaks after t needs gravity -2h / t² and a starting speed of 2h / t. For
// 2 and 0.5 that is -16 and 8, and the landing comes after 1 second.
TEST_F(PathKinematicsTest, AJumpPeaksAtItsHeightAndTimeAndLandsAfterTwiceTheTime) {
    const struct {
        float Height, Time;
        std::vector<float> Frames;
    } cases[] = {
        {2, 0.5f, {Frame}},    {2, 0.5f, {1 / 30.0f}}, {2, 0.5f, {0.004f, 0.03f, Frame, 0.011f}},
        {3.5f, 0.6f, {Frame}}, {1, 0.25f, {Frame}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Height << " at " << test.Time << ", " << test.Frames.size());
        // Height and time are set before Start, so that the gravity and starting speed checked
        // below are the ones derived from them.
        Runner->JumpHeight = test.Height;
        Runner->JumpTime = test.Time;
        Runner->Start(10);
        EXPECT_NEAR(Runner->Gravity, -2 * test.Height / (test.Time * test.Time), 0.001f);
        EXPECT_NEAR(Runner->InitialJumpSpeed, 2 * test.Height / test.Time, 0.001f);

        Runner->Jump(Runner->InitialJumpSpeed, false, true);
        ASSERT_TRUE(Runner->TryGetJumpOffsetLandingTime());
        EXPECT_NEAR(*Runner->TryGetJumpOffsetLandingTime(), 2 * test.Time, 0.001f);

        const auto [landedAfter, highest] = JumpThrough(test.Frames);
        const float longestFrame = *std::ranges::max_element(test.Frames);
        // A frame seldom ends exactly at the apex. With frames of 1/30 the nearest one is at most
        // 1/60 second away, where the height is 8 / 3600, about 0.002, too low; the tolerance
        // covers that.
        EXPECT_NEAR(highest, test.Height, 0.01f);
        EXPECT_NEAR(Runner->HighestInLastJump(), test.Height, 0.01f);
        EXPECT_GE(landedAfter, 2 * test.Time - 0.0001f);
        // The landing is noticed at the end of a frame, so it can come up to one frame late: with
        // frames of 1/30 between 1 and about 1.033 seconds.
        EXPECT_LT(landedAfter, 2 * test.Time + longestFrame + 0.0001f);
        EXPECT_EQ(Runner->JumpPosition, 0);
        EXPECT_EQ(Runner->JumpSpeed, 0);
    }
}

TEST_F(PathKinematicsTest, AJumpStartsFromTheObjectUnderTheRunnerUnlessToldToStartFromTheRoad) {
    // The height of what is under the runner. With the last argument of Jump false the jump begins
    // at this 1.5, with true it begins at 0.
    Runner->ObstacleHeightAdjustment = {0, 1.5f, 0};
    Runner->Jump(8, false, false);
    EXPECT_FLOAT_EQ(Runner->JumpPosition, 1.5f);
    EXPECT_TRUE(Runner->JumpedOfAnObstacle);
    EXPECT_EQ(Runner->JumpFromLaneIndex, 1);

    Runner->ResetJump();
    Runner->Jump(8, false, true);
    EXPECT_FLOAT_EQ(Runner->JumpPosition, 0);

    Runner->ResetJump();
    // In jetpack mode a jump is ignored altogether: no jump begins and the speed stays 0.
    Runner->CurrentJumpMode = JumpMode::Jetpack;
    Runner->Jump(8, false, true);
    EXPECT_FALSE(Runner->IsInAJump());
    EXPECT_EQ(Runner->JumpSpeed, 0);
}

// The slam takes the lower of the present speed and -SlamDownSpeed. A rise at 8 or a fall at -3
// becomes -5, while a fall at -9 is already faster and is kept.
TEST_F(PathKinematicsTest, ASlamDownFallsAtLeastAtItsSpeedAndLandsSooner) {
    const struct {
        float SpeedBefore, SpeedAfter;
    } cases[] = {{8, -5}, {0.5f, -5}, {-3, -5}, {-9, -9}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.SpeedBefore);
        Runner->SlamDownSpeed = 5;
        Runner->Jump(8, false, true);
        // Height and speed are set by hand after the jump has begun, so each case starts from the
        // same point and differs in speed alone.
        Runner->JumpPosition = 1;
        Runner->JumpSpeed = test.SpeedBefore;
        Runner->SlamDown();
        EXPECT_FLOAT_EQ(Runner->JumpSpeed, test.SpeedAfter);
        EXPECT_TRUE(Runner->IsInAJump());
        JumpThrough({Frame});
        EXPECT_FALSE(Runner->IsInAJump());
    }

    // Slammed at the apex of a normal jump, the runner is down in well under the half of the jump that is left.
    Runner->SlamDownSpeed = 14;
    Runner->Jump(Runner->InitialJumpSpeed, false, true);
    // Thirty frames of 1/60 are half a second.
    for (int frame = 0; frame < 30; ++frame) Runner->Move(Frame);
    Runner->SlamDown();
    EXPECT_LT(JumpThrough({Frame}).first, 0.25f);
}

// Solves height + speed * t + gravity * t² / 2 = 0 for a t ahead. From the road at speed 8 and
// gravity -16 the roots are 0 and 1, and 0 is the take-off, so 1 is the answer. From 1.5 it is (8
// + √112) / 16 = 1.1614. There is no landing on the road without upward speed, nor without gravity
// unless the runner is falling.
TEST_F(PathKinematicsTest, TheLandingTimeIsTheFirstRootAhead) {
    const struct {
        float Height, Speed, Gravity;
        std::optional<float> Landing;
    } cases[] = {
        {0, 0, -16, std::nullopt}, {0, -1, -16, std::nullopt}, {0, 8, -16, 1},          {2, 0, -16, 0.5f},
        {1.5f, 8, -16, 1.1614f},   {1, -2, 0, 0.5f},           {1, 0, 0, std::nullopt}, {1, 3, 0, std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Height << ", " << test.Speed << ", " << test.Gravity);
        Runner->JumpPosition = test.Height;
        Runner->JumpSpeed = test.Speed;
        Runner->Gravity = test.Gravity;
        const auto landing = Runner->TryGetJumpOffsetLandingTime();
        // Must be an assertion that stops the test, since the next line reads the expected value
        // whenever a landing was found.
        ASSERT_EQ(landing.has_value(), test.Landing.has_value());
        if (landing) EXPECT_NEAR(*landing, *test.Landing, 0.0005f);
    }
}

// After one second at 20 the fall must be 10. Updating the speed first and then moving by it would
// give 12.5 in four steps of 0.25, so the height has to include the half-square term of each step.
TEST_F(PathKinematicsTest, AFreeFallIsExactWhateverTheFrames) {
    for (const float deltaTime : {Frame, 0.1f, 0.25f}) {
        SCOPED_TRACE(deltaTime);
        Runner->WorldSpacePosition.y = 20;
        // Despite its name this holds the speed gained so far: it starts at 0 and is -20 after one
        // second.
        Runner->GravityAcceleration = 0;
        // The half step of margin makes the number of steps certain although the sum of floats is
        // not exact: ten for 0.1 and four for 0.25.
        for (float time = 0; time < 1 - deltaTime / 2; time += deltaTime)
            Runner->ApplyRegularFreeFallGravity(deltaTime);
        EXPECT_NEAR(Runner->WorldSpacePosition.y, 10, 0.001f);
        EXPECT_NEAR(Runner->GravityAcceleration, -20, 0.001f);
    }
}

// A change is measured along the path, not in time: it is complete after 1 / LaneJumpSpeed, which
// is 1 unit for 1 and about 2.38 for 0.42, whether it crosses one lane or two.
TEST_F(PathKinematicsTest, ALaneChangeTakesTheSamePathDistanceAtEverySpeedAndEndsInTheMiddleOfTheLane) {
    const struct {
        bool Left;
        int Lanes;
        float LaneJumpSpeed, Speed;
    } cases[] = {
        {true, 1, 1, 10}, {false, 1, 1, 25}, {true, 1, 0.42f, 10}, {false, 1, 0.42f, 30}, {true, 2, 0.42f, 15},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Left << " " << test.Lanes << " " << test.LaneJumpSpeed << " "
                                        << test.Speed);
        Runner->LaneJumpSpeed = test.LaneJumpSpeed;
        Runner->Start(test.Speed);
        // A change over two lanes needs room, so it begins in the outermost lane on the other
        // side. The mesh update after it makes the path follow that lane.
        if (test.Lanes == 2) Runner->CurrentLane = test.Left ? 2 : 0;
        Runner->UpdateChangeLaneMesh();
        const int from = Runner->CurrentLane;
        const float fromX = (static_cast<float>(from) - 1) * Lane;
        const float toX = fromX + (test.Left ? -Lane : Lane) * static_cast<float>(test.Lanes);
        // A step without time places the runner in the middle of the starting lane before anything
        // is measured.
        Runner->Move(0);
        EXPECT_NEAR(Runner->WorldSpacePosition.x, fromX, 0.0001f);

        int ended = 0;
        Runner->OnLaneChangeEnd.Add(Runner.Get(), [&] { ++ended; });
        Runner->ChangeLanes(test.Left, test.Lanes);
        EXPECT_EQ(Runner->CurrentLane, from + (test.Left ? -test.Lanes : test.Lanes));
        ASSERT_EQ(Runner->TryGetLaneChangeCompletionPathDistance(), 1 / test.LaneJumpSpeed);

        float previousX = fromX;
        const float startZ = Runner->WorldSpacePosition.z;
        // The limit on z ends the loop should the change never complete.
        while (Runner->ChangingLane && Runner->WorldSpacePosition.z < 100) {
            Runner->Move(Frame);
            const float x = Runner->WorldSpacePosition.x;
            // The runner may not swing back on the way; the small margin allows for float error.
            EXPECT_TRUE(test.Left ? x <= previousX + 0.0001f : x >= previousX - 0.0001f) << x;
            previousX = x;
        }
        const float pathDistance = Runner->WorldSpacePosition.z - startZ;
        EXPECT_GE(pathDistance, 1 / test.LaneJumpSpeed - 0.0001f);
        // The change ends with a frame, so the distance may exceed the exact one by less than a
        // frame's travel: at speed 30 that is 0.5.
        EXPECT_LT(pathDistance, 1 / test.LaneJumpSpeed + test.Speed * Frame);
        EXPECT_NEAR(Runner->WorldSpacePosition.x, toX, 0.0001f);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(Runner->NumberOfChangingLanes, 1);

        // Half a second more of travel shows that the runner stays in the middle once the change
        // is over.
        for (int frame = 0; frame < 30; ++frame) Runner->Move(Frame);
        EXPECT_NEAR(Runner->WorldSpacePosition.x, toX, 0.0001f);
        // The handler refers to a counter that lives for one case only, so it must be gone before
        // the next case changes lanes.
        Runner->OnLaneChangeEnd.RemoveAll(Runner.Get());
    }
}

TEST_F(PathKinematicsTest, AReversedLaneChangeResumesFromWhereItWasAndGoesBack) {
    Runner->LaneJumpSpeed = 1;
    Runner->Start(6);
    Runner->ChangeLanes(true);
    // Three frames at speed 6 are 0.3 units, and with LaneJumpSpeed 1 a change takes 1 unit, hence
    // 30 %.
    for (int frame = 0; frame < 3; ++frame) Runner->Move(Frame);
    // A frame that stands still, so that the progress before it and after it are the same: 30 %.
    Runner->Move(0);
    ASSERT_NEAR(Runner->Progress(), 0.3f, 0.0001f);
    const float x = Runner->WorldSpacePosition.x;
    ASSERT_NEAR(x, -0.3f * Lane, 0.0001f);

    Runner->ReverseChangeLane();
    Runner->Move(0);
    EXPECT_EQ(Runner->CurrentLane, 1);
    EXPECT_FALSE(Runner->JumpingLeft);
    // Seen from the other lane the runner has already done 70 % of the way. Keeping 0.3 would make
    // it leap sideways at the reversal.
    EXPECT_NEAR(Runner->Progress(), 0.7f, 0.0001f);
    EXPECT_NEAR(Runner->WorldSpacePosition.x, x, 0.0001f);

    int frames = 0;
    while (Runner->ChangingLane && frames < 100) {
        Runner->Move(Frame);
        ++frames;
    }
    // The 0.3 units left take three frames of 0.1; rounding may need a fourth.
    EXPECT_GE(frames, 3);
    EXPECT_LE(frames, 4);
    EXPECT_NEAR(Runner->WorldSpacePosition.x, 0, 0.0001f);
}

TEST_F(PathKinematicsTest, AMoveThatCannotStartNowIsTakenOnlyWhenItMayWait) {
    using enum MoveActions;
    enum class Doing { Nothing, Jumping, JumpingAfterALeftSwipe, ChangingLane, JustDucked, DuckedAWhileAgo };
    const struct {
        Doing State;
        // One place for each of left, right, jump and down, in that order, with a dot where the
        // move is refused. In the air another jump is refused, and so is a second swipe to the
        // side of the last one.
        std::string Accepted;
    } cases[] = {
        {Doing::Nothing, "LRJD"},      {Doing::Jumping, "LR.D"},    {Doing::JumpingAfterALeftSwipe, ".R.D"},
        {Doing::ChangingLane, "...."}, {Doing::JustDucked, "...."}, {Doing::DuckedAWhileAgo, "LRJD"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.State));
        Runner->Start(10);
        switch (test.State) {
        case Doing::Nothing: break;
        case Doing::JumpingAfterALeftSwipe: Runner->PreviousAcceptedAirSwipeMoveAction = Left; [[fallthrough]];
        case Doing::Jumping: Runner->Jump(8, false, true); break;
        case Doing::ChangingLane: Runner->ChangeLanes(false); break;
        // Ducking blocks every move for a while: at 0.2 seconds it still does, at 0.31 it no
        // longer does.
        case Doing::JustDucked: Runner->DuckedSecondsAgo(0.2f); break;
        case Doing::DuckedAWhileAgo: Runner->DuckedSecondsAgo(0.31f); break;
        }

        std::string accepted;
        for (const MoveActions move : {Left, Right, Jump, Down}) {
            accepted +=
                Runner->CanAcceptMoveAction(move, false) ? Engine::EnumName(move).substr(0, 1) : std::string(".");
            // A move that may wait is accepted in every one of these states.
            EXPECT_TRUE(Runner->CanAcceptMoveAction(move, true)) << Engine::EnumName(move);
        }
        EXPECT_EQ(accepted, test.Accepted);

        Runner->MoveQueue.Clear();
        Runner->QueueMoveAction(Jump, false);
        Runner->QueueMoveAction(Down, true);
        // Down may wait and is always queued, so the count shows whether the jump was taken: 2
        // with it, 1 without.
        EXPECT_EQ(Runner->MoveQueue.Count(), test.Accepted[2] == 'J' ? 2 : 1);
    }
}

TEST_F(PathKinematicsTest, AWobbleEndsOnceAfterItsTimeout) {
    for (const float timeout : {5.0f, 4.0f}) {
        SCOPED_TRACE(timeout);
        Runner->ResetWobble();
        Runner->IsInWobble = true;
        int ended = 0, frames = 0;
        // Ten seconds, at least twice the timeout, so an ending that was reported again would show
        // in the sum.
        for (; frames < 600; ++frames) ended += Runner->Wobble(Frame, timeout);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(Runner->IsInWobble);

        Runner->ResetWobble();
        Runner->IsInWobble = true;
        // The same wobble again, this time stopping at its end to measure how long it lasted.
        for (frames = 0; Runner->IsInWobble; ++frames) Runner->Wobble(Frame, timeout);
        EXPECT_NEAR(static_cast<float>(frames) * Frame, timeout, 1.5f * Frame);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
