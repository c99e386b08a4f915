#pragma once

#include "animation/modifiers/AnimationModifier.h"

namespace Korvalen::Animation {

/// Bends a rig after its animation so that an end point reaches for a target.
class IKBase : public AnimationModifier {
public:
    Ref<Engine::Transform> TransformTarget;
    Event<IKBase*> OnPreUpdateEvent, OnPostUpdateEvent;
    /// With the effector's position and this frame's target, which a handler may move.
    Event<IKBase*, Vector3, Vector3*> OnPreUpdateTargetPositionEvent;

    virtual void ResetIK() {}

protected:
    /// Otherwise it blends out.
    bool IsSolving() const { return IsEnabled() && TransformTarget; }
};

} // namespace Korvalen::Animation
