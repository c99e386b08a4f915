#include "character/props/CharacterPropAnimationController.h"
#include "character/props/CharacterPropsController.h"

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

/// Counts its steps, and may run something in them.
class CountingProp : public CharacterPropAnimationController {
public:
    int Steps = 0;
    std::function<void()> InStep;
    void OnUpdate(float deltaTime) override {
        ++Steps;
        if (InStep) InStep();
        CharacterPropAnimationController::OnUpdate(deltaTime);
    }
};

DESCRIBE(CountingProp, CharacterPropAnimationController) {}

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

/// A character's props as their controller steps them: what is put away and has nothing to do is left alone, and
/// every change of that is heard by the next step, whichever way it came.
class PropsControllerTest : public EngineTest {
protected:
    struct Prop {
        Ref<CountingProp> Controller;
        Ref<CountingPropEffect> Effect;
    };

    /// A prop under the character, with its machine on it and an effect below it or on an object of its own.
    Prop AddProp(bool effectBelow) {
        Prop prop;
        const auto object = Spawn(Machine, &Character->GetTransform());
        prop.Controller = object->AddComponent<CountingProp>();
        prop.Controller->AnimationStateMachine = object->GetComponent<Animation::AnimationStateMachineOld>();
        const auto effectObject = Spawn("{}", effectBelow ? &object->GetTransform() : nullptr);
        prop.Effect = effectObject->AddComponent<CountingPropEffect>();
        prop.Controller->PropEffects.push_back(prop.Effect);
        Props->CharacterPropsControllers.push_back(prop.Controller);
        return prop;
    }

    void Step() { Props->OnUpdate(1 / 60.0f); }

    Ref<Engine::SceneObject> Character = Spawn("{}");
    Ref<CharacterPropsController> Props = Spawn("{}")->AddComponent<CharacterPropsController>();
};

TEST_F(PropsControllerTest, APropIsSteppedWhileItHasSomethingToDo) {
    const Prop away = AddProp(true), shown = AddProp(true), withEffectElsewhere = AddProp(false);
    away.Controller->Owner().SetActive(false);
    withEffectElsewhere.Controller->Owner().SetActive(false);
    Step();
    Step();
    EXPECT_EQ(away.Controller->Steps, 0);
    EXPECT_EQ(shown.Controller->Steps, 2);
    EXPECT_EQ(shown.Effect->Updates, 2);
    EXPECT_EQ(withEffectElsewhere.Effect->Updates, 2);

    // Shown from outside, between two steps.
    away.Controller->Owner().SetActive(true);
    Step();
    EXPECT_EQ(away.Controller->Steps, 1);
    EXPECT_EQ(away.Effect->Updates, 1);
    // Put away with the whole character, and shown with it again.
    Character->SetActive(false);
    Step();
    EXPECT_EQ(shown.Controller->Steps, 3);
    Character->SetActive(true);
    Step();
    EXPECT_EQ(shown.Controller->Steps, 4);
    EXPECT_EQ(shown.Effect->Updates, 4);
}

TEST_F(PropsControllerTest, AStepThatShowsOrHidesALaterPropIsHeardInTheSameStep) {
    const Prop first = AddProp(true), second = AddProp(true), third = AddProp(true);
    second.Controller->Owner().SetActive(false);
    Step();
    first.Controller->InStep = [&] {
        second.Controller->Owner().SetActive(true);
        third.Controller->Owner().SetActive(false);
    };
    Step();
    EXPECT_EQ(second.Controller->Steps, 1);
    EXPECT_EQ(second.Effect->Updates, 1);
    EXPECT_EQ(third.Controller->Steps, 1);
}

TEST_F(PropsControllerTest, NewEffectsAreHeardWhileThePropIsPutAway) {
    const Prop prop = AddProp(true);
    prop.Controller->Owner().SetActive(false);
    Step();
    const auto elsewhere = Spawn("{}")->AddComponent<CountingPropEffect>();
    auto effects = prop.Controller->PropEffects;
    effects.push_back(elsewhere);
    prop.Controller->SetPropEffects(effects);
    Step();
    EXPECT_EQ(elsewhere->Updates, 1);
    prop.Controller->SetPropEffects({});
    Step();
    EXPECT_EQ(prop.Controller->Steps, 1);
}

} // namespace
} // namespace Korvalen::Brisklane
