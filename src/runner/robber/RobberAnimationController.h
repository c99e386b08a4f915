/*
 * Gives the robber's controller one place to trigger animations and change his size. The setters
 * only hand values on, while time passes only through OnUpdate with a time step, which his
 * controller must call each frame. Some methods are called by name from animation events and
 * answer those with a change of size or a flag.
 */
#pragma once

#include "animation/machine/AnimationStateMachineOld.h"
#include "character/animation/BaseAnimationEvents.h"

namespace Korvalen::Brisklane {

class CharacterRigController;

/// Steps the robber's state machine and rig, and eases his size: larger while he waits far ahead, smaller in the fight.
class RobberAnimationController : public BaseAnimationEvents {
public:
    // clang-format off
    enum class Action {
        // Sent to the machine as plain integers, so the order of the values is part of the
        // contract: Jump is 1, and a value put in before it would shift the rest.
        None, Jump, Duck, JumpLeft, JumpRight, Wait, Start, TruckStart, TruckIdle, TruckHit, TruckOpenHatch, Parachute,
    };
    // clang-format on
    enum class StartAction { None, Direct, Intro, CutIntro };
    enum class FightAction { None, FightStart, FightHit, FightEnd, SaveMeTaunt };

    Ref<Animation::AnimationStateMachineOld> AnimationStateMachine;
    Ref<Brisklane::CharacterRigController> CharacterRigController;
    float DefaultScale = 1.3f;
    float CheckpointScale = 1.5f;
    float CoonChaseFightScale = 1.1f;
    /// Size a second.
    float BlendSpeed = 0.3f;

    float CurrentScale = 1.3f;
    float BlendToScale = 1.3f;
    bool IsScaleBlending = false;
    // Lets the controller skip a hatch trigger while that animation is still playing.
    bool IsPlayingOpenHatchAnimation = false;

    void SetAnimationAction(Action action);
    void SetAnimationStartAction(StartAction startAction);
    void TriggerFightAction(FightAction fightAction);
    void SetFightIndex(int index);
    void SetAnimationInAir(bool inAir);
    void SetAnimationIntroIndex(int index);

    using BaseAnimationEvents::OnUpdate;
    // The using declaration above keeps the base's overload visible, which this one would
    // otherwise hide.
    void OnUpdate(float deltaTime);
    void OnReset();
    void OnCoonChaseEnd(bool perfectEnd);

    // Animation events
    void OnCheckpointIdle();
    void OnCheckpointAction();
    void OnChaseStartClosingIn() { BlendTo(CoonChaseFightScale); }
    void SetOpenHatchAnimationPlaying(bool isPlaying) { IsPlayingOpenHatchAnimation = isPlaying; }

protected:
    void OnCreated() override;

private:
    void BlendTo(float scale);
    void SetScale(float scale);

    // The indices stay at -1 until OnCreated has looked them up.
    int _parameterActionIndex = -1;
    int _parameterFightActionIndex = -1;
    int _parameterInAirIndex = -1;
    int _parameterStartActionIndex = -1;
    int _parameterIntroIndexIndex = -1;
    int _parameterFightIndexIndex = -1;
};

} // namespace Korvalen::Brisklane
