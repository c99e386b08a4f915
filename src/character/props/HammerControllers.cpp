/*
 * Places and plays the particle bursts of a hammer prop, and passes fight actions on to the prop's
 * state machine. In the home scene, attaching splits each effect in two: the particles go under
 * the shared effects parent, and the anchor `SmokeOffset` goes under the character's root joint.
 * Playing an effect joins them again by reading the anchor's world position at that moment and
 * setting the particles there. Detaching takes the anchor back to the prop.
 */
#include "character/props/HammerControllers.h"

#include "character/animation/PreloadedClips.h"
#include "character/model/Character3DReference.h"
#include "engine/assets/Describe.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Korvalen::Brisklane {
namespace {

constexpr Vector3 HitOffsetAtHome{0, 0.5f, 0};
constexpr Vector3 SmokeOffsetAtHome{0.038f, 0, 0.724f};

} // namespace

DESCRIBE(RobberFightHammerHitController, Engine::Component) {
    REQUIRED(HammerHitPS);
}

DESCRIBE(HammerSmokeController, Engine::Component) {
    REQUIRED(HammerSmokePS);
    REQUIRED(HammerHitPS);
}

DESCRIBE(CharacterHammerEffectController, CharacterPropEffectController) {
    REQUIRED(SmokeOffset);
}

DESCRIBE(CharacterHammerHitController, CharacterHammerEffectController) {
    REQUIRED(HammerHitController);
    METHOD(PlayHitEffect);
}

DESCRIBE(CharacterHammerSmokeController, CharacterHammerEffectController) {
    REQUIRED(HammerSmokeController);
    METHOD(PlaySmokeEffect);
}

DESCRIBE(CharacterPropAnimationControllerWithFightActions, CharacterPropAnimationController) {
    // Optional, unlike the references above, so `TriggerFightAction` tests it before use.
    FIELD(CharacterHammerHitController);
}

void RobberFightHammerHitController::PlayEffect(Vector3 position) {
    // The world rotation is set too, so the burst keeps one orientation however the parent is
    // turned.
    GetTransform().SetPositionAndRotation(position, Math::Identity);
    HammerHitPS->Replay();
}

void HammerSmokeController::PlayEffect(Vector3 position) {
    GetTransform().SetPositionAndRotation(position, Math::Identity);
    HammerSmokePS->Play();
    HammerHitPS->Play();
}

// One static shared by every hammer effect, handed out by reference so that the scene's controller
// can assign it. While it is empty, `AnchorInHomeScene` changes nothing.
Ref<Engine::Transform>& CharacterHammerEffectController::HomeEffectsParent() {
    static Ref<Engine::Transform> parent;
    return parent;
}

void CharacterHammerEffectController::AnchorInHomeScene(Engine::Transform& particles, Vector3 offsetFromRootJoint) {
    const Ref<Engine::Transform>& homeEffects = HomeEffectsParent();
    const auto rootJoint = CharacterData->CharacterRigController->RootJoint;
    if (!homeEffects || !rootJoint) return;

    // Keeping the local values is enough, since `PlayEffect` sets position and rotation anew for
    // each burst.
    particles.SetParent(homeEffects, Engine::Keep::Local);
    Engine::Transform& anchor = SmokeOffset->GetTransform();
    anchor.SetParent(rootJoint);
    // Local values must be set after the anchor has its new parent, because they are measured from
    // the root joint.
    anchor.SetLocalRotation(Math::Identity);
    anchor.SetLocalPosition(offsetFromRootJoint);
}

void CharacterHammerEffectController::OnDetach(const Ref<Engine::Transform>& rootTransform) {
    CharacterPropEffectController::OnDetach(rootTransform);
    // Done whether or not the anchor had moved. Otherwise it would stay on the character's
    // skeleton after the prop has left it.
    SmokeOffset->GetTransform().SetParent(&GetTransform());
}

void CharacterHammerHitController::OnAttach(const Ref<Engine::Transform>& rootTransform,
                                            const Ref<Character3DReference>& characterData) {
    CharacterHammerEffectController::OnAttach(rootTransform, characterData);
    AnchorInHomeScene(HammerHitController->GetTransform(), HitOffsetAtHome);
}

void CharacterHammerHitController::PlayHitEffect() {
    HammerHitController->PlayEffect(SmokeOffset->GetTransform().Position());
}

void CharacterHammerSmokeController::OnAttach(const Ref<Engine::Transform>& rootTransform,
                                              const Ref<Character3DReference>& characterData) {
    CharacterHammerEffectController::OnAttach(rootTransform, characterData);
    AnchorInHomeScene(HammerSmokeController->GetTransform(), SmokeOffsetAtHome);
}

void CharacterHammerSmokeController::PlaySmokeEffect() {
    HammerSmokeController->PlayEffect(SmokeOffset->GetTransform().Position());
}

void CharacterPropAnimationControllerWithFightActions::OnCreated() {
    PreloadedClips::Install(*AnimationStateMachine);
}

void CharacterPropAnimationControllerWithFightActions::TriggerFightAction(int fightAction) {
    AnimationStateMachine->SetIntTriggerParameter(ParameterIndex(ParameterFightAction), fightAction);
    // The stars start in the same call as the trigger, at the anchor's position before the new
    // action has moved anything.
    if (CharacterHammerHitController) CharacterHammerHitController->PlayHitEffect();
}

void CharacterPropAnimationControllerWithFightActions::SetFightIndex(int index) {
    AnimationStateMachine->SetIntParameter(ParameterIndex(ParameterFightIndex), index);
}

} // namespace Korvalen::Brisklane
