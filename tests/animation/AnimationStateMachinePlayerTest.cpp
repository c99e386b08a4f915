/*
 * Tests the state machine player together with the cache that counts the use of its clips. Load
 * spawns a figure whose player starts on awake and enters its first state at once; after that,
 * tests step it with Update or let whole frames run. The order of start, enter and end events is
 * read from the probe's marks, and blending from the clip weights. The cache is checked for clips
 * whose use count returns to zero.
 */
#include "animation/player/AnimationStateMachinePlayer.h"

#include "animation/player/AnimationStateMachineManager.h"
#include "engine/anim/ClipPlayer.h"
#include "support/AnimationProbe.h"
#include "support/EngineTest.h"

namespace Korvalen::AnimationStateMachine {
namespace {

class AnimationStateMachinePlayerTest : public EngineTest {
protected:
    // The clips mark their start, so the order of the marks shows which clips began. The text
    // continues the Machine block, as its last entries.
    void Load(const std::string& machine) {
        AddContent("Clips", R"(
type: AnimationClip
library:
  A: {Length: 1, .x: 0, StartEvents: Mark a}
  B: {Length: 1, .x: 10, StartEvents: Mark b, Events: {end: Mark end}}
  C: {Length: 1, .x: 20, StartEvents: Mark c}
)");
        Figure =
            Spawn("AnimationProbe:\nClipPlayer:\nEngineSkeletonAnimator: {Animation: .}\nAnimationStateMachinePlayer:\n"
                  "  InitOnAwake: true\n  TargetSkeletonAnimators: [.]\n"
                  "  Machine: {ClipFolder: Clips, Triggers: [Go], Floats: [X, Y], " +
                  machine + "}");
        Player = Figure->GetComponent<AnimationStateMachinePlayer>();
        Probe = Figure->GetComponent<AnimationProbe>();
        // A step of zero enters the first state here, so its start mark is already on the probe
        // when Load returns. An error in that first update also comes out of Load.
        Player->Update(0);
    }
    float Weight(std::string_view clip) const {
        return Figure->GetComponent<Engine::ClipPlayer>()->State(clip)->Weight;
    }

    // Parameters are addressed by number in these tests: Go is 2, and the floats X and Y follow as
    // 3 and 4.
    static constexpr int Go = 2;
    AnimationStateMachineManager Cache;
    Ref<Engine::SceneObject> Figure;
    Ref<AnimationStateMachinePlayer> Player;
    Ref<AnimationProbe> Probe;
};

TEST_F(AnimationStateMachinePlayerTest, CrossFadesAndReturnsAtTheEndOfAClip) {
    Load("States: {A: {Clip: A, Loop: true, To: B if Go over 0.5}, B: {Clip: B, Attributes: 6, To: A}}");
    Player->SetBoolTriggerParameter(Go);
    Player->Update(0.125f);
    // A quarter of the fade has passed: 0.125 / 0.5 = 0.25 for B.
    EXPECT_FLOAT_EQ(Weight("A"), 0.75f);
    EXPECT_FLOAT_EQ(Weight("B"), 0.25f);
    EXPECT_FALSE(Player->GetBoolParameter(Go));
    // The Attributes value of the state being entered can be read as integer parameter 1, already
    // during the fade.
    EXPECT_EQ(Player->GetIntParameter(1), 6);
    // B lasts 1, so 0.125 + 1.2 runs past its end, where its unconditional transition leads back
    // to A.
    RunFor(1.2f);
    EXPECT_EQ(Probe->Marks, "a b end a");
    EXPECT_FLOAT_EQ(Figure->GetTransform().LocalPosition().x, 0);
    // The clip stays in the cache, but nobody uses it once B has been left.
    EXPECT_EQ(Cache.LoadedAnimations().at("Clips/B").CurrentUsageCount, 0);
}

TEST_F(AnimationStateMachinePlayerTest, EntersAndLeavesNestedAndPushedGraphs) {
    Load("States: {A: {Clip: A, To: Sub if Go}, Sub: {Machine: {States: {B: {Clip: B, To: Exit}}}, Enter: Mark in, To: "
         "A}},"
         "Contexts: {Extra: {States: {C: C}}}");
    Context* root = Player->GetCurrentContext(0);
    Player->SetBoolTriggerParameter(Go);
    RunFor(1.2f);
    // Entering the nested graph fires Sub's own Enter mark before its inner clip starts. Exit in
    // the inner graph then ends Sub, whose transition leads back to A.
    EXPECT_EQ(Probe->Marks, "a in b end a");

    Context& extra = *Player->Machine->DynamicContexts.at("Extra");
    // A push and a pop before the next frame cancel out, so the root stays current and C never
    // starts.
    Player->PushContext(0, extra);
    Player->PopContext(0, extra);
    Frames();
    EXPECT_EQ(Player->GetCurrentContext(0), root);
    Player->PushContext(0, extra);
    Frames();
    EXPECT_THAT(Probe->Marks, testing::EndsWith("a c"));
    Player->PopContext(0, extra);
    Frames();
    EXPECT_EQ(Player->GetCurrentContext(0), root);

    // With the root gone there is no graph left to run, and the next update reports that as a
    // content error.
    Player->PopContext(0, *root);
    EXPECT_THROW(Player->Update(0.1f), Engine::ContentError);
}

TEST_F(AnimationStateMachinePlayerTest, ShufflesAndWeighsItsVariants) {
    Load("States: {S: {Clip: [A, B, C], Choose: Shuffle, Speed: 0}, W: {Clip: [A, {Clip: B, Weight: 0}, C], Choose: "
         "Weight}},"
         "Any: [W if X > 0, S]");
    // S stands in Any without a condition, so each update enters it again and draws the next
    // variant. Load's update plus these 29 make 30 draws, or ten rounds of three.
    for (int frame = 0; frame < 29; ++frame) Player->Update(0.1f);
    // A round takes six characters, three letters each followed by a space; the first five must be
    // a reordering of "a b c". So no variant repeats before all three have played.
    for (size_t round = 0; round < 10; ++round)
        EXPECT_TRUE(std::ranges::is_permutation(Probe->Marks.substr(round * 6, 5), std::string("a b c")));

    Probe->Marks.clear();
    // W stands before S in Any, so X > 0 moves the draws to the weighted state.
    Player->SetFloatParameter(3, 1);
    Frames(50);
    // A variant of weight 0 must not come up in any of the draws.
    EXPECT_EQ(Probe->Marks.find('b'), std::string::npos);
}

TEST_F(AnimationStateMachinePlayerTest, GradientBandsShareAllTheWeight) {
    for (const std::string tree : {"GradientBand", "PolarGradientBand"}) {
        Load("States: {S: {Blend: [X, Y], Tree: " + tree + ", Points: {1 0: A, 0 1: B, -1 0: C}}}");
        // The point (0.7, 0.7) lies equally far from A at (1, 0) and B at (0, 1), so each should
        // get about half. The tolerance leaves room for a small share for C, but the sum must
        // still be 1.
        Player->SetFloatParameter(3, 0.7f);
        Player->SetFloatParameter(4, 0.7f);
        Player->Update(0.1f);
        EXPECT_NEAR(Weight("A"), 0.5f, 0.06f) << tree;
        EXPECT_NEAR(Weight("A") + Weight("B") + Weight("C"), 1, 1e-5f) << tree;
    }
}

TEST_F(AnimationStateMachinePlayerTest, SurvivesEventsThatDestroyItAndReportsEndlessChains) {
    Load("States: {A: {Clip: A, To: B if Go}, B: {Clip: B, Enter: Mark enter}}");
    // Set only after Load, whose first update has already fired A's mark. The first mark on the
    // way into B then destroys the figure in the middle of its own update.
    Probe->OnMark = [this](const std::string&) { Engine::DestroyNow(Figure); };
    Player->SetBoolTriggerParameter(Go);
    Frames(2);
    // Destroying the player must give back its hold on the clip.
    EXPECT_EQ(Cache.LoadedAnimations().at("Clips/A").CurrentUsageCount, 0);

    // Both transitions open at time 0, so the chain never rests. The error already arises while
    // Load runs.
    EXPECT_THAT([this] { Load("States: {A: {Clip: A, To: B at 0}, B: {Clip: B, To: A at 0}}"); },
                testing::ThrowsMessage<Engine::Error>(testing::HasSubstr("Infinite loop on [Layer: Base - ")));
}

TEST_F(AnimationStateMachinePlayerTest, AFullCacheDropsOnlyIdleClips) {
    // A deque grows at its end without moving its elements, so each clip object stays at its
    // address while more are added.
    std::deque<AnimationClipObject> clips;
    for (int index = 0; index < 21; ++index) clips.emplace_back(ResourcesAssetReference{std::to_string(index)}).Load();
    // All 21 clips are in use, so none may be dropped, however full the cache is.
    EXPECT_EQ(Cache.LoadedAnimations().size(), 21);
    clips[4].Unload();
    // Giving one clip back makes it the only idle one, and it is dropped at once.
    EXPECT_FALSE(Cache.LoadedAnimations().contains("4"));
    // Each Load allows a single Unload; a second one is an error.
    EXPECT_THROW(clips[4].Unload(), Engine::InvalidOperationError);
}

} // namespace
} // namespace Korvalen::AnimationStateMachine
