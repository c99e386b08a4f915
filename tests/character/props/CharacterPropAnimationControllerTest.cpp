#include "character/props/CharacterPropAnimationController.h"

#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// Counts the frames that it is given.
class CountingPropEffect : public CharacterPropEffectController {
public:
    int Updates = 0;
    void OnUpdate(float) override { ++Updates; }
};

DESCRIBE(CountingPropEffect, CharacterPropEffectController) {}

constexpr const char* Machine = R"(
ClipPlayer:
AnimationStateMachineOld:
  TargetAnimation: .
  UpdateTime: false
  Machine: {Triggers: [Go], States: {Resting: {To: Moved if Go}, Moved: }}
)";

/// A prop, put away or shown, whose machine and effect lie on it or on another object that is shown.
class PropTest : public EngineTest {
protected:
    struct Case {
        const char* Name;
        bool IsShown;
        bool MachineIsOwn;
        bool HasEffectElsewhere;
        bool MachineRuns;
    };

    void Build(const Case& row) {
        Prop = Spawn(row.MachineIsOwn ? Machine : "{}")->AddComponent<CharacterPropAnimationController>();
        const auto elsewhere = Spawn(Machine);
        Prop->AnimationStateMachine =
            (row.MachineIsOwn ? Prop->Owner() : *elsewhere).GetComponent<Animation::AnimationStateMachineOld>();
        if (row.HasEffectElsewhere) {
            Effect = elsewhere->AddComponent<CountingPropEffect>();
            Prop->PropEffects.push_back(Effect);
        }
        Prop->Owner().SetActive(row.IsShown);
    }

    std::string StateAfterAFrame() {
        Animation::AnimationStateMachineOld& machine = *Prop->AnimationStateMachine;
        machine.SetBoolTriggerParameter(machine.FindParameterIndex("Go"));
        Prop->OnUpdate(1 / 60.0f);
        const int state = machine.GetLayerCurrentStateIndex(0);
        return state < 0 ? "never ran" : machine.GetLayerStateName(0, state);
    }

    Ref<CharacterPropAnimationController> Prop;
    Ref<CountingPropEffect> Effect;
};

TEST_F(PropTest, APutAwayPropLeavesOnlyWhatWouldNotRunAnyway) {
    const Case cases[] = {
        {"shown", true, true, false, true},
        {"put away", false, true, false, false},
        {"put away, its machine on an object that is shown", false, false, false, true},
        {"put away, with an effect on an object that is shown", false, true, true, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        Build(row);
        // Asked twice, since the prop learns where its machine lies on the first frame.
        for (int frame = 0; frame < 2; ++frame) {
            EXPECT_EQ(StateAfterAFrame(), row.MachineRuns ? "Moved" : "never ran");
            if (Effect) EXPECT_EQ(Effect->Updates, frame + 1);
        }
        Effect = nullptr;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
