/*
 * Passes the robber's actions to his state machine as numbered parameters, whose indices are
 * looked up once when the component is created. Each update steps the machine and then the rig
 * with the time it is given, and after that moves the size toward its goal if a blend is running.
 * Resets, checkpoints and the chase only set that goal or the size itself, so the next update
 * carries the change out.
 */
#include "runner/robber/RobberAnimationController.h"

#include "character/animation/PreloadedClips.h"
#include "character/model/CharacterRigController.h"
#include "engine/assets/Describe.h"
#include "runner/GameController.h"
#include "runner/robber/RobberController.h"

namespace Korvalen::Brisklane {
namespace {

constexpr float ScaleTolerance = 0.001f;

bool IsInChaseWorld() {
    return GameController::Instance()->RobberController->IsInChaseWorld();
}

} // namespace

DESCRIBE(RobberAnimationController, BaseAnimationEvents) {
    REQUIRED(AnimationStateMachine);
    REQUIRED(CharacterRigController);
    FIELD(DefaultScale);
    FIELD(CheckpointScale);
    FIELD(CoonChaseFightScale);
    FIELD(BlendSpeed);
    METHOD(OnCheckpointIdle);
    METHOD(OnCheckpointAction);
    METHOD(OnChaseStartClosingIn);
    METHOD(SetOpenHatchAnimationPlaying);
}

void RobberAnimationController::OnCreated() {
    BaseAnimationEvents::OnCreated();

    Animation::AnimationStateMachineOld& machine = *AnimationStateMachine;
    _parameterActionIndex = machine.FindParameterIndex("Action");
    _parameterFightActionIndex = machine.FindParameterIndex("FightAction");
    _parameterInAirIndex = machine.FindParameterIndex("InAir");
    _parameterStartActionIndex = machine.FindParameterIndex("StartAction");
    _parameterIntroIndexIndex = machine.FindParameterIndex("IntroIndex");
    _parameterFightIndexIndex = machine.FindParameterIndex("FightIndex");
    // OnUpdate hands the time over through CustomUpdate, so the machine must not advance on its
    // own as well.
    machine.UpdateTime = false;
    PreloadedClips::Install(machine);
}

void RobberAnimationController::SetAnimationAction(Action action) {
    AnimationStateMachine->SetIntTriggerParameter(_parameterActionIndex, static_cast<int>(action));
}

void RobberAnimationController::SetAnimationStartAction(StartAction startAction) {
    AnimationStateMachine->SetIntTriggerParameter(_parameterStartActionIndex, static_cast<int>(startAction));
}

void RobberAnimationController::TriggerFightAction(FightAction fightAction) {
    AnimationStateMachine->SetIntTriggerParameter(_parameterFightActionIndex, static_cast<int>(fightAction));
}

void RobberAnimationController::SetFightIndex(int index) {
    AnimationStateMachine->SetIntTriggerParameter(_parameterFightIndexIndex, index);
}

void RobberAnimationController::SetAnimationInAir(bool inAir) {
    AnimationStateMachine->SetBoolParameter(_parameterInAirIndex, inAir);
}

void RobberAnimationController::SetAnimationIntroIndex(int index) {
    AnimationStateMachine->SetIntParameter(_parameterIntroIndexIndex, index);
}

void RobberAnimationController::OnUpdate(float deltaTime) {
    BaseAnimationEvents::OnUpdate();
    AnimationStateMachine->CustomUpdate(deltaTime);
    CharacterRigController->OnUpdate(deltaTime);
    if (!IsScaleBlending) return;

    // The size moves at a steady rate: from 1.5 to 1.3 at 0.3 a second takes about two thirds of a
    // second.
    SetScale(Math::MoveTowards(CurrentScale, BlendToScale, BlendSpeed * deltaTime));
    // Ends the blend once the goal is as good as reached, so the transform is not written in each
    // later frame.
    IsScaleBlending = std::abs(CurrentScale - BlendToScale) >= ScaleTolerance;
}

void RobberAnimationController::OnReset() {
    BlendToScale = DefaultScale;
    IsScaleBlending = false;
    SetScale(DefaultScale);
}

void RobberAnimationController::OnCoonChaseEnd(bool perfectEnd) {
    // The index tells the two endings apart: 1 for a perfect one, 0 otherwise.
    SetFightIndex(perfectEnd ? 1 : 0);
    BlendTo(DefaultScale);
}

void RobberAnimationController::OnCheckpointIdle() {
    // Resetting first also stops a blend that is still running, which would otherwise pull the
    // checkpoint size straight back.
    OnReset();
    if (!IsInChaseWorld()) SetScale(CheckpointScale);
}

void RobberAnimationController::OnCheckpointAction() {
    // In the chase world the idle left him at his default size, so there is nothing to ease back
    // from.
    if (!IsInChaseWorld()) BlendTo(DefaultScale);
}

void RobberAnimationController::BlendTo(float scale) {
    // The blend starts from the current size, so a new goal in the middle of a blend causes no
    // jump.
    BlendToScale = scale;
    IsScaleBlending = true;
}

void RobberAnimationController::SetScale(float scale) {
    // Kept in step with the transform, because the next blend step starts from this value and
    // never reads the transform.
    CurrentScale = scale;
    GetTransform().SetLocalScale(Vector3(scale));
}

} // namespace Korvalen::Brisklane
