/*
 * Runs modifiers in the late frame, either each by itself or one after another from the list of an
 * `AnimationModifierOrder`. `UpdateInLateUpdate` decides between the two: the order turns it off
 * for the modifiers it takes over, so that they do not run twice in a frame, and on again when it
 * releases one.
 */
#include "animation/modifiers/AnimationModifier.h"

#include "engine/assets/Describe.h"
#include "engine/scene/Transform.h"

namespace Korvalen::Animation {

DESCRIBE(AnimationModifier, Engine::Component) {
    FIELD(UpdateInLateUpdate);
}

DESCRIBE(AnimationModifierOrder, Engine::Component) {
    FIELD(AnimationModifiers);
}

DESCRIBE(TransformOffset, AnimationModifier) {
    FIELD(OffsetPosition);
    FIELD(OffsetEulerRotation);
    FIELD(OffsetScale);
}

void AnimationModifier::OnLateFrame() {
    if (UpdateInLateUpdate) UpdateModifier();
}

void AnimationModifierOrder::AddAnimationModifier(const Ref<AnimationModifier>& modifier) {
    modifier->UpdateInLateUpdate = false;
    AnimationModifiers.push_back(modifier);
}

void AnimationModifierOrder::RemoveAnimationModifier(const Ref<AnimationModifier>& modifier) {
    modifier->UpdateInLateUpdate = true;
    if (const auto listed = std::ranges::find(AnimationModifiers, modifier); listed != AnimationModifiers.end())
        AnimationModifiers.erase(listed);
}

void AnimationModifierOrder::OnFirstFrame() {
    // Modifiers that came into the list through its described field never passed
    // `AddAnimationModifier`, so their flag is cleared here.
    for (const Ref<AnimationModifier>& modifier : AnimationModifiers) modifier->UpdateInLateUpdate = false;
}

void AnimationModifierOrder::OnLateFrame() {
    // Loops over a copy, because an update may add or remove modifiers and so invalidate the
    // list's iterators.
    for (const Ref<AnimationModifier>& modifier : std::vector(AnimationModifiers)) {
        if (modifier) modifier->UpdateModifier();
    }
}

void TransformOffset::UpdateModifier() {
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + OffsetPosition);
    // Multiplied on the right, the offset turns about the transform's own axes, whereas the
    // position is offset along the parent's.
    transform.SetLocalRotation(transform.LocalRotation() * OffsetRotation);
    transform.SetLocalScale(transform.LocalScale() * OffsetScale);
}

} // namespace Korvalen::Animation
