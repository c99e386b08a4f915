/*
 * Shows, rides and dismisses the bicycle through its animation state machine. Play and Appear put
 * the joints back and collapse the root, from which the animation grows the bicycle. Hide merely
 * asks for the leaving animation, and OnBicycleDetached switches the prop off afterwards and
 * resets the state machine for the next time.
 */
#include "character/props/transports/BicycleController.h"

#include "animation/modifiers/SkinnedMeshRebinder.h"
#include "engine/assets/Describe.h"
#include "engine/core/Cast.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(BicycleController, CharacterPropWithSyncedAnimations) {
    REQUIRED(FrameJointTransform);
    REQUIRED(PedalFrameJointTransform);
    REQUIRED(PedalLeftJointTransform);
    REQUIRED(PedalRightJointTransform);
    REQUIRED(SteeringBarJointTransform);
    REQUIRED(RibbonLeftJointTransform);
    REQUIRED(RibbonRightJointTransform);
    REQUIRED(WheelBackJointTransform);
    REQUIRED(WheelFrontJointTransform);
}

bool BicycleController::Play(std::string_view propName) {
    if (!CharacterPropWithSyncedAnimations::Play(propName)) return false;
    // The two detach triggers skip this block, since collapsing the root would make the bicycle
    // vanish before its leaving animation could be seen.
    if (propName != DetachBicycleTrigger && propName != DetachBicycleImmediatelyTrigger) {
        // A request to leave that was made while it was hidden is not meant for this ride.
        SetFlag(DetachBicycleTrigger, false);
        SetFlag(DetachBicycleImmediatelyTrigger, false);
        ResetJointTransforms();
        CollapseRootJoint();
    }
    return true;
}

void BicycleController::ShowImmediately() {
    ResetJointTransforms();
    // The root is not among the joints that ResetJointTransforms restores, so a collapse left by
    // Play has to be undone here.
    RootJointTransform->SetLocalScale(Math::One);
}

void BicycleController::Hide() {
    ResetJointTransforms();
    // A hidden bicycle is not stepped: the trigger would wait, and dismiss it when it is next shown.
    if (Owner().IsActiveSelf()) SetFlag(DetachBicycleTrigger, true);
}

void BicycleController::OnBicycleDetached() {
    // If the bicycle or a parent of it is already inactive, there is nothing to switch off.
    if (!Owner().IsActiveInHierarchy()) return;
    TryDisableProp();
    ResetJointTransforms();
    // Without this the state machine would still be in its leaving state when the bicycle is next
    // shown.
    AnimationStateMachine->Reset();
}

void BicycleController::Appear() {
    CharacterPropWithSyncedAnimations::Appear();
    TryEnableProp();
    ResetJointTransforms();
    CollapseRootJoint();
    SetAction(Action::Appear);
}

void BicycleController::SetFlag(std::string_view name, bool value) {
    // Triggers go through the same bool call, so false withdraws one that is still waiting.
    AnimationStateMachine->SetBoolParameter(ParameterIndex(name), value);
}

std::vector<Ref<Engine::Transform>> BicycleController::GetJointTransforms() const {
    // RootJointTransform is left out, and its scale is handled by CollapseRootJoint and
    // ShowImmediately.
    return {FrameJointTransform,       PedalFrameJointTransform,  PedalLeftJointTransform,
            PedalRightJointTransform,  SteeringBarJointTransform, RibbonLeftJointTransform,
            RibbonRightJointTransform, WheelBackJointTransform,   WheelFrontJointTransform};
}

void BicycleController::ApplySkin(TransportSkinController& skinController) {
    const auto* skin = Engine::CastTo<BicycleSkinController>(&skinController);
    // An error here or below passes out through LoadSkin, so TrySetSkin does not record the item
    // as the current skin.
    if (!skin) throw Engine::Error("Tried to apply a non-bicycle skin to a bicycle");
    if (!skin->SkinnedBicycleMeshRenderer)
        throw Engine::Error("Bicycle skin has no skinned bicycle mesh renderer configured");

    // The skin's mesh is tied to this prop's own skeleton, so that the animated joints move it.
    SkinnedMeshRebinder::BindRenderer(skin->SkinnedBicycleMeshRenderer, RootJointTransform, &GetTransform());
}

} // namespace Korvalen::Brisklane
