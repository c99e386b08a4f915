/*
 * Pins down how tweens behave, first by stepping a bare tween and calling the easing functions
 * directly, then by playing sequences and events on a canvas. The canvas tests advance time with
 * `RunFor` and count completions through callbacks.
 */
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/tween/TweenScaleFunctions.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

namespace {

using Tweens = ToolkitFixture;

/// The values of a linear tween from 0 to 4, in steps of a quarter second, without the two held frames.
std::vector<float> ValuesOf(const TweenData& data) {
    FloatTween tween;
    tween.Start(0, 4, -1, data, TweenScaleFunctions::Of(Ease::Linear));
    // Neither nine-second update moves the tween: the first value read is still 0, or -1 under a
    // delay.
    tween.Update(9);
    tween.Update(9);
    std::vector<float> values{tween.CurrentValue()};
    for (bool done = false; !done; values.push_back(tween.CurrentValue())) done = tween.Update(0.25f);
    return values;
}

TEST(Tween, PlaysByItsTiming) {
    using testing::ElementsAre;
    EXPECT_THAT(ValuesOf({}), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(ValuesOf({.Duration = -0.5f}), ElementsAre(4, 2, 0));
    // The delay ends inside the second step, and the rest of that step is not spent on the tween:
    // the third value is -1, not 1.6.
    EXPECT_THAT(ValuesOf({.Delay = 0.3f, .Duration = 0.5f}), ElementsAre(-1, -1, -1, 2, 4));
    // The restart does not show as a 0, and the end takes one more step, which repeats the 4.
    EXPECT_THAT(ValuesOf({.PlayMode = PlayMode::Loop, .LoopCount = 2, .Duration = 0.5f}),
                ElementsAre(0, 2, 4, 2, 4, 4));
    // One count is a trip there and back, so two take eight steps.
    EXPECT_THAT(ValuesOf({.PlayMode = PlayMode::PingPong, .LoopCount = 2, .Duration = 0.5f}),
                ElementsAre(0, 2, 4, 2, 0, 2, 4, 2, 0));
    EXPECT_THROW(ValuesOf({.Duration = 0}), Engine::ArgumentError);
}

TEST(Tween, EveryEasingRunsFromZeroToOneThroughItsOwnShape) {
    // Indexed by the number of each `Ease`, so a new easing needs its value at the same place;
    // `at` throws past the end.
    constexpr std::array AtAQuarter = {0.25f,    0.0625f,  0.4375f, 0.125f,  0.0273f, 0.4727f, -0.0641f, 0.8174f,
                                       -0.0997f, -0.0055f, 0.9116f, 0.012f,  0.0156f, 0.5781f, 0.0625f,  0.0039f,
                                       0.6836f,  0.0313f,  0.001f,  0.7627f, 0.0156f, 0.0761f, 0.3827f,  0.1464f};
    for (const Ease ease : Engine::EnumValues<Ease>()) {
        SCOPED_TRACE(Engine::EnumName(ease));
        const auto at = [ease](float progress) {
            return TweenScaleFunctions::Of(ease)({.Time = 2 * progress, .Duration = 2});
        };
        EXPECT_NEAR(at(0), 0, 1e-5);
        EXPECT_NEAR(at(0.25f), AtAQuarter.at(static_cast<size_t>(ease)), 2e-4);
        EXPECT_NEAR(at(1), 1, 1e-5);
    }
}

constexpr const char* Sequence = R"(
/Screen:
  TweenSequencer: Exit
  /Quick: {ScaleTweenEvent: [Exit, 1, 2, 0.1], AnchorTweenEvent: {On: Exit, Duration: 0.2}}
  /Slow: {PositionTweenEvent: [Exit, 0, 50, 0.5]}
  /Dialog: {TweenSequencer: Exit, ScaleTweenEvent: [Exit, 1, 0, 0.1]}
)";

TEST_F(Tweens, ASequenceCallsBackOnceAfterItsLastTweenAndLeavesNestedSequencesAlone) {
    Show(Sequence);
    int calls = 0;
    Part<TweenSequencer>("Screen").Play([&] { ++calls; });
    // This call comes while the sequence plays; its callback would show as an extra 100.
    Part<TweenSequencer>("Screen").Play([&] { calls += 100; });
    // 0.4 seconds fall short of the longest tween's 0.5.
    RunFor(0.4f);
    EXPECT_EQ(calls, 0);
    RunFor(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Part("Screen/Quick").LocalScale().x, 2);
    EXPECT_EQ(Part("Screen/Slow").AnchoredPosition(), Vector2(50));
    EXPECT_EQ(Part("Screen/Dialog").LocalScale().x, 1);
}

TEST_F(Tweens, ADestroyedTargetEndsItsTweenAndADestroyedOwnerIsNotCalled) {
    Show(Sequence);
    int calls = 0;
    Part<TweenSequencer>("Screen").Play([&] { ++calls; });
    Engine::DestroyNow(&Part("Screen/Slow").Owner());
    // Without `Slow` the longest tween lasts 0.2 seconds, so 0.3 is enough.
    RunFor(0.3f);
    EXPECT_EQ(calls, 1);

    Part<TweenSequencer>("Screen").Play([&] { ++calls; });
    Engine::DestroyNow(Root);
    RunFor(0.3f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, ACompletionMayPlayItsTweenAgain) {
    Show("/A: {ScaleTweenEvent: {Duration: 0.1}}");
    TweenEvent& tween = Part<TweenEvent>("A");
    int calls = 0;
    // The inner play starts from inside the outer completion, and only its own callback counts.
    tween.Play([&] { tween.Play([&] { ++calls; }); });
    RunFor(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

} // namespace

} // namespace Korvalen::Brisklane
