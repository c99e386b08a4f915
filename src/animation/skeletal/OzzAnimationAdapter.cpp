/*
 * Turns the weights requested by named states into the weights the animator blends with.
 * PrepareFrame gathers the enabled states, passes additive ones straight on and shares a budget of
 * 1 among the others, layer by layer from the top. Each layer takes its part and leaves the rest
 * to those below. The budget is one number until a group needs joint weights; from then on it is
 * kept per joint until the frame is done.
 */
#include "animation/skeletal/OzzAnimationAdapter.h"

namespace Korvalen::Ozz {
namespace {

float Requested(const OzzAnimationStateAdapter& adapter) {
    // A negative request counts as 0, so it cannot enlarge the budget of lower layers.
    return std::max(adapter.Weight, 0.0f);
}

/// Scales down a layer whose weights add up to more than 1.
float Fit(float sum) {
    // Requests of 0.5 and 1 sum to 1.5 and shrink to 1/3 and 2/3. Smaller sums are not scaled up,
    // so lower layers show through.
    return sum > 1 ? 1 / sum : 1;
}

void PassOnAdditive(const OzzAnimationStateAdapter& adapter) {
    OzzAnimatorAnimationState& state = *adapter.State;
    state.Weight = Math::Clamp01(adapter.Weight);
    state.Weights.Enabled = adapter.Weights.EnabledAndValid();
    if (state.Weights.Enabled) state.Weights.Weights = adapter.Weights.Weights;
}

} // namespace

OzzAnimationStateAdapter& OzzAnimationAdapter::AddClip(OzzAnimationClip& clip, const std::string& name) {
    OzzAnimationStateAdapter& adapter = AnimationStateMap[name];
    // The old state must be removed before the next line overwrites the pointer to it.
    _animator->RemoveAnimationState(adapter.State);
    // Also resets the requested weight to 0, so the new state has no effect until its user raises
    // it.
    adapter = {_animator->AddAnimationState(&clip)};
    adapter.Weights.SetSkeleton(clip.Skeleton());
    adapter.SetLayer(0);
    adapter.State->SetEnabled(true);
    return adapter;
}

void OzzAnimationAdapter::PrepareFrame() {
    _sortedStates.clear();
    // The outer loop follows the animator's order, not the map's order by name. The grouping below
    // relies on states of one layer being adjacent and on higher layers coming first.
    for (const StatePtr& state : _animator->AnimationStates) {
        for (auto& [name, adapter] : AnimationStateMap) {
            if (adapter.State != state || !state->EnabledAndValid()) continue;
            if (state->IsAdditive())
                PassOnAdditive(adapter);
            else
                _sortedStates.push_back(&adapter);
        }
    }

    float remaining = 1;
    _remainingWeights.clear();
    for (auto first = _sortedStates.begin(); first != _sortedStates.end();) {
        const auto end = std::find_if(first, _sortedStates.end(),
                                      [first](const auto* next) { return next->Layer() != (*first)->Layer(); });
        const Group group(first, end);
        // Switches to joint weights at the first group that needs them and seeds each joint with
        // what is left: after layers that took 0.6, each joint starts at 0.4.
        if (_remainingWeights.empty() &&
            std::ranges::any_of(group, [this](const auto* adapter) { return NeedsJointWeights(*adapter); }))
            _remainingWeights.assign(_animator->Skeleton()->NumBindings(), remaining);
        if (_remainingWeights.empty())
            ShareWhole(group, remaining);
        else
            SharePerJoint(group);
        first = end;
    }
}

void OzzAnimationAdapter::ShareWhole(Group group, float& remaining) {
    float sum = 0;
    for (const OzzAnimationStateAdapter* adapter : group) sum += Requested(*adapter);
    for (const OzzAnimationStateAdapter* adapter : group) {
        // With 0.8 remaining and two requests of 0.25, each state gets 0.2 and 0.4 is left for the
        // next layer.
        adapter->State->Weight = remaining * Requested(*adapter) * Fit(sum);
        adapter->State->Weights.Enabled = false;
    }
    // A sum above 1 would make the rest negative, so it ends at 0.
    remaining = std::max(remaining - remaining * sum, 0.0f);
}

void OzzAnimationAdapter::SharePerJoint(Group group) {
    _layerWeightSums.assign(_remainingWeights.size(), 0);
    // The sums must be complete before any weight is written, since Fit needs the total of the
    // whole group at each joint.
    for (const OzzAnimationStateAdapter* adapter : group) {
        for (int binding = 0; binding < adapter->State->Clip()->Skeleton()->NumBindings(); ++binding)
            _layerWeightSums[TargetOf(*adapter, binding)] += Requested(*adapter) * adapter->Weights.Of(binding);
    }
    for (const OzzAnimationStateAdapter* adapter : group) {
        adapter->State->Weight = Requested(*adapter);
        adapter->State->Weights.Enabled = true;
        std::vector<float>& weights = adapter->State->Weights.EnsureValidWeights();
        for (int binding = 0; binding < std::ssize(weights); ++binding) {
            const int target = TargetOf(*adapter, binding);
            // The request itself is left out here, as it is already in State->Weight. A request of
            // 0.5 with joint weight 1, a sum of 0.5 and 0.6 remaining gives 0.5 * 0.6 = 0.3 in
            // effect.
            weights[binding] = Fit(_layerWeightSums[target]) * adapter->Weights.Of(binding) * _remainingWeights[target];
        }
    }
    // Lowered after the group is done, because its states all share the same remainder.
    for (size_t target = 0; target < _remainingWeights.size(); ++target)
        _remainingWeights[target] *= std::max(1 - _layerWeightSums[target], 0.0f);
}

bool OzzAnimationAdapter::NeedsJointWeights(const OzzAnimationStateAdapter& adapter) const {
    return adapter.Weights.EnabledAndValid() || _animator->MappingOf(*adapter.State->Clip());
}

int OzzAnimationAdapter::TargetOf(const OzzAnimationStateAdapter& adapter, int binding) const {
    const std::vector<int>* mapping = _animator->MappingOf(*adapter.State->Clip());
    // Without a mapping the clip's bindings are taken to match the animator's one to one.
    return mapping ? (*mapping)[binding] : binding;
}

} // namespace Korvalen::Ozz
