#pragma once

#include "animation/skeletal/OzzAnimator.h"

namespace Korvalen::Ozz {

/// What the user of an `OzzAnimationAdapter` asks of one state.
struct OzzAnimationStateAdapter {
    StatePtr State;
    float Weight = 0;
    OzzAnimatorAnimationStateWeights Weights;

    int Layer() const { return -State->Order(); }
    void SetLayer(int layer) { State->SetOrder(-layer); }
};

/// Lets an `OzzAnimator` be driven like a `ClipPlayer`: named states request a weight, and higher layers take theirs
/// first. Every frame it turns the requests into the weights of the animator's states.
class OzzAnimationAdapter {
public:
    explicit OzzAnimationAdapter(OzzAnimator& animator) : _animator(&animator) {}

    std::map<std::string, OzzAnimationStateAdapter> AnimationStateMap;

    /// Adds an enabled state on layer 0, in place of one of the same name.
    OzzAnimationStateAdapter& AddClip(OzzAnimationClip& clip, const std::string& name);
    void PrepareFrame();

private:
    using Group = std::span<OzzAnimationStateAdapter* const>;

    void ShareWhole(Group group, float& remaining);
    void SharePerJoint(Group group);
    bool NeedsJointWeights(const OzzAnimationStateAdapter& adapter) const;
    int TargetOf(const OzzAnimationStateAdapter& adapter, int binding) const;

    Ref<OzzAnimator> _animator;
    std::vector<OzzAnimationStateAdapter*> _sortedStates;
    /// Per binding of the animator's skeleton. Empty until some state needs joint weights.
    std::vector<float> _remainingWeights, _layerWeightSums;
};

} // namespace Korvalen::Ozz
