/*
 * Plays clips baked to ozz animations on a small rig and compares the resulting pose, blending and
 * events with what the authored clips say. SetUp spawns a fresh figure for each test; Convert
 * bakes a clip and Play adds it as an enabled state. Transforms and marks are read only after
 * Evaluate or Frames has applied the states. The last test drives a sampling job directly instead.
 */
#include "animation/skeletal/OzzAnimationAdapter.h"
#include "animation/skeletal/library/RawAnimation.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Static.h"
#include "support/AnimationProbe.h"
#include "support/EngineTest.h"

namespace Korvalen::Ozz {
namespace {

using Engine::AnimationBlendMode, Engine::WrapMode;

class SkeletalTest : public EngineTest {
protected:
    void SetUp() override {
        AddContent(
            "Rig",
            "AnimationProbe:\n/Hips: {position: [0, 1, 0], /Arm: {rotation: [0, 0, 20], /Hand: }, /Leg: , /Tail: }");
        AddContent("Clips", R"(
type: AnimationClip
library:
  Dance:
    0: {Hips.dy: 0, Arm.rx: -60, Leg: [10, 170, 0], Tail.scale: 1, .AnimationProbe.Level: 0, Hand.active: true}
    0.4 OutBack: {Hips.dy: 0.3, Arm.rx: 80, Tail.scale: 2, Hand.active: false}
    1: {Hips.dy: 0, Leg: [0, 260, 30], .AnimationProbe.Level: 5}
  Left: {Length: 1, Arm.x: -4, Leg.x: -4, Events: {0.1: Mark a, 0.95: Mark b, end: Mark c}, StartEvents: Mark start, StopEvents: Mark stop}
  Right: {Length: 1, Arm.x: 4, Leg.x: 4}
  Nudge: {Ease: Linear, Arm.x: {0: 7, 1: 9}}
)");
        Figure = Spawn("from: Rig\nOzzAnimator:");
        Animator = Figure->GetComponent<OzzAnimator>();
        Probe = Figure->GetComponent<AnimationProbe>();
        Engine::Static<OzzRuntimeLogSeveritySettings>().SkeletonMismatchLogType = Engine::LogLevel::Info;
    }
    // The joint list is part of the asset's name, so versions of one clip stay apart: Right gives
    // Baked/Right, and Baked/RightArm when limited to Arm. An empty list sets no limit.
    OzzAnimationClip& Convert(const std::string& clip, const std::string& only = "") {
        AddContent("Baked/" + clip + only,
                   "{type: OzzAnimationClip, Rig: Rig, Clip: Clips/" + clip + ", Only: [" + only + "]}");
        return Engine::Assets::Require<OzzAnimationClip>("Baked/" + clip + only);
    }
    StatePtr Play(const std::string& clip, float weight, const std::string& only = "") {
        const StatePtr state = Animator->AddAnimationState(&Convert(clip, only));
        state->Weight = weight;
        state->SetEnabled(true);
        return state;
    }
    float X(std::string_view part) const { return Figure->GetTransform().FindDescendant(part)->LocalPosition().x; }

    Ref<Engine::SceneObject> Figure;
    Ref<OzzAnimator> Animator;
    Ref<AnimationProbe> Probe;
};

TEST_F(SkeletalTest, GivesTheSamePoseAsTheClipPlayer) {
    const auto twin = Spawn("from: Rig\nClipPlayer: {Clip: Clips/Dance}");
    const StatePtr state = Play("Dance", 1);
    // 0.39 and 0.41 lie on either side of the key at 0.4, where Hand is switched off, so a key
    // applied early or late shows.
    for (const float time : {0.0f, 0.123f, 0.39f, 0.41f, 0.777f, 1.0f}) {
        state->Time = twin->GetComponent<Engine::ClipPlayer>()->State("Dance")->Time = time;
        Animator->Evaluate();
        twin->GetComponent<Engine::ClipPlayer>()->Sample();
        for (const char* name : {"Hips", "Arm", "Hand", "Leg", "Tail"}) {
            const Engine::Transform& actual = *Figure->GetTransform().FindDescendant(name);
            const Engine::Transform& expected = *twin->GetTransform().FindDescendant(name);
            EXPECT_LT(glm::distance(actual.Position(), expected.Position()), 0.005f) << name << time;
            EXPECT_LT(Math::Angle(actual.LocalRotation(), expected.LocalRotation()), 0.5f) << name << time;
            EXPECT_LT(glm::distance(actual.LocalScale(), expected.LocalScale()), 0.01f) << name << time;
            EXPECT_EQ(actual.Owner().IsActiveSelf(), expected.Owner().IsActiveSelf()) << name << time;
        }
        EXPECT_NEAR(Probe->Level, twin->GetComponent<AnimationProbe>()->Level, 0.01f);
    }
}

TEST_F(SkeletalTest, NormalisesWeightsAndMergesSkeletons) {
    Play("Left", 0.2f);
    const StatePtr right = Play("Right", 0.6f);
    Animator->Evaluate();
    // Weights are divided by their sum: (0.2 * -4 + 0.6 * 4) / 0.8 = 2.
    EXPECT_NEAR(X("Arm"), 2, 1e-4f);

    right->SetClip(&Convert("Right", "Arm"));
    const StatePtr nudge = Play("Nudge", 0.5f, "Arm");
    nudge->BlendMode = AnimationBlendMode::Additive;
    // At time 1 Nudge has gone from 7 to 9, and an additive state counts only that difference: 2 *
    // 0.5 adds 1 to Arm. Right no longer covers Leg, so Left's 0.2 is normalised to 1 there and
    // gives the full -4.
    nudge->Time = 1;
    Animator->Evaluate();
    EXPECT_FALSE(Animator->GetSkeletonMappings().empty());
    EXPECT_NEAR(X("Arm"), 2 + 1, 1e-4f);
    EXPECT_NEAR(X("Leg"), -4, 1e-4f);
    EXPECT_TRUE(Math::Approximately(Figure->GetTransform().FindDescendant("Leg")->LocalScale(), Math::One));

    right->SetEnabled(false);
    Animator->RemoveAnimationState(nudge);
    // Only Left is still playing, so one skeleton is left and nothing needs mapping.
    EXPECT_TRUE(Animator->GetSkeletonMappings().empty());
}

TEST_F(SkeletalTest, FiresStartTimedAndStopEventsInOrder) {
    // The step is the distance moved from 0.9, with marks a at 0.1, b at 0.95 and c at 1. Looping
    // by 1.3 passes b c, then a b c, then a. Ping-pong by 0.2 reaches the end and turns back, so c
    // and b fire again in reverse.
    const std::tuple<WrapMode, float, const char*> cases[] = {{WrapMode::Once, 0.2f, "start b c stop"},
                                                              {WrapMode::Once, -1, "start a stop"},
                                                              {WrapMode::Loop, 1.3f, "start b c a b c a"},
                                                              {WrapMode::Loop, -1, "start a c b"},
                                                              {WrapMode::PingPong, 0.2f, "start b c c b"}};
    const StatePtr state = Play("Left", 1);
    for (const auto& [wrap, step, expected] : cases) {
        state->SetEnabled(false);
        state->SetEnabled(true);
        // Cleared after enabling, yet "start" is expected: the start event fires in Evaluate, and
        // switching the state off and on arms it again.
        Probe->Marks.clear();
        state->WrapMode = wrap;
        state->Time = 0.9f;
        state->Speed = step;
        Animator->Evaluate(1);
        EXPECT_EQ(Probe->Marks, expected);
    }
}

TEST_F(SkeletalTest, TheAdapterSharesWeightBetweenLayers) {
    const auto adapter = Animator->AnimationAdapter = std::make_shared<OzzAnimationAdapter>(*Animator);
    adapter->AddClip(Convert("Left"), "Low").Weight = 1;
    OzzAnimationStateAdapter& high = adapter->AddClip(Convert("Right"), "High");
    high.Weight = 0.25f;
    high.SetLayer(1);
    Frames(2);
    // The upper layer takes its weight first: 4 * 0.25 + -4 * 0.75 = -2.
    EXPECT_NEAR(X("Arm"), -2, 1e-4f);

    high.Weights.Enabled = true;
    // Entry 1 is Arm's. With joint weights on, High keeps its quarter there and has no say over
    // Leg, which falls to Low's -4.
    high.Weights.EnsureValidWeights()[1] = 1;
    Frames();
    EXPECT_NEAR(X("Arm"), -2, 1e-4f);
    EXPECT_NEAR(X("Leg"), -4, 1e-4f);
}

TEST_F(SkeletalTest, JobsRefuseDamagedAndDisposedAnimations) {
    std::vector<std::uint8_t> bytes = RawAnimation{1, {{.Translations = {{}}}}}.Write();
    // One missing byte does not make reading throw; the damage shows later, when the job returns
    // false instead of sampling.
    bytes.pop_back();
    InputArchive archive(bytes);
    const std::shared_ptr<Animation> animation = ReadAnimation(archive);
    SamplingJob job;
    SoaPose pose(1);
    EXPECT_THROW(job.RunUnsafe(0, pose.data(), 1), Engine::InvalidOperationError);
    job.SetAnimation(animation);
    EXPECT_FALSE(job.RunUnsafe(0, pose.data(), 1));
    animation->Dispose();
    EXPECT_THROW(job.RunUnsafe(0, pose.data(), 1), ObjectDisposedError);
}

} // namespace
} // namespace Korvalen::Ozz
