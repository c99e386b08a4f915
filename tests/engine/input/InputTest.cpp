/*
 * Feeds fingers, keys and text to InputFeed and checks what Input reports once a frame has run.
 * What is fed waits for the next frame, and a finger shows one phase a frame, so a quick press is
 * spread over several frames.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

namespace Korvalen::Engine {
namespace {

using enum TouchPhase;
using Samples = std::vector<std::pair<int, TouchPhase>>;

class InputTest : public EngineTest {
protected:
    // Each call runs a frame, so reads of Input after it see that same frame.
    static Samples NextSamples() {
        Frames();
        Samples samples;
        for (const Touch& touch : Input::Touches()) samples.emplace_back(touch.FingerId, touch.Phase);
        return samples;
    }
};

TEST_F(InputTest, AFingerGivesOneSampleAFrame) {
    // The feed's number 77 is reported as 0. Once it has ended, 79 takes 0 again, while 78 keeps
    // 1.
    InputFeed::FingerDown(77, {10, 10});
    InputFeed::FingerMove(77, {12, 10});
    EXPECT_EQ(NextSamples(), (Samples{{0, Began}}));
    EXPECT_EQ(Input::MousePosition(), Vector2(10, 10));
    EXPECT_TRUE(Input::MousePressed());

    InputFeed::FingerMove(77, {15, 20});
    InputFeed::FingerDown(78, {0, 0});
    EXPECT_EQ(NextSamples(), (Samples{{0, Moved}, {1, Began}}));
    // Counted from the position last shown, (10, 10), not from the unseen move to (12, 10).
    EXPECT_EQ(Input::Touches()[0].DeltaPosition, Vector2(5, 10));

    InputFeed::FingerUp(77, {15, 20});
    EXPECT_EQ(NextSamples(), (Samples{{0, Ended}, {1, Stationary}}));
    InputFeed::FingerDown(79, {0, 0});
    EXPECT_EQ(NextSamples(), (Samples{{1, Stationary}, {0, Began}}));
    InputFeed::ReleaseAll();
    EXPECT_EQ(NextSamples(), (Samples{{1, Canceled}, {0, Canceled}}));
    EXPECT_EQ(NextSamples(), Samples());
}

TEST_F(InputTest, QuickPressesWithinOneFrameAreAllSeen) {
    for (int press = 0; press < 2; ++press) {
        InputFeed::FingerDown(1, {});
        InputFeed::FingerUp(1, {});
        InputFeed::KeyDown(Key::A);
        // A second down with no up between is no new press.
        InputFeed::KeyDown(Key::A);
        InputFeed::KeyUp(Key::A);
    }
    for (TouchPhase phase : {Began, Ended, Began, Ended}) {
        EXPECT_EQ(NextSamples(), (Samples{{0, phase}}));
        EXPECT_EQ(Input::KeyPressed(Key::A), phase == Began);
        EXPECT_EQ(Input::KeyReleased(Key::A), phase == Ended);
    }
    EXPECT_EQ(NextSamples(), Samples());
    EXPECT_FALSE(Input::KeyPressed(Key::A) || Input::KeyReleased(Key::A));
}

TEST_F(InputTest, TypingDoesNotSteer) {
    // Text that comes before text entry is on is dropped.
    InputFeed::Type("lost");
    Input::SetTextEntry(true);
    InputFeed::KeyDown(Key::W);
    InputFeed::Type("w");
    InputFeed::KeyDown(Key::Enter);
    Frames();
    EXPECT_EQ(Input::TypedText(), "w");
    EXPECT_FALSE(Input::KeyHeld(Key::W));
    EXPECT_TRUE(Input::KeyPressed(Key::Enter));
}

} // namespace
} // namespace Korvalen::Engine
