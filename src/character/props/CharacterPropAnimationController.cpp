/*
 * Hangs a prop on a character's joint and turns named requests into parameters of the prop's state
 * machine. A request first checks that the machine has the name, then shows or hides the prop, and
 * its result tells the caller whether the name was known. Attaching finds the joint, clears the
 * local pose and then tells the effects; detaching tells the effects first and parks the prop
 * hidden. Each step advances the machine and the active effects, and the rest logic lets a stepper
 * leave out props that have nothing to do.
 */
#include "character/props/CharacterPropAnimationController.h"

#include "animation/modifiers/SkinnedMeshRebinder.h"
#include "character/model/Character3DReference.h"
#include "character/props/CharacterPropsController.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE(CharacterPropAnimationController, Engine::Component) {
    REQUIRED(AnimationStateMachine);
    FIELD(AttachTransformPath);
    FIELD(PropEffects);
    FIELD(RebindSkinnedMesh);
    FIELD(PropMeshRenderer);
    FIELD(PropSkinnedMeshRenderer);
    METHOD(Hide);
    METHOD(ToggleMeshVisibility);
    METHOD(OnBicycleDetached);
}

Ref<Engine::Transform> CharacterPropAnimationController::FindChildTransform(const Engine::Transform& parentTransform,
                                                                            const std::string& path) {
    const auto child = parentTransform.Find(path);
    if (!child) throw Engine::Error("Could not find child transform for the following path: {}", path);
    return child;
}

void CharacterPropAnimationController::Attach(Character3DReference& characterData) {
    // Set before the prop is hung up, so that an OnAttached override can already read it. The
    // effects come last, when the prop is in place on its joint.
    CharacterData = &characterData;
    Engine::Transform& root = characterData.PropAttachmentRoot();
    Attach(root);
    for (const auto& effect : PropEffects) effect->OnAttach(&root, CharacterData);
}

void CharacterPropAnimationController::Attach(Engine::Transform& rootTransform) {
    // A wrong path throws here, before the prop has been moved.
    AttachTransform = FindChildTransform(rootTransform, AttachTransformPath);
    AttachToTransform(AttachTransform);
    OnAttached(rootTransform);
}

void CharacterPropAnimationController::AttachToTransform(const Ref<Engine::Transform>& attachTransform) {
    Engine::Transform& transform = GetTransform();
    transform.SetParent(attachTransform, Engine::Keep::Local);
    // Whatever pose the template was saved with is dropped: a prop saved at height 2 with scale
    // 0.5 ends up exactly on the joint at scale 1.
    transform.SetLocalPosition(Math::Zero);
    transform.SetLocalRotation(Math::Identity);
    transform.SetLocalScale(Math::One);
}

void CharacterPropAnimationController::BindToSkeleton(const Character3DReference& characterData) {
    SkinnedMeshRebinder::BindTemplate(&Owner(), characterData.RootJoint, &characterData.GetTransform());
}

void CharacterPropAnimationController::Detach(Engine::Transform& rootTransform) {
    // The effects hear of it while the prop still hangs on its joint and has not been hidden by
    // this call.
    for (const auto& effect : PropEffects) effect->OnDetach(&rootTransform);
    GetTransform().SetParent(&rootTransform);
    TryDisableProp();
    OnDetached();
}

Ref<CharacterPropAnimationController>
CharacterPropAnimationController::CreatePart(const Ref<CharacterPropAnimationController>& original) {
    const auto part = Engine::Instantiate(original);
    // Detach serves to park the new copy: it goes under this prop, hidden, and waits there to be
    // attached to its own joint.
    part->Detach(GetTransform());
    return part;
}

bool CharacterPropAnimationController::Play(std::string_view name) {
    // The check comes before the prop is shown. Names are offered to every prop in turn, and one
    // that does not know the name must stay put away.
    if (!Knows(name)) return false;
    TryEnableProp();
    AnimationStateMachine->SetBoolTriggerParameter(ParameterIndex(name));
    return true;
}

bool CharacterPropAnimationController::PlayIndex(std::string_view name, int index) {
    if (!Knows(name)) return false;
    TryEnableProp();
    AnimationStateMachine->SetIntTriggerParameter(ParameterIndex(name), index);
    return true;
}

bool CharacterPropAnimationController::SetBool(std::string_view name, bool value) {
    if (!Knows(name)) return false;
    // The prop is shown even when the value is false; hiding is left to Stop and Hide.
    TryEnableProp();
    AnimationStateMachine->SetBoolParameter(ParameterIndex(name), value);
    return true;
}

bool CharacterPropAnimationController::Stop(std::string_view name) {
    if (!Knows(name)) return false;
    TryDisableProp();
    return true;
}

void CharacterPropAnimationController::Hide() {
    TryDisableProp();
    AnimationStateMachine->Reset();
}

bool CharacterPropAnimationController::MachineIsOwn() {
    // The answer is worked out once and kept, so the machine must not be exchanged or moved to
    // another object after the first call.
    if (_machinePlace == MachinePlace::Unknown)
        _machinePlace = &AnimationStateMachine->Owner() == &Owner() ? MachinePlace::Own : MachinePlace::Elsewhere;
    return _machinePlace == MachinePlace::Own;
}

bool CharacterPropAnimationController::IsResting() {
    if (!IsEnabled() || Owner().IsActiveInHierarchy() || WorksWhileHidden() || !MachineIsOwn()) return false;
    // An effect below a prop that is put away is itself inactive, and stays so until the prop is shown.
    const Engine::Transform& self = GetTransform();
    // With no effects this holds at once. A missing effect, or one that lies outside the prop and
    // may be active by itself, keeps the prop from resting.
    return std::ranges::all_of(PropEffects, [&self](const Ref<CharacterPropEffectController>& effect) {
        return effect && effect->GetTransform().IsChildOf(self);
    });
}

void CharacterPropAnimationController::SetStepper(const Ref<CharacterPropsController>& stepper) {
    _stepper = stepper;
}

void CharacterPropAnimationController::SetPropEffects(std::vector<Ref<CharacterPropEffectController>> effects) {
    PropEffects = std::move(effects);
    // IsResting reads the effects, so replacing them must be reported, or the stepper would go on
    // using an old answer.
    RestMayHaveChanged();
}

void CharacterPropAnimationController::RestMayHaveChanged() {
    // Until a stepper has registered, nobody holds an answer that could be out of date.
    if (CharacterPropsController* stepper = _stepper.Get()) stepper->PropRestMayHaveChanged();
}

void CharacterPropAnimationController::OnUpdate(float deltaTime) {
    // A character carries a dozen props, most of them put away; one whose machine would not run and that has no
    // effects is left without reaching for either, which would bring their memory in for nothing on every frame.
    if (!Owner().IsActiveInHierarchy() && RestsWhileHidden()) return;
    AnimationStateMachine->CustomUpdate(deltaTime);
    for (const auto& effect : PropEffects) {
        // A hidden prop with effects still gets this far, and an effect that lies elsewhere and is
        // active is stepped all the same.
        if (effect->Owner().IsActiveInHierarchy()) effect->OnUpdate(deltaTime);
    }
}

void CharacterPropAnimationController::ToggleMeshVisibility(bool visible) {
    // Only the renderers are switched. The object stays as active as it was, so the machine and
    // the effects run on behind an invisible mesh.
    if (PropMeshRenderer) PropMeshRenderer->SetEnabled(visible);
    if (PropSkinnedMeshRenderer) PropSkinnedMeshRenderer->SetEnabled(visible);
}

void CharacterPropAnimationController::TryEnableProp() {
    // A real change of state comes back through OnActivated, or OnDeactivated when hiding, which
    // report it to the stepper.
    Owner().SetActive(true);
}

void CharacterPropAnimationController::TryDisableProp() {
    Owner().SetActive(false);
}

} // namespace Korvalen::Brisklane
