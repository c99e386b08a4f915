#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Animation {

/// Changes transforms after the frame's animation has been applied.
class AnimationModifier : public Engine::Component {
public:
    /// False while an `AnimationModifierOrder` updates it.
    bool UpdateInLateUpdate = true;

    virtual void UpdateModifier() {}

protected:
    void OnLateFrame() override;
};

/// Takes over the updating of some modifiers, to run them in a fixed order.
class AnimationModifierOrder : public Engine::Component {
public:
    std::vector<Ref<AnimationModifier>> AnimationModifiers;

    void AddAnimationModifier(const Ref<AnimationModifier>& modifier);
    void RemoveAnimationModifier(const Ref<AnimationModifier>& modifier);

protected:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

/// Adds an offset to the animated pose. On a transform that nothing animates it adds up frame after frame.
class TransformOffset : public AnimationModifier {
public:
    Vector3 OffsetPosition{0};
    Vector3 OffsetEulerRotation{0};
    Vector3 OffsetScale{1};
    /// Taken from `OffsetEulerRotation` on creation.
    Quaternion OffsetRotation = Math::Identity;

    void UpdateModifier() override;

protected:
    void OnCreated() override { OffsetRotation = Math::Euler(OffsetEulerRotation); }
};

} // namespace Korvalen::Animation
