/*
 * Checks when the training trace follows an edge and how it words a lane change decision. The
 * context is static and shared by all the functions, so every test fills it through them and the
 * fixture resets the statics afterwards. A decision is held only once an edge has been begun, and
 * later ones replace it.
 */
#include "runner/kinematics/route/RunnerPathTrainingTraceContext.h"
#include "engine/core/Static.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

namespace Trace = RunnerPathTrainingTraceContext;

class TraceContextTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::ResetStatics(); }
};

TEST_F(TraceContextTest, NothingIsTracedUntilTheSwitchesAreOn) {
    EXPECT_FALSE(Trace::AnyTraceEnabled());
    EXPECT_FALSE(Trace::ShouldTraceEdge(0, 0));
    Trace::Current().TraceLane = 2;
    Trace::Current().KinematicsTraceEnabled = true;
    // The lane and the kinematics switch are not enough without TrainingTraceActive.
    EXPECT_FALSE(Trace::ShouldTraceEdge(3, 2)) << "without the master switch";
    Trace::Current().TrainingTraceActive = true;
    EXPECT_TRUE(Trace::ShouldTraceEdge(3, 2));
    // The second argument is compared with TraceLane, so lane 1 is left out.
    EXPECT_FALSE(Trace::ShouldTraceEdge(3, 1));
    Trace::Clear();
    EXPECT_FALSE(Trace::ShouldTraceEdge(3, 2));
}

TEST_F(TraceContextTest, ALaneChangeOnTheTracedEdgeIsHeldAndDescribed) {
    std::string text;
    Trace::SetActiveLaneChangeDecisionTrace({4, 0, 1, 2, 0, 0, 0, 0}, RunnerPathAction::Left, 3, {0b010, 0, 0}, true,
                                            false);
    EXPECT_FALSE(Trace::TryGetActiveLaneChangeSignatureDiagnostics(text)) << "no edge is traced";

    Trace::BeginEdge("", 4, 0, RunnerPathAction::Left);
    EXPECT_EQ(Trace::FormatActiveEdge(), "traceEdge block='' progressBucket=4 lane=0 action=Left");
    Trace::SetActiveLaneChangeDecisionTrace({4, 0, 1, 2, 0, 0, 0, 0}, RunnerPathAction::Left, 3, {0b010, 0, 0}, true,
                                            false);
    ASSERT_TRUE(Trace::TryGetActiveLaneChangeSignatureDiagnostics(text));
    // The masks have one bit for each lane. Lane 0 is 0x1, and its left neighbour, -1, is off the
    // road and gives 0x0, so the swept mask is 0x1. The blocking mask 0x2 is lane 1, which is not
    // swept, and so nothing is blocked.
    EXPECT_EQ(text, "laneChangePolicyState currentLane=0/3 targetLane=-1/3 timingPhase=1 timedObstacle=2 trigger=0 "
                    "signature=blocking=0x2 support=0x0 duck=0x0 currentMask=0x1 targetMask=0x0 sweptMask=0x1 "
                    "supportMask=0x0 currentBlocked=False targetBlocked=False sweptBlocked=False "
                    "currentDuckRequired=False targetDuckRequired=False sweptDuckRequired=False policyValid=True "
                    "runtimeEligible=False");
    EXPECT_FALSE(Trace::ActiveLaneChangeSweptLaneHasTimedObstacleHazard());

    // Right from lane 1 leads to lane 2, whose bit 0b100 is set in the blocking mask, so the sweep
    // meets the obstacle.
    Trace::SetActiveLaneChangeDecisionTrace({4, 1, 0, 0, 0, 0, 0, 0}, RunnerPathAction::Right, 3, {0b100, 0, 0}, true,
                                            true);
    EXPECT_TRUE(Trace::ActiveLaneChangeSweptLaneHasTimedObstacleHazard());
    // A jump is no lane change: it is not held, and the decision held before it is gone too.
    Trace::SetActiveLaneChangeDecisionTrace({4, 1, 0, 0, 0, 0, 0, 0}, RunnerPathAction::Jump, 3, {0b100, 0, 0}, true,
                                            true);
    EXPECT_FALSE(Trace::TryGetActiveLaneChangeSignatureDiagnostics(text));
}

} // namespace
} // namespace Korvalen::Brisklane
