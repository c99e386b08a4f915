/*
 * Makes a pose from the animator's states in each prepared frame and writes it to the object.
 * PrepareFrame advances the clocks, lets the adapter set weights, binds the skeleton and blends;
 * ProcessFrame writes the result if there is one. In MakePose the states become layers, blending
 * ones first and additive ones after them, in buffers that are reused between frames. Sampling and
 * weighting size those buffers by the pose, so BindSkeleton has to run before them.
 */
#include "animation/skeletal/OzzAnimatorPlayableBehaviour.h"

#include "animation/skeletal/OzzAnimationAdapter.h"

// The pose. The clocks and events are in OzzAnimatorPlayableBehaviour.Events.cpp.
namespace Korvalen::Ozz {

void OzzAnimatorPlayableBehaviour::PrepareFrame(Engine::Playable& playable, const Engine::FrameData& frame) {
    // Cleared first, so that an early return or a failure leaves ProcessFrame nothing to write.
    _hasPose = false;
    if (!_animator) return;
    std::exception_ptr failure;
    try {
        UpdateAnimationStateTimesAndCollectEvents(frame.DeltaTime * static_cast<float>(playable.Speed));
        if (_animator->AnimationAdapter) _animator->AnimationAdapter->PrepareFrame();
        // Read after the adapter has run, so that a skeleton change it causes counts in this
        // frame.
        BindSkeleton(_animator->Skeleton());
        _hasPose = _skeleton && MakePose();
    } catch (...) {
        // Held back so that the extensions get their call and the events queued for this frame
        // still fire in it.
        failure = std::current_exception();
    }
    for (const Ref<IAnimationExtension>& extension : _animator->AnimationExtensions()) extension->SetJobData();
    InvokeEvents();
    if (failure) std::rethrow_exception(failure);
}

void OzzAnimatorPlayableBehaviour::ProcessFrame(Engine::Playable&, const Engine::FrameData&, Engine::Object*) {
    if (!_hasPose) return;
    // Held, because switching an object on runs hooks, which may have another skeleton bound.
    std::shared_ptr(_job)->WritePose(_pose);
    // Checked again, because hooks that ran while the pose was written may have destroyed the
    // animator.
    if (!_animator) return;
    for (const Ref<IAnimationExtension>& extension : _animator->AnimationExtensions()) extension->ProcessPose();
}

void OzzAnimatorPlayableBehaviour::BindSkeleton(const SkeletonPtr& skeleton) {
    if (std::exchange(_skeleton, skeleton) == skeleton) return;
    _job = skeleton ? std::make_shared<OzzAnimatorAnimationJob>(*skeleton, _animator->GetTransform()) : nullptr;
    if (!skeleton) return;
    // At least one block, even for a skeleton without bindings, so that the buffers have data to
    // point to.
    for (SoaPose* pose : {&_previousPose, &_pose, &_scratch})
        pose->assign(std::max(skeleton->NumSoaTransforms(), 1), {});
    for (const Ref<IAnimationExtension>& extension : _animator->AnimationExtensions()) extension->BindSkeleton();
}

bool OzzAnimatorPlayableBehaviour::MakePose() {
    // Grows but does not shrink, which keeps the sample buffers for reuse. It must not be resized
    // again before the job has run, since the job's layers point into it.
    _layers.resize(std::max(_layers.size(), _animator->AnimationStates.size()));
    const int blending = SampleStates(false, 0);
    const int additive = SampleStates(true, blending);
    // With no layers the object keeps what was last written to it.
    if (blending + additive == 0) return false;
    if (blending > 0) NormalizeWeights(Layers(_layers).first(blending));

    _jobLayers.clear();
    std::ranges::transform(Layers(_layers).first(blending + additive), std::back_inserter(_jobLayers),
                           &CreateBlendingJobLayer);
    // Last frame's result becomes the job's first input and the older buffer receives the new
    // pose, without copying.
    std::swap(_previousPose, _pose);
    const int blocks = static_cast<int>(_pose.size());
    if (_blendingJob.RunUnsafe(_previousPose.data(), blocks, _jobLayers.data(), blending, _jobLayers.data() + blending,
                               additive, 1.0f, _pose.data(), blocks))
        return true;
    Engine::Log::Error("Failed to blend");
    return false;
}

int OzzAnimatorPlayableBehaviour::SampleStates(bool additive, int firstSlot) {
    int count = 0;
    for (const StatePtr& state : _animator->AnimationStates) {
        // A blending state at or below 0 is dropped, which keeps the total that NormalizeWeights
        // divides by above 0. An additive state may have a negative weight.
        if (!state->EnabledAndValid() || state->HasNoEffect() || state->IsAdditive() != additive) continue;
        TempBlendingJobLayer& layer = _layers[firstSlot + count];
        layer.Sample.resize(_pose.size());
        if (!SampleAnimation(*state, layer.Sample)) {
            Engine::Log::Error(fmt::format("Failed to sample {}", state->Clip()->Name));
            // The slot is not counted, so the next state overwrites it and the layers stay without
            // gaps.
            continue;
        }
        layer.Weight = state->Weight;
        FillJointWeights(*state, layer);
        ++count;
    }
    return count;
}

bool OzzAnimatorPlayableBehaviour::SampleAnimation(const OzzAnimatorAnimationState& state, SoaPose& sample) {
    OzzAnimationClipResource& resource = *state.Clip()->AnimationClipResource;
    const std::vector<int>* mapping = _animator->MappingOf(*state.Clip());
    // A mapped clip is sampled in its own track order into the shared _scratch and spread over the
    // animator's bindings below.
    SoaPose& clipPose = mapping ? _scratch : sample;
    // A wrapped time of 0.5 in a clip of 2 seconds gives 0.25.
    const float ratio = resource.Duration() > 0 ? state.WrappedTime() / resource.Duration() : 0;
    if (!state.GetSamplingJob().RunUnsafe(ratio, clipPose.data(), static_cast<int>(clipPose.size()))) return false;

    // An additive layer must hold the change from the clip's first frame, so that frame's inverse
    // is added in place. This comes before the remapping, because the inverse follows the clip's
    // own tracks. It covers the blocks that both have, as the animator's pose may be longer.
    if (state.IsAdditive() && !resource.IsFirstFrameIdentity()) {
        const SoaPose& inverse = resource.FirstFrameInverse();
        const std::span own = std::span(clipPose).first(std::min(inverse.size(), clipPose.size()));
        if (inverse.empty() || !_blendingJob.AddPose(inverse, own, 1, own)) return false;
    }
    if (mapping) {
        // The joints that the clip lacks are neutral, so that an additive pose leaves them alone.
        SoaTransforms::SetIdentity(sample);
        // With a mapping of 0, 2, track 1 goes to binding 2 and binding 1 keeps the identity.
        for (int track = 0; track < std::ssize(*mapping); ++track)
            SoaTransforms::SetJointValuesAtIndex(sample, (*mapping)[track],
                                                 SoaTransforms::GetJointValuesAtIndex(clipPose, track));
    }
    return true;
}

void OzzAnimatorPlayableBehaviour::FillJointWeights(const OzzAnimatorAnimationState& state,
                                                    TempBlendingJobLayer& layer) const {
    const std::vector<int>* mapping = _animator->MappingOf(*state.Clip());
    // A mapped blending clip needs joint weights even when it has none of its own, so that
    // bindings it lacks count as 0: a mapping of 0, 2 gives 1, 0, 1.
    layer.HasJointWeights = !state.IsAdditive() && (mapping || state.Weights.EnabledAndValid());
    // Sized for layers without joint weights too, since NormalizeWeights may fill them in.
    layer.JointWeights.assign(_pose.size(), {});
    for (int binding = 0; layer.HasJointWeights && binding < state.Clip()->Skeleton()->NumBindings(); ++binding)
        layer.JointWeight(mapping ? (*mapping)[binding] : binding) = state.Weights.Of(binding);
}

void OzzAnimatorPlayableBehaviour::NormalizeWeights(Layers layers) {
    // One weight per layer is enough here: 1 and 3 become 0.25 and 0.75, and no binding is left
    // out.
    if (std::ranges::none_of(layers, &TempBlendingJobLayer::HasJointWeights)) {
        float total = 0;
        for (const TempBlendingJobLayer& layer : layers) total += layer.Weight;
        for (TempBlendingJobLayer& layer : layers) layer.Weight /= total;
        _job->IsUnweighted.assign(_job->IsUnweighted.size(), false);
        return;
    }
    for (int binding = 0; binding < _skeleton->NumBindings(); ++binding) {
        // Say layer A has weight 0.6 and joint weight 0.5, and layer B has weight 1 and no joint
        // weights. A leaves 0.7, which B gets, and the sum is 0.3 + 0.7 = 1. With a joint weight
        // of 1, A leaves 0, the sum is 0.6 and A is scaled by 1 / 0.6.
        const float remaining = RemainingWeight(layers, binding);
        float sum = 0;
        for (TempBlendingJobLayer& layer : layers) {
            if (!layer.HasJointWeights) layer.JointWeight(binding) = remaining;
            sum += layer.Weight * layer.JointWeight(binding);
        }
        // The layer weights stay as they are; the joint weights are scaled so that the products
        // add up to 1. Where the sum is 0, the binding is marked and WritePose skips it.
        for (TempBlendingJobLayer& layer : layers) layer.JointWeight(binding) *= sum > 0 ? 1 / sum : 0;
        _job->IsUnweighted[binding] = sum <= 0;
    }
    // Set after the loop, because RemainingWeight reads this flag for each binding to tell which
    // layers brought their own weights.
    for (TempBlendingJobLayer& layer : layers) layer.HasJointWeights = true;
}

/// What the layers with joint weights leave of a binding for those without. A joint weight of exactly 1 claims it all.
float OzzAnimatorPlayableBehaviour::RemainingWeight(Layers layers, int binding) {
    float remaining = 1;
    for (TempBlendingJobLayer& layer : layers) {
        if (!layer.HasJointWeights) continue;
        const float own = layer.JointWeight(binding);
        const float left = own < 1 ? 1 - layer.Weight * own : own == 1 ? 0 : 1 - own + layer.Weight * own;
        // The smallest remainder counts, not the product: 0.7 and 0.4 leave 0.4.
        remaining = std::min(remaining, left);
    }
    return remaining;
}

// The result points into the given layer, which must stay in place until the job has run.
BlendingJobLayerUnsafe OzzAnimatorPlayableBehaviour::CreateBlendingJobLayer(const TempBlendingJobLayer& layer) {
    if (!layer.HasJointWeights) return {layer.Weight, layer.Sample.data(), layer.Sample.size()};
    return {layer.Weight, layer.Sample.data(), layer.Sample.size(), layer.JointWeights.data(),
            layer.JointWeights.size()};
}

} // namespace Korvalen::Ozz
