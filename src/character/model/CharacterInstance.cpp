/*
 * Assembles a character from a state machine, an animation controller and a model, and replaces or
 * removes the model on demand. The state machine is loaded once and stays while `Load` swaps
 * models beneath it. Props are created elsewhere, attached through `AttachPropsController`, and
 * detached before a model is destroyed. In `OnUpdate` the animation controller goes first, then
 * the events, then the model; the rig is left to `OnLateUpdate`.
 */
#include "character/model/CharacterInstance.h"

#include "character/animation/PreloadedClips.h"
#include "character/props/CharacterPropsController.h"
#include "foundation/util/ResourcesHelper.h"

namespace Korvalen::Brisklane {

CharacterInstance::CharacterInstance(Brisklane::CharacterData& character, Brisklane::BotType botType, bool lowFidelity,
                                     const Ref<Engine::Transform>& parent)
    : BotType(botType), _loadProfile(CharacterLoadProfile::ForBotType(botType)), _parent(parent) {
    LoadAnimationStateMachine();
    MainCharacterAnimationController = &_animationController;
    _animationController.Init(AnimationStateMachine, CharacterAnimationEvents);
    // C++ runs no destructor for an object whose constructor throws, so the state machine loaded
    // above has to be destroyed here before the exception goes on.
    try {
        Load(character, lowFidelity);
    } catch (...) {
        Destroy();
        throw;
    }
    Reset();
}

void CharacterInstance::SetRun(const Dep<CharacterRun>& run) {
    // The run is kept in the events as well as in the model, because `Load` copies it from there
    // into the next model.
    CharacterAnimationEvents->Run = run;
    CharacterData->Run = run;
}

bool CharacterInstance::HasValidLowFidelityCharacter(const Brisklane::CharacterData& type, bool lowFidelity) {
    // A request for low fidelity counts only if the character has such a model; otherwise the
    // regular one is used.
    return lowFidelity && type.LowFidelityCharacter.IsValid();
}

const AssetReference& CharacterInstance::GetCharacterReference(const Brisklane::CharacterData& type, bool lowFidelity) {
    return lowFidelity ? type.LowFidelityCharacter : type.Character;
}

void CharacterInstance::LoadAnimationStateMachine() {
    AnimationStateMachine =
        ResourcesHelper::LoadInstance<Animation::AnimationStateMachineOld>({_loadProfile.AnimationStateMachinePath});
    AnimationStateMachine->UpdateTime = false;
    AnimationStateMachine->UpdateIfPaused = false;
    AnimationStateMachine->GetTransform().SetParent(_parent);
    CharacterAnimationEvents = AnimationStateMachine->GetComponent<Brisklane::CharacterAnimationEvents>();
    PreloadedClips::Install(*AnimationStateMachine);
}

Ref<Character3DReference> CharacterInstance::Load(Brisklane::CharacterData& type, bool lowFidelity) {
    const bool isLowFidelity = HasValidLowFidelityCharacter(type, lowFidelity);
    // Compares the fidelity actually in use, not the one asked for. Asking for low fidelity on a
    // loaded character that has no such model gives false on both sides and returns the present
    // model.
    if (CharacterData && &type == CharacterCustomizationData && isLowFidelity == IsLowFidelity) return CharacterData;

    // The new model is loaded completely before the old one is touched, so a failure here leaves
    // the current character in place.
    const Ref<Character3DReference> model = LoadModel(type, isLowFidelity);
    if (CharacterData) {
        // Comes before `Reset`, which then finds no props, and before the old model is destroyed.
        // After a swap the caller has to attach the props again.
        DetachPropsController();
        Reset();
        Engine::Destroy(&CharacterData->Owner());
    }
    CharacterData = model;
    CharacterCustomizationData = &type;
    IsLowFidelity = isLowFidelity;

    AnimationStateMachine->SetTargetAnimation(CharacterData->Animation);
    CharacterAnimationEvents->MainCharacterAnimationController = MainCharacterAnimationController;
    CharacterAnimationEvents->CharacterAudioIndex = CharacterData->CharacterAudioIndex;
    CharacterAnimationEvents->CharacterController = CharacterData;
    CharacterData->Run = CharacterAnimationEvents->Run;
    Engine::Shader::Globals().SetFloat("_Gold", 0);
    return CharacterData;
}

Ref<Character3DReference> CharacterInstance::LoadModel(const Brisklane::CharacterData& type, bool isLowFidelity) const {
    const Ref<Character3DReference> loaded =
        Character3DReference::Load(GetCharacterReference(type, isLowFidelity), _loadProfile.LoadRunnerVfx);
    Character3DReference& model = *loaded;
    try {
        // Must come before the add-ons, since `ShouldSkipAddOn` reads the fidelity set here.
        model.SetLowFidelity(isLowFidelity);
        if (_loadProfile.LoadAddOns) model.LoadAddOns(type.Addons);
        if (_loadProfile.LoadAirplane) model.InstantiateAirPlane(type.AirplaneReference);
        if (_loadProfile.LoadHelmet) model.InstantiateHelmet(type.HelmetReference);
        if (_loadProfile.LoadMagnet) model.InstantiateMagnet(type.MagnetReference);
    } catch (...) {
        // Half a model is no model: it goes, and the one before it stays.
        Engine::Destroy(&model.Owner());
        throw;
    }
    model.Owner().Name = type.Customization.Id;
    model.GetTransform().SetParent(_parent);
    model.Owner().SetActive(true);
    return loaded;
}

void CharacterInstance::Reset() {
    if (!CharacterData) return;

    _animationController.Reset();
    if (const auto props = CharacterPropsController()) props->Reset(TransportType::None);
    CharacterData->CharacterRigController->Reset();
    // Index and bucket flag are sent after the controller's reset, so that the reset cannot undo
    // them.
    _animationController.SetAnimationCharacter(CharacterData->CharacterAnimationIndex, 0);
    _animationController.SetAnimationBucket(CharacterCustomizationData->EarsHidden);
}

void CharacterInstance::Destroy() {
    if (!AnimationStateMachine) return;

    // Detaching leaves the props alive; `DestroyPropsController` is the call that also destroys
    // them.
    DetachPropsController();
    Reset();
    Engine::Destroy(&AnimationStateMachine->Owner());
    if (CharacterData) Engine::Destroy(&CharacterData->Owner());
    EndLife();
}

Ref<CharacterPropsController> CharacterInstance::CharacterPropsController() const {
    return _animationController.CharacterPropsController;
}

void CharacterInstance::SetPropsController(const Ref<Brisklane::CharacterPropsController>& props) {
    // Controller and events each hold a reference to the props; setting both here keeps them the
    // same.
    _animationController.CharacterPropsController = props;
    CharacterAnimationEvents->CharacterPropsController = props;
}

void CharacterInstance::AttachPropsController(const Ref<Brisklane::CharacterPropsController>& props) {
    SetPropsController(props);
    props->AttachToCharacter(*CharacterData);
}

void CharacterInstance::DetachPropsController() {
    const auto props = CharacterPropsController();
    if (!props) return;

    props->Detach(props->GetTransform());
    SetPropsController(nullptr);
}

void CharacterInstance::DestroyPropsController() {
    // The local reference is needed, as detaching clears the stored one before the props are
    // destroyed.
    const auto props = CharacterPropsController();
    if (!props) return;

    DetachPropsController();
    Engine::Destroy(&props->Owner());
}

void CharacterInstance::OnUpdate(float deltaTime) {
    _animationController.OnUpdate(deltaTime);
    CharacterAnimationEvents->OnUpdate();
    // An inactive model is not updated, so the countdown of its speed effect stands still while
    // the state machine runs on.
    if (CharacterData->IsActiveAndEnabled()) CharacterData->OnUpdate(deltaTime);
}

void CharacterInstance::OnLateUpdate(float deltaTime) {
    if (CharacterData->IsActiveAndEnabled()) CharacterData->CharacterRigController->OnUpdate(deltaTime);
}

} // namespace Korvalen::Brisklane
