#include "events/token/TokenEventScreens.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

// Only the event's own action leaves the wheel, and a new visit forgets that the last one left: otherwise a reward
// closed on a later visit would never be followed by the next spin's offer.
TEST(TokenEventWheelTest, OnlyTheEventsActionLeavesAndANewVisitForgetsIt) {
    TokenEventWheel wheel(nullptr, nullptr);
    for (const GameAction other : {GameAction::Close, GameAction::Ok, GameAction::OpenDiggingEvent}) {
        EXPECT_EQ(wheel.LeaveFor(other), std::nullopt) << static_cast<int>(other);
        EXPECT_FALSE(wheel.HasLeft());
    }
    EXPECT_EQ(wheel.LeaveFor(GameAction::OpenTokenEvent), GameAction::OpenTokenEvent);
    EXPECT_TRUE(wheel.HasLeft());
    wheel.OnEnter();
    EXPECT_FALSE(wheel.HasLeft());
}

} // namespace
} // namespace Korvalen::Brisklane
