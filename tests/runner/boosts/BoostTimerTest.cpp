/*
 * Steps a boost timer by hand and checks when it warns, when it expires and what a second grant
 * leaves.
 */
#include "runner/boosts/BoostTimer.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

TEST(BoostTimerTest, WarnsOnceThenExpires) {
    BoostTimer timer;
    timer.Grant(10, 0);
    EXPECT_EQ(timer.Advance(7, 2), BoostTimer::Tick::Running);
    EXPECT_EQ(timer.Advance(2, 2), BoostTimer::Tick::WarningStarted);
    // 10 - 7 - 2 - 2 is below zero, yet the expiry is told by the next call.
    EXPECT_EQ(timer.Advance(2, 2), BoostTimer::Tick::Running);
    EXPECT_EQ(timer.Advance(0, 2), BoostTimer::Tick::Expired);
}

TEST(BoostTimerTest, ASecondPickupIsCappedAndEndsTheWarning) {
    BoostTimer timer;
    timer.Grant(10, BoostTimer::Bonus(10, 25, 2));
    EXPECT_FLOAT_EQ(timer.Left, 12);
    timer.Advance(7, 6);
    ASSERT_TRUE(timer.IsWarning);

    timer.Grant(10, 2);
    // 5 were left; adding 10 and 2 uncapped would give 17.
    EXPECT_FLOAT_EQ(timer.Left, 14);
    EXPECT_FALSE(timer.IsWarning);
}

} // namespace
} // namespace Korvalen::Brisklane
