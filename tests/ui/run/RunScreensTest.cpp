/*
 * Steps the logic of the run's screens by hand, without spawning any: a count-up is advanced until
 * it stops, the doubling price is computed directly, and the high score display is updated after
 * each change of score.
 */
#include "data/run/GameTime.h"
#include "data/run/RunnerStateData.h"
#include "states/gameover/BaseGameOverState.h"
#include "support/DesktopTest.h"
#include "ui/run/gameover/CountUp.h"
#include "ui/run/hud/HighScoreApproachController.h"

namespace Korvalen::Brisklane {
namespace {

using RunScreensTest = DesktopTest;

TEST_F(RunScreensTest, ACountUpEndsOnTheExactValueAndFlashesOnce) {
    constexpr int64_t Score = 123'456'789'012;
    for (const bool skip : {false, true}) {
        CountUp count;
        // The curve stops at 0.99, which would leave the count over a billion short, so the exact
        // end value cannot come from the curve.
        count.Start(0, Score, 1, Engine::Curve::Linear(0, 0, 1, 0.99f), 0.8f);
        CountUp::Frame frame;
        int flashes = 0;
        while (count.IsRunning()) {
            frame = count.Step(0.07f, skip);
            flashes += frame.Flashes;
        }
        EXPECT_EQ(frame.Value, Score);
        EXPECT_EQ(flashes, 1);
    }
}

TEST_F(RunScreensTest, DoublingCostsADynamiteForEveryRatioBegun) {
    // A ratio begun is paid whole: 25 / 10 rounds up to 3.
    EXPECT_EQ(BaseGameOverState::DoublingPrice(25, 10), 3);
    EXPECT_EQ(BaseGameOverState::DoublingPrice(20, 10), 2);
    EXPECT_EQ(BaseGameOverState::DoublingPrice(0, 10), 0);
}

TEST_F(RunScreensTest, TheHighScoreShowsFromNearbyUntilItIsBeaten) {
    RunnerStateData run;
    run.HighScore = 1000;
    HighScoreApproachController approach;
    approach.DurationForShowingHighScoreOnStart = 0;
    int reached = 0;
    approach.OnHighScoreReached.Add(nullptr, [&] { ++reached; });
    GameTime::Reset();
    approach.StartRun(run);

    // With a high score of 1000 the display appears between 799 and 801 and goes at 1000 itself.
    // The repeated 1000 must not raise the event again.
    const std::pair<int, bool> steps[] = {{799, false},  {801, true},   {999, true},
                                          {1000, false}, {1000, false}, {1001, false}};
    for (const auto [score, isVisible] : steps) {
        run.Score = score;
        approach.OnUpdate();
        EXPECT_EQ(approach.Visible(), isVisible) << score;
    }
    EXPECT_EQ(reached, 1);
}

} // namespace
} // namespace Korvalen::Brisklane
