/*
 * Tests the older state machine on a spawned figure with three small clips. Each test passes its
 * states and layers as text to Load, moves the machine on with CustomUpdate, and then checks state
 * names, clip weights or the marks that clip events leave on the probe. Some tests also run engine
 * frames, so that the pose or the clip clean-up catches up. Later tests turn to the clip store
 * beneath the machine: preloading, sweeping, bundles and refused clips.
 */
#include "animation/machine/AnimationStateMachineOld.h"

#include "support/AnimationProbe.h"
#include "support/EngineTest.h"

namespace Korvalen::Animation {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class AnimationStateMachineOldTest : public EngineTest {
protected:
    // The text lands inside the Machine block, after the shared clip folder, trigger and floats,
    // so it must continue that block. Each clip holds x at its own constant (0, 10 or 20), which
    // lets a test tell from the position what is playing. A second call replaces the three
    // references.
    void Load(const std::string& machine) {
        AddContent("Clips", R"(
type: AnimationClip
library:
  Run: {Loop: true, Length: 1, .x: 0, Events: {0: Mark a, 0.5: Mark b, end: Mark c}, StartEvents: Mark start, StopEvents: Mark stop}
  Jump: {Length: 0.5, .x: 10, Events: {0.25: Mark j, end: Mark k}}
  Fall: {Length: 1, .x: 20}
)");
        Figure =
            Spawn("AnimationProbe:\nClipPlayer:\nAnimationStateMachineOld:\n  TargetAnimation: .\n  UpdateTime: false\n"
                  "  Machine: {ClipFolder: Clips, Triggers: [Go], Floats: [X, Y], " +
                  machine + "}");
        Machine = Figure->GetComponent<AnimationStateMachineOld>();
        Probe = Figure->GetComponent<AnimationProbe>();
    }
    void Go() { Machine->SetBoolTriggerParameter(Machine->FindParameterIndex("Go")); }
    std::string State(int layer = 0) const {
        return Machine->GetLayerStateName(layer, Machine->GetLayerCurrentStateIndex(layer));
    }
    // The weights come in the order of the player's states, and the list holds as many entries as
    // the player has states, so its length is checked too.
    std::vector<float> Weights() const {
        std::vector<float> weights;
        for (const auto& state : Machine->TargetAnimation->States()) weights.push_back(state->Weight);
        return weights;
    }
    static auto Are(std::vector<float> weights) { return testing::Pointwise(testing::FloatNear(1e-4f), weights); }

    Ref<Engine::SceneObject> Figure;
    Ref<AnimationStateMachineOld> Machine;
    Ref<AnimationProbe> Probe;
};

TEST_F(AnimationStateMachineOldTest, CrossFadesAtomicallyAndConsumesTriggersAfterAllLayers) {
    Load("States: {Run: {Clip: Run, To: Jump if Go over 0.4}, Jump: {Clip: Jump, To: Run if Go}},"
         "Layers: {Top: {States: {Off: {To: On if Go}, On: }}}");
    // The index is used as a literal 2 further down, so it is pinned here.
    EXPECT_EQ(Machine->FindParameterIndex("Go"), 2);
    Machine->CustomUpdate(0.1f);
    Go();
    Machine->CustomUpdate(0.1f);
    // The fade lasts 0.4 and 0.1 of it has passed: 0.1 / 0.4 gives Jump 0.25 and leaves Run 0.75.
    EXPECT_THAT(Weights(), Are({0.75f, 0.25f}));
    // Both layers wait for the same trigger. It must outlive the base layer's turn for Top to
    // reach On, and only then be cleared.
    EXPECT_EQ(State(1), "On");
    EXPECT_FALSE(Machine->GetBoolParameter(2));

    // This trigger arrives in mid-fade. The update completes the fade (0.1 + 0.35 is more than
    // 0.4) but still ends in Jump; the trigger is kept and opens the way to Run on the next
    // update.
    Go();
    Machine->CustomUpdate(0.35f);
    Frames();
    EXPECT_EQ(State(), "Jump");
    // One entry is left, so the clip that faded out has gone from the player.
    EXPECT_THAT(Weights(), Are({1}));
    EXPECT_FLOAT_EQ(Figure->GetTransform().LocalPosition().x, 10);
    Machine->CustomUpdate(0.1f);
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimationStateMachineOldTest, CopiesOfOneMachineChooseByTheirOwnParametersInTheOrderWritten) {
    // Several conditions can hold at once here, so the result shows the order of choice: Any comes
    // before the state's own list, and that list is tried from the front.
    Load("Ints: [Pick], Any: [Jump if Pick == 3], States: {Run: {Clip: Run, To: [{Go: Jump if Go, Enabled: false},"
         "Jump if X > 1 and Pick == 1, Fall if Pick >= 1]}, Jump: {Clip: Jump}, Fall: {Clip: Fall}}");
    // The copies are made before any parameter is set, so all three machines start alike.
    const Ref<AnimationStateMachineOld> slow = Engine::Instantiate(Machine);
    const Ref<AnimationStateMachineOld> picked = Engine::Instantiate(Machine);
    const auto set = [](AnimationStateMachineOld& machine, int pick, float x) {
        // This first update enters Run while no condition holds; the next one makes the choice.
        machine.CustomUpdate(0.1f);
        machine.SetIntParameter(machine.FindParameterIndex("Pick"), pick);
        machine.SetFloatParameter(machine.FindParameterIndex("X"), x);
        machine.SetBoolTriggerParameter(machine.FindParameterIndex("Go"));
        machine.CustomUpdate(0.1f);
        return machine.GetLayerStateName(0, machine.GetLayerCurrentStateIndex(0));
    };
    // Go is set as well, but its transition is disabled, so the second entry wins with X = 2 and
    // Pick = 1.
    EXPECT_EQ(set(*Machine, 1, 2), "Jump");
    // X = 0 fails the second entry, and Pick >= 1 opens the third.
    EXPECT_EQ(set(*slow, 1, 0), "Fall");
    // Pick = 3 would also satisfy the way to Fall, yet the Any transition to Jump goes first.
    EXPECT_EQ(set(*picked, 3, 0), "Jump");
    // Working on the copies must not have moved the machine they came from.
    EXPECT_EQ(State(), "Jump");
}

TEST_F(AnimationStateMachineOldTest, TransitionsThatHeldNoneOpenWithAParameterOrALayersTime) {
    Load("Ints: [Pick], Any: [Fall if Pick == 2], States: {Run: {Clip: Run, Loop: true, To: Jump if X > 1},"
         "Jump: {Clip: Jump, To: Run at end}, Fall: {Clip: Fall, To: Run if Pick == 0}},"
         "Layers: {Top: {States: {Off: {To: On if Base.Time > 1.5}, On: }}}");
    const int x = Machine->FindParameterIndex("X"), pick = Machine->FindParameterIndex("Pick");
    const auto update = [this](int times) {
        for (int frame = 0; frame < times; ++frame) Machine->CustomUpdate(0.1f);
    };
    update(3);
    // A changed parameter that still fails X > 1 must leave the state alone.
    Machine->SetFloatParameter(x, 0.5f);
    update(2);
    EXPECT_EQ(State(), "Run");
    Machine->SetFloatParameter(x, 2);
    update(1);
    EXPECT_EQ(State(), "Jump");
    // Nothing is set again while the jump runs out, and the other layer waits for the base layer's time alone.
    Machine->SetFloatParameter(x, 0);
    // Eight updates of 0.1 outlast the jump's 0.5, so the machine is back in Run by its end
    // condition.
    update(8);
    EXPECT_EQ(State(), "Run");
    // So far 3 + 2 + 1 + 8 updates of 0.1 make 1.4 in all, which is short of the 1.5 that Off
    // waits for. Fifteen more take the base layer past it.
    EXPECT_EQ(State(1), "Off");
    update(15);
    EXPECT_EQ(State(1), "On");

    // Writing the value directly bypasses SetIntParameter, so ParametersChanged has to tell the
    // machine about it.
    Machine->Parameters.at(pick).ValueInt = 2;
    Machine->ParametersChanged();
    update(1);
    EXPECT_EQ(State(), "Fall");
    Machine->SetIntParameter(pick, 0);
    update(1);
    EXPECT_EQ(State(), "Run");
}

TEST_F(AnimationStateMachineOldTest, FiresEachClipEventOnceWhateverTheFrameLength) {
    Load("States: {Jump: {Clip: Jump, To: Route}, Route: {Switch: [Jump if X > 1, Run]}, Run: Run}");
    // Each step divides 2.25 evenly and is exact in binary (144, 9, 3 and 1 updates), so each pass
    // gives Run the same playing time without rounding drift.
    for (const float step : {1 / 64.0f, 0.25f, 0.75f, 2.25f}) {
        // Reset and the cleared marks let each step length start afresh on the same figure.
        Machine->Reset();
        Probe->Marks.clear();
        while (Machine->GetLayerCurrentStateIndex(0) != 3) Machine->CustomUpdate(step);
        // The loop above leaves once the state index is 3, when the jump and the route are behind
        // and Run has begun.
        for (float time = 0; time < 2.25f; time += step) Machine->CustomUpdate(step);
        Machine->CustomUpdate(0);
        Frames();
        // Run lasts 1 and loops: a at 0, b at 0.5, c and a at 1, b at 1.5, c and a at 2. The next
        // b would come at 2.5, beyond the 2.25 played. A long step must deliver all the events it
        // crosses, in this order.
        EXPECT_EQ(Probe->Marks, "j k start a b c a b c a") << step;
    }
}

TEST_F(AnimationStateMachineOldTest, AnEventMayResetDeactivateOrDestroyTheMachine) {
    // Each reaction pulls the machine's state away while it is still handing out events.
    const std::function<void()> reactions[] = {[this] { Machine->Reset(); }, [this] { Figure->SetActive(false); },
                                               [this] { Engine::DestroyNow(Figure); }};
    for (const auto& react : reactions) {
        Load("States: {Run: {Clip: Run, Exit: Mark exit}}");
        std::string marks;
        Probe->OnMark = [&](const std::string& mark) {
            marks += mark + " ";
            if (mark == "a") react();
        };
        AnimationStateMachineOld& machine = *Machine;
        machine.CustomUpdate(0);
        // The step of 0.9 also crosses b at 0.5, but the reaction to a ends the playback first.
        machine.CustomUpdate(0.9f);
        // The clip's stop event and the state's Exit still fire, in that order, and b stays out.
        EXPECT_EQ(marks, "start a stop exit ");
        EXPECT_FALSE(machine.IsLayerPlaying(0));
    }
}

TEST_F(AnimationStateMachineOldTest, BlendTreesWeighTheirPoints) {
    Load("States: {Line: {Blend: X, Points: {0: Run, 1: Jump}, To: Plane if Go},"
         "Plane: {Blend: [X, Y], Points: {0 0: Run, 1 0: Jump, 0 1: Fall}, Triangles: [[0, 1, 2]]}}");
    const auto weightsAt = [this](float x, float y) {
        Machine->SetFloatParameter(Machine->FindParameterIndex("X"), x);
        Machine->SetFloatParameter(Machine->FindParameterIndex("Y"), y);
        // A step of zero moves no time but still takes transitions and works out the weights.
        Machine->CustomUpdate(0);
        return Weights();
    };
    // Outside the range from 0 to 1 the nearest end point takes all the weight, as 3 does on the
    // other side.
    EXPECT_THAT(weightsAt(-1, 0), Are({1, 0}));
    EXPECT_THAT(weightsAt(3, 0), Are({0, 1}));
    EXPECT_THAT(weightsAt(0.25f, 0), Are({0.75f, 0.25f}));
    // The blended length is 0.75 * 1 + 0.25 * 0.5 = 0.875, and the speed is its inverse.
    EXPECT_FLOAT_EQ(Machine->Layers[0].CurrentNormalizedSpeed, 1 / 0.875f);
    Go();
    // Inside the triangle the weights are barycentric: Jump takes x, Fall takes y and Run the
    // rest, 1 - 0.25 - 0.25.
    EXPECT_THAT(weightsAt(0.25f, 0.25f), Are({0.5f, 0.25f, 0.25f}));
    // A point outside is moved to the nearest one on the triangle. (1, 1) becomes (0.5, 0.5), (-1,
    // 0.25) becomes (0, 0.25), and (5, -1) becomes the corner (1, 0).
    EXPECT_THAT(weightsAt(1, 1), Are({0, 0.5f, 0.5f}));
    EXPECT_THAT(weightsAt(-1, 0.25f), Are({0.75f, 0, 0.25f}));
    EXPECT_THAT(weightsAt(5, -1), Are({0, 1, 0}));
}

TEST_F(AnimationStateMachineOldTest, FadesAClipIntoItselfUnderASecondName) {
    Load("Any: Fall if Go over 1, States: {Fall: Fall}");
    Machine->CustomUpdate(0);
    Go();
    Machine->CustomUpdate(0.5f);
    // A clip cannot fade against itself under one name, so halfway through the fade a second
    // instance plays as Fall_0.
    EXPECT_TRUE(Machine->TargetAnimation->IsPlaying("Fall") && Machine->TargetAnimation->IsPlaying("Fall_0"));
    // The pool refuses to go while the figure still plays its instances; once the figure is
    // destroyed, removal works.
    EXPECT_THROW(AnimationManager::RemoveAnimationClipInstancePool("Fall"), Engine::ArgumentError);
    Engine::DestroyNow(Figure);
    EXPECT_NO_THROW(AnimationManager::RemoveAnimationClipInstancePool("Fall"));
}

TEST_F(AnimationStateMachineOldTest, ReportsEndlessChainsAndMissingClips) {
    // Both states are mere switches to each other, so no update could come to rest in either.
    Load("States: {A: {Switch: B}, B: {Switch: A}}");
    EXPECT_THAT([this] { Machine->CustomUpdate(0); }, ThrowsMessage<Engine::Error>("Infinite loop!"));
    Load("States: {A: Nowhere}");
    // The message must give the clip's full path, folder included, and the state that asked for
    // it.
    EXPECT_THAT([this] { Machine->CustomUpdate(0); },
                ThrowsMessage<Engine::Error>(HasSubstr("AnimationClip Clips/Nowhere for state A")));
}

TEST_F(AnimationStateMachineOldTest, UnusedClipsAreSweptUnlessAlwaysLoaded) {
    Load("States: {Fall: {Clip: Fall, Priority: AlwaysLoaded, To: Jump if Go}, Jump: Jump}");
    AnimationClipInfoMap preloaded;
    AnimationStateMachineHelper::PreloadAllGameStateAnimations(*Machine, preloaded);
    // Preloading takes only clips marked AlwaysLoaded; Jump loads when its state is entered.
    EXPECT_THAT(preloaded, testing::ElementsAre(testing::Key("Clips/Fall")));
    Go();
    Machine->CustomUpdate(0);
    EXPECT_EQ(AnimationManager::FindAnimationClipInfo("Clips/Jump")->PlayScore, 14);

    Figure->SetActive(false);
    // With the figure inactive nothing plays. Jump's clip must stay through frame 14 * 60 = 840,
    // in line with its score of 14, and be gone by frame 1020, while Fall stays for its priority.
    for (int frame = 1; frame <= 17 * 60; ++frame) {
        Frames();
        AnimationManager::Update();
        // ASSERT rather than EXPECT ends the test at the first early loss instead of repeating the
        // failure on later frames.
        ASSERT_TRUE(frame > 14 * 60 || AnimationManager::FindAnimationClipInfo("Clips/Jump"));
    }
    EXPECT_FALSE(AnimationManager::FindAnimationClipInfo("Clips/Jump"));
    EXPECT_FALSE(AssetManager::FindAsset("Clips/Jump"));
    EXPECT_TRUE(AnimationManager::FindAnimationClipInfo("Clips/Fall"));
}

TEST_F(AnimationStateMachineOldTest, AnAlwaysLoadedClipStaysWhenAnotherMachineLoadedItFirst) {
    Load("States: {Fall: {Clip: Fall, Priority: AlwaysLoaded}}");
    // Another figure's machine, for which the clip may go once it has not played for a while.
    AnimationManager::LoadFromResources("Clips/Fall", 0);
    AnimationClipInfoMap preloaded;
    // The clip is already in the store with a score of 0, so preloading has to raise an existing
    // entry rather than rely on loading it anew.
    AnimationStateMachineHelper::PreloadAllGameStateAnimations(*Machine, preloaded);

    Figure->SetActive(false);
    for (int frame = 1; frame <= 17 * 60; ++frame) {
        Frames();
        AnimationManager::Update();
    }
    EXPECT_TRUE(AnimationManager::FindAnimationClipInfo("Clips/Fall"));
    // The handle given out by the preload must still be loaded too, not merely listed.
    EXPECT_TRUE(preloaded.at("Clips/Fall")->IsLoaded());
    Figure->SetActive(true);
    // Playing the clip after the long idle stretch shows that it is still usable.
    EXPECT_NO_THROW(Machine->CustomUpdate(0.1f));
    EXPECT_EQ(State(), "Fall");
}

TEST_F(AnimationStateMachineOldTest, ClipsLoadFromBundles) {
    Engine::Assets::AddFile("Streaming/Yard.bundle", "Build: {type: AnimationClip, Length: 2}");
    const auto bundle = AssetManager::LoadAsyncBundle("Yard", "", {}, 0);
    const auto damaged = AssetManager::LoadAsyncBundle("Other", "Streaming/Yard", {}, 1234);
    // Loading is asynchronous: the bundle stays in Loading until AssetManager::Update runs.
    EXPECT_EQ(bundle->State, AssetManager::State::Loading);
    AssetManager::Update();
    // The same file, requested with 1234 as the last argument instead of 0, must end as failed.
    EXPECT_EQ(damaged->State, AssetManager::State::Failed);
    // ooLength is the inverse of the length: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(AnimationManager::LoadFromBundle(bundle, "Yards/Build", 5)->ooLength, 0.5f);
}

TEST_F(AnimationStateMachineOldTest, RefusesAClipMarkedAsNoneOfItsOwn) {
    AddContent("Clips/AnimatorOnly", "type: AnimationClip\nLength: 1\nLegacy: false\n");
    EXPECT_THAT([] { AnimationManager::LoadFromResources("Clips/AnimatorOnly", 5); },
                ThrowsMessage<Engine::ArgumentError>(HasSubstr("must be marked as Legacy!")));
    // The refusal must not leave a half-made entry behind in the store.
    EXPECT_FALSE(AnimationManager::FindAnimationClipInfo("Clips/AnimatorOnly"));
}

} // namespace
} // namespace Korvalen::Animation
