/*
 * Feeds touches to the recognizer as Begin, Move and End and checks which of them yield a swipe. A
 * swipe can come during the move or at the release.
 */
#include "runner/input/SwipeRecognizer.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

TEST(SwipeRecognizerTest, SidewaysSectorsAreWiderThanUpAndDown) {
    // A slope of 0.6 to 1 is about 31 degrees off the vertical and still counts as up or down. 0.9
    // to 1 is about 42 degrees, nearer the vertical than the horizontal, yet counts as sideways.
    const struct {
        Vector2 Stroke;
        MoveActions Move;
    } cases[] = {
        {{0.6f, 1}, MoveActions::Jump},   {{-0.6f, 1}, MoveActions::Jump}, {{0.9f, 1}, MoveActions::Right},
        {{0.9f, -1}, MoveActions::Right}, {{0.6f, -1}, MoveActions::Down}, {{-0.6f, -1}, MoveActions::Down},
        {{-0.9f, -1}, MoveActions::Left}, {{-0.9f, 1}, MoveActions::Left},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        SwipeRecognizer swipes;
        swipes.Begin(0, {0, 0});
        const auto swipe = swipes.End(0, test.Stroke);
        ASSERT_TRUE(swipe);
        EXPECT_EQ(swipe->Move, test.Move);
    }
}

TEST(SwipeRecognizerTest, AShortFlickCountsOnlyOnReleaseAndATapNever) {
    SwipeRecognizer swipes;
    swipes.Begin(0, {0, 0});
    // 0.15 is too short for a swipe in mid-move but enough at the release; 0.05 is too short for
    // both.
    EXPECT_FALSE(swipes.Move(0, {0.15f, 0}));
    EXPECT_TRUE(swipes.End(0, {0.15f, 0}));

    swipes.Begin(0, {0, 0});
    EXPECT_FALSE(swipes.End(0, {0.05f, 0}));
}

TEST(SwipeRecognizerTest, OneTouchSwipesAgainAfterTurningBackButCannotQueue) {
    SwipeRecognizer swipes;
    swipes.Begin(0, {0, 0});
    const auto first = swipes.Move(0, {0.4f, 0});
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->CanQueue);
    EXPECT_FALSE(swipes.Move(0, {0.8f, 0}));

    // Still right of the start, so the stroke is measured from the turn at 0.8: 0.4 to the left.
    const auto second = swipes.Move(0, {0.4f, 0});
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Move, MoveActions::Left);
    EXPECT_FALSE(second->CanQueue);
    EXPECT_FALSE(swipes.End(0, {0, 0}));
}

TEST(SwipeRecognizerTest, FollowsOnlyTheLatestFingerUntilItIsCancelled) {
    SwipeRecognizer swipes;
    swipes.Begin(0, {0, 0});
    swipes.Begin(1, {2, 2});
    // Long enough for a swipe, but finger 1 has taken over.
    EXPECT_FALSE(swipes.Move(0, {1, 0}));
    swipes.Cancel(1);
    EXPECT_FALSE(swipes.End(1, {3, 2}));
}

} // namespace
} // namespace Korvalen::Brisklane
