/*
 * Tests the Animator against small controllers written as content text. The fixture loads a dialog
 * whose probe collects the marks its events fire, and the tests move time with Frames, RunFor or a
 * direct Update, then compare the marks, the current state and the panel's position. Large time
 * steps recur throughout, because one update may pass through several states and still has to fire
 * every event in order and leave the right pose.
 */
#include "engine/anim/Animator.h"

#include "engine/assets/Describe.h"
#include "support/AnimationProbe.h"
#include "support/EngineTest.h"

namespace Korvalen::Engine {
namespace {

// Counts entries into the states of the layer it is attached to; the content text names it under
// Behaviours.
struct EnterCounter : StateBehaviour {
    int Count = 0;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++Count; }
};
DESCRIBE(EnterCounter, StateBehaviour) {}

/// Activates its target late in the frame, after the animations have run, as a state change may.
struct LateActivator : Component {
    Ref<SceneObject> Target;
    // The target is emptied before it is activated, so the activation happens once and later
    // frames do nothing.
    void OnLateFrame() override {
        if (Target) std::exchange(Target, nullptr)->SetActive(true);
    }
};
DESCRIBE(LateActivator, Component) {}

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        // Open leads from Hidden to Opening, which lasts 1 second and goes on to Pulse unless Open
        // is set again; Pulse loops twice and leaves for Shown. Close leads from any state to
        // Closing over 1 second, provided Stage is at least 2, which is its starting value. The
        // Extra layer waits for the same Open trigger. The panel rests at x = 3, but Hidden sets x
        // to 0, so the two can be told apart.
        AddContent("Dialog", R"(
AnimationProbe:
/Panel: {position: [3, 0, 0]}
Animator:
  Controller:
    Triggers: [Open]
    Bools: [Close]
    Ints: {Stage: 2}
    Behaviours: EnterCounter
    Any: Closing if Close and Stage>=2 over 1
    States:
      Hidden: {Panel.x: 0, To: Opening if Open}
      Opening: {Length: 1, Panel.y: 1, Events: {0: Mark a, 0.5: Mark b, end: Mark c}, To: [Opening if Open, Pulse]}
      Pulse: {Loop: true, Length: 1, Events: {0.5: Mark p}, Exit: Mark x, To: Shown at 2}
      Shown: {Enter: Mark s}
      Closing: {Panel.x: 7}
    Layers:
      Extra: {States: {Off: {To: On if Open}, On: {Panel.z: 5}}}
)");
        Dialog = Instantiate(Assets::Load<SceneObject>("Dialog"));
        Machine = Dialog->GetComponent<Animator>();
        Probe = Dialog->GetComponent<AnimationProbe>();
    }
    Vector3 Panel() const { return Dialog->GetTransform().Child(0).LocalPosition(); }

    Ref<SceneObject> Dialog;
    Ref<Animator> Machine;
    Ref<AnimationProbe> Probe;
};

TEST_F(AnimatorTest, EventsKeepTheirOrderAtAnySpeed) {
    // At the highest speed a single frame covers the whole run, and the marks must match those of
    // normal speed.
    for (const float speed : {1.0f, 9.0f, 10000.0f}) {
        Probe->Marks.clear();
        // Returns the machine to its first state; otherwise the second round would begin in Shown,
        // which Open does not leave.
        Machine->Rebind();
        Machine->Speed = speed;
        Machine->SetTrigger("Open");
        // Opening takes 1 second and the two loops of Pulse take 2, so 3.2 seconds just reaches
        // Shown.
        RunFor(3.2f);
        EXPECT_EQ(Probe->Marks, "a b c p p x s") << speed;
        EXPECT_TRUE(Machine->GetCurrentStateInfo().IsName("Shown"));
    }
}

TEST_F(AnimatorTest, ATriggerReachesEveryLayerOnceAndDefaultsComeBack) {
    Frames();
    EXPECT_EQ(Panel(), Vector3(0, 0, 0));
    Machine->SetTrigger(Animator::StringToHash("Open"));
    // A trigger the controller does not declare is ignored.
    Machine->SetTrigger("Missing");
    Frames();
    EXPECT_FALSE(Machine->GetBool("Open"));
    EXPECT_EQ(Probe->Marks, "a");
    // Opening does not animate x, so it returns to its default of 3; y comes from Opening, and z =
    // 5 shows that the second layer also received the trigger before it was used up.
    EXPECT_EQ(Panel(), Vector3(3, 1, 5));

    Machine->SetBool("Close", true);
    Machine->Update(0.25f);
    // A quarter of the 1-second fade: x goes from 3 towards 7 and reaches 4, y goes from 1 towards
    // 0 and reaches 0.75. The other layer's z is untouched.
    EXPECT_EQ(Panel(), Vector3(4, 0.75f, 5));
    Machine->Update(5);
    EXPECT_EQ(Panel(), Vector3(7, 0, 5));
    // Hidden, Opening and Closing; the Extra layer's states are not counted.
    EXPECT_EQ(Machine->GetBehaviour<EnterCounter>()->Count, 3);
    // A copy of the dialog gets a behaviour of its own that starts at zero.
    EXPECT_EQ(Instantiate(Dialog)->GetComponent<Animator>()->GetBehaviour<EnterCounter>()->Count, 0);
}

TEST_F(AnimatorTest, AnEventMayRetriggerOrDeactivateItsObject) {
    Probe->OnMark = [this](const std::string& mark) {
        // Setting Open at b restarts Opening before its end, so c is not reached the first time.
        // The marks then read "a b a b", and the trigger is not set again.
        if (Probe->Marks == "a b") Machine->SetTrigger("Open");
        if (mark == "c") Dialog->SetActive(false);
    };
    Machine->SetTrigger("Open");
    // Ten seconds would carry on through Pulse to Shown, but the deactivation at c has to stop the
    // rest of the same update.
    Machine->Update(10);
    EXPECT_EQ(Probe->Marks, "a b a b c");

    Dialog->SetActive(true);
    Frames();
    // By default a deactivated animator forgets its state and begins again at the first one.
    EXPECT_TRUE(Machine->GetCurrentStateInfo().IsName("Hidden"));

    // One that keeps its state comes back where it was, parameters and all.
    Probe->OnMark = nullptr;
    Machine->KeepStateOnDisable = true;
    Machine->SetInteger("Stage", 5);
    Machine->SetBool("Close", true);
    // Outlasts the 1-second fade, so the machine is fully in Closing before it is switched off.
    Machine->Update(5);
    Dialog->SetActive(false);
    Dialog->SetActive(true);
    Frames();
    EXPECT_TRUE(Machine->GetCurrentStateInfo().IsName("Closing"));
    EXPECT_EQ(Machine->GetInteger("Stage"), 5);
}

TEST_F(AnimatorTest, PlaysFromATimeWithoutTheEventsBeforeIt) {
    Machine->Play("Opening", -1, 0.75f);
    Machine->Update(0.125f);
    EXPECT_FLOAT_EQ(Machine->GetCurrentStateInfo().NormalizedTime, 0.875f);
    // Playing the state that is already current does not restart it: time goes on from 0.875 past
    // the end and fires c. A restart would have fired a.
    Machine->Play("Opening");
    Machine->Update(0.25f);
    EXPECT_EQ(Probe->Marks, "c");
}

TEST_F(AnimatorTest, AnObjectActivatedLateInAFrameIsDrawnInItsFirstStatesPose) {
    Frames();
    Dialog->SetActive(false);
    // Moved off the first state's pose while inactive, so x = 0 below can only come from the
    // animator.
    Dialog->GetTransform().Child(0).SetLocalPosition({3, 0, 0});
    const Ref<SceneObject> other = Instantiate(Assets::Load<SceneObject>("Dialog"));
    other->AddComponent<LateActivator>()->Target = Dialog;
    Frames();
    EXPECT_TRUE(Dialog->IsActiveInHierarchy());
    EXPECT_EQ(Panel(), Vector3(0, 0, 0));
    Frames();
    EXPECT_EQ(Panel(), Vector3(0, 0, 0));
}

// A pooled element is activated and deactivated many times: it must advance once in each frame that it is active, and
// not at all while it is away.
TEST_F(AnimatorTest, OneThatComesAndGoesAdvancesOnceAFrameAndNotWhileAway) {
    // Without this each deactivation would reset the state, and the elapsed time could not be
    // compared.
    Machine->KeepStateOnDisable = true;
    Machine->Play("Pulse");
    Frames();
    const float start = Machine->GetCurrentStateInfo().NormalizedTime;
    Frames();
    // The advance of one active frame, used as the unit for the final check.
    const float frame = Machine->GetCurrentStateInfo().NormalizedTime - start;
    ASSERT_GT(frame, 0);
    for (int away = 0; away < 3; ++away) {
        Dialog->SetActive(false);
        // The only frame to pass in each round, and the dialog is inactive in it; the switching
        // that follows happens between frames.
        Frames();
        Dialog->SetActive(true);
        Dialog->SetActive(false);
        Dialog->SetActive(true);
        Dialog->SetActive(false);
    }
    Dialog->SetActive(true);
    Frames();
    // One frame measured above and one after the last activation. Any activation that advanced
    // time by itself would push the sum past two.
    EXPECT_NEAR(Machine->GetCurrentStateInfo().NormalizedTime - start, 2 * frame, 1e-5f);
}

// A long frame (the first after the app comes back, say) that runs through states which leave what they animate to
// those after them must still leave each channel where its last state put it.
TEST_F(AnimatorTest, StatesPassedInOneUpdateLeaveTheirLastPose) {
    AddContent("Slider", R"(
/Panel:
Animator:
  Controller:
    RestoreDefaults: false
    States:
      Sliding: {0: {Panel.y: 0}, 0.5: {Panel.y: 1}, To: Growing}
      Growing: {0: {Panel.x: 0}, 0.25: {Panel.x: 2}, To: Resting}
      Resting: {}
)");
    const Ref<SceneObject> slider = Instantiate(Assets::Load<SceneObject>("Slider"));
    const Ref<Animator> machine = slider->GetComponent<Animator>();
    machine->Update(0.1f);
    // Sliding ends at 0.5 and Growing 0.25 later, so this update crosses both and ends in Resting.
    machine->Update(1);
    EXPECT_TRUE(machine->GetCurrentStateInfo().IsName("Resting"));
    // Resting animates nothing: x = 2 is left by Growing and y = 1 by Sliding. Applying only the
    // final state would leave y where the first update put it.
    EXPECT_EQ(slider->GetTransform().Child(0).LocalPosition(), Vector3(2, 1, 0));
}

// An animator's fades always run their course and move their destination's time; words that say otherwise are as
// unknown to it as any other.
TEST_F(AnimatorTest, TransitionsRefuseWhatOnlyTheGamesMachinesRead) {
    const auto controller = [](std::string_view transition) {
        // The doubled braces come out as single ones, giving Hidden a To entry with the words
        // under test.
        return fmt::format("Animator:\n  Controller:\n    Triggers: [Open]\n    States:\n      Hidden: {{To: {}}}\n"
                           "      Shown:\n",
                           transition);
    };
    // Shows that the surrounding text is valid, so the errors below come from the added words.
    EXPECT_NO_THROW(Spawn(controller("Shown if Open over 0.2")));
    // The words are refused with and without a condition or a fade, and in the mapping form too.
    for (const char* transition : {"Shown if Open over 0.2 interruptible", "Shown over 0.2 frozen", "Shown frozen",
                                   "Shown if Open interruptible", "{Go: Shown interruptible}"}) {
        EXPECT_THROW(Spawn(controller(transition)), ContentError) << transition;
    }
}

} // namespace
} // namespace Korvalen::Engine
