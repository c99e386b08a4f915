/*
 * Directs the robber in the current yard with two state machines, one for the root and one for the
 * body. The root's machine is stepped first; its clips pass triggers on to the body, and late in
 * the frame the body is moved onto the root's animated point. Reset is the way in: it places both
 * at the yard, then either hides them or restarts them and tells the root's machine how to begin.
 * The first few intros are played in a fast form, counted in the user's preferences.
 */
#include "meta/collection/yard/YardRobberRootAnimationController.h"

#include "backend/persistence/UserPrefs.h"
#include "character/model/CharacterRigController.h"
#include "character/props/CharacterPropsController.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/util/StaticRandom.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/YardController.h"

#include <sstream>

namespace Korvalen::Brisklane {

namespace {

constexpr int MaxFastIntroCount = 3;
constexpr const char* FastIntroCountUserPrefs = "RobberFastIntroCount";

/// Counts the intro while it is one of the first few, and tells whether it is. The count stops there, so that a stored
/// count past any number of intros is never counted on beyond an int.
bool IsFastIntroDue() {
    // From a stored 0, three calls return true and leave 3 behind; the fourth returns false and
    // writes nothing.
    const int count = UserPrefs::GetInt(FastIntroCountUserPrefs);
    if (count >= MaxFastIntroCount) return false;
    UserPrefs::SetInt(FastIntroCountUserPrefs, count + 1);
    UserPrefs::Save();
    return true;
}

} // namespace

DESCRIBE(RobberHideVfxController, Engine::Component) {
    REQUIRED(RobberHidePS);
    REQUIRED(RobberTransform);
    REQUIRED(VFXTransform);
}

DESCRIBE(YardRobberAnimationController, BaseAnimationEvents) {
    REQUIRED(AnimationStateMachine);
    FIELD(CharacterRigController);
    FIELD(CharacterPropsController);
    METHOD(Play);
    METHOD(PlayIndex);
    METHOD(PlayProp);
    METHOD(PlayPropIndex);
    METHOD(PlayPropRandom);
    METHOD(StopProp);
    METHOD(ResetProps);
}

DESCRIBE(YardRobberRootAnimationController, Enterprise::ActiveComponent) {
    REQUIRED(AnimationStateMachine);
    REQUIRED(YardRobberAnimationController);
    REQUIRED(RootTransform);
    REQUIRED(RobberHideVfxController);
    METHOD(Play);
    METHOD(PlayIndex);
    METHOD(SetPeekAnimationIndex);
}

void RobberHideVfxController::PlayEffect() {
    RobberHidePS->GetTransform().SetParent(VFXTransform, Engine::Keep::Local);
    // The position is set after the change of parent, which keeps only local values and so would
    // move the effect away from the robber.
    RobberHidePS->GetTransform().SetPosition(RobberTransform->Position());
    RobberHidePS->Play();
}

// The body

void YardRobberAnimationController::Reset() {
    BaseAnimationEvents::Reset();
    AnimationStateMachine->Reset();
    ResetProps();
}

void YardRobberAnimationController::OnUpdate() {
    // The rig, the machine and the props all advance by this same step.
    const float deltaTime = Engine::Time::Delta();
    BaseAnimationEvents::OnUpdate();
    if (CharacterRigController) CharacterRigController->OnUpdate(deltaTime);
    AnimationStateMachine->CustomUpdate(deltaTime);
    if (CharacterPropsController) CharacterPropsController->OnUpdate(deltaTime);
}

bool YardRobberAnimationController::Play(const std::string& name) {
    const int trigger = AnimationStateMachine->FindParameterIndex(name);
    if (trigger >= 0) AnimationStateMachine->SetBoolTriggerParameter(trigger);
    return trigger >= 0;
}

bool YardRobberAnimationController::PlayIndex(const std::string& name, int index) {
    const int trigger = AnimationStateMachine->FindParameterIndex(name);
    if (trigger >= 0) AnimationStateMachine->SetIntTriggerParameter(trigger, index);
    return trigger >= 0;
}

void YardRobberAnimationController::PlayProp(const std::string& name) {
    CharacterPropsController->PlayProp(name);
}

void YardRobberAnimationController::PlayPropIndex(const std::string& name, int index) {
    CharacterPropsController->PlayPropIndex(name, index);
}

void YardRobberAnimationController::PlayPropRandom(const std::string& names) {
    std::istringstream words(names);
    // Splits at any run of white space, so extra spaces give no empty names.
    const std::vector<std::string> choices(std::istream_iterator<std::string>(words), {});
    const int count = static_cast<int>(choices.size());
    if (count == 0) return;
    if (count == 1) return PlayProp(choices.front());

    int index = StaticRandom::Next(count);
    // A repeated index moves one place on or one place back, round the end of the list. With three
    // names and index 2 again, the step is 1 or 2 and gives 0 or 1. At least two names are left
    // here, so the step never leads back to the same place. What is remembered is the place in the
    // list, not the name, and it starts at 0.
    if (index == _lastNameIndex) index = (index + (StaticRandom::Next(100) > 50 ? 1 : count - 1)) % count;
    _lastNameIndex = index;
    PlayProp(choices[index]);
}

void YardRobberAnimationController::StopProp(const std::string& name) {
    CharacterPropsController->StopProp(name);
}

void YardRobberAnimationController::ResetProps() {
    if (CharacterPropsController) CharacterPropsController->Reset(TransportType::None);
}

// The root

void YardRobberRootAnimationController::Reset(StartAction startAction) {
    // The count is touched only for an Intro, so other starts do not use up the fast ones.
    if (startAction == StartAction::Intro && IsFastIntroDue()) startAction = StartAction::FastIntro;

    const Vector3 yardPosition = YardManager->CurrentYardController->GetTransform().Position();
    GetTransform().SetPosition(yardPosition);
    YardRobberAnimationController->GetTransform().SetPosition(yardPosition);
    // Read before the robber may be hidden. Peeks use this level until the next Reset, which is
    // why an upgrade has to end in one.
    _upgradeIndex = YardManager->GetCurrentYardElementLevel(0);
    if (!YardManager->IsCurrentYardUnlockedAndDownloaded()) return Hide();

    Restart(true);
    // These follow Restart, which resets the machine. The action goes over as its number, Intro as
    // 1 and YardUpgrade as 5, so the order of the enum is part of what the machine relies on.
    AnimationStateMachine->SetIntTriggerParameter(Parameter("StartAction"), static_cast<int>(startAction));
    AnimationStateMachine->SetIntParameter(Parameter("YardIndex"), YardManager->CurrentSelectedIndex);
    AnimationStateMachine->SetIntParameter(Parameter("UpgradeIndex"), _upgradeIndex);
}

void YardRobberRootAnimationController::Hide(bool playSmokeVfx) {
    // Has to be read before Restart switches the object off; a robber who was already hidden
    // leaves no smoke.
    const bool wasThere = Owner().IsActiveSelf();
    Restart(false);
    if (playSmokeVfx && wasThere) RobberHideVfxController->PlayEffect();
}

void YardRobberRootAnimationController::Restart(bool active) {
    Owner().SetActive(active);
    // Root and body are separate scene objects, so both have to be switched.
    YardRobberAnimationController->Owner().SetActive(active);
    AnimationStateMachine->Reset();
    YardRobberAnimationController->Reset();
}

void YardRobberRootAnimationController::OnUpdate() {
    BaseDialogState* dialog = DialogStateManager->CurrentState();
    // Set before the machine is stepped, so that it decides on the present dialog. With no dialog
    // open the value is false.
    AnimationStateMachine->SetBoolParameter(
        Parameter("DialogActive"), dialog && dialog->BlockOtherDialogs(static_cast<BaseDialogState*>(nullptr)));
    AnimationStateMachine->CustomUpdate(Engine::Time::Delta());
    // Comes after the root's step, so a trigger raised on the body during that step is already
    // there when the body's machine runs.
    YardRobberAnimationController->OnUpdate();
}

void YardRobberRootAnimationController::OnLateFrame() {
    Engine::Transform& body = YardRobberAnimationController->GetTransform();
    body.SetPositionAndRotation(RootTransform->Position(), RootTransform->Rotation());
    body.SetLocalScale(RootTransform->LocalScale());
}

void YardRobberRootAnimationController::SetPeekAnimationIndex(int count) {
    const int peek = StaticRandom::Next(count);
    // Each level has its own block of count animations: with a count of 3 and level 2 the block is
    // 6 to 8, and a peek of 1 gives 7. The body's PeekLoop ignores the level and counts from 1, so
    // it gets 2.
    AnimationStateMachine->SetIntParameter(Parameter("AnimationIndex"), peek + count * _upgradeIndex);
    PlayIndex("PeekLoop", peek + 1);
}

} // namespace Korvalen::Brisklane
