#pragma once

#include "animation/skeletal/OzzAnimator.h"
#include "animation/skeletal/OzzAnimatorAnimationJob.h"
#include "engine/anim/timeline/Playable.h"

namespace Korvalen::Ozz {

/// One evaluation of an `OzzAnimator`: it advances the states, samples them, blends them over the last frame's pose,
/// fires the events that were due (start, then timed, then stop) and writes the pose.
class OzzAnimatorPlayableBehaviour : public Engine::PlayableBehaviour {
public:
    explicit OzzAnimatorPlayableBehaviour(OzzAnimator& animator) : _animator(&animator) {}

    void PrepareFrame(Engine::Playable& playable, const Engine::FrameData& frame) override;
    void ProcessFrame(Engine::Playable& playable, const Engine::FrameData& frame, Engine::Object* bound) override;
    void OnGraphStop(Engine::Playable& playable) override;

private:
    /// What one state adds to the blend. The buffers are kept from frame to frame.
    struct TempBlendingJobLayer {
        float Weight = 0;
        SoaPose Sample;
        bool HasJointWeights = false;
        std::vector<SimdFloat4> JointWeights;

        float& JointWeight(int binding) { return JointWeights[binding / LaneCount][binding % LaneCount]; }
    };
    using Layers = std::span<TempBlendingJobLayer>;

    struct PendingEvents {
        std::vector<const AnimationStateMachine::InvokeEvent*> PreFrameEvents, PostFrameEvents;
        AnimationStateMachine::InvokeEventUtils::FoundEvents FrameEvents;
    };

    void UpdateAnimationStateTimesAndCollectEvents(float deltaTime);
    void AdvanceState(OzzAnimatorAnimationState& state, float deltaTime);
    void CollectTimeEvents(const OzzAnimatorAnimationState& state, float oldTime, float newTime);
    void CollectStopEvents(OzzAnimatorAnimationState& state);
    void InvokeEvents();

    void BindSkeleton(const SkeletonPtr& skeleton);
    bool MakePose();
    int SampleStates(bool additive, int firstSlot);
    bool SampleAnimation(const OzzAnimatorAnimationState& state, SoaPose& sample);
    void FillJointWeights(const OzzAnimatorAnimationState& state, TempBlendingJobLayer& layer) const;
    void NormalizeWeights(Layers layers);
    static float RemainingWeight(Layers layers, int binding);
    static BlendingJobLayerUnsafe CreateBlendingJobLayer(const TempBlendingJobLayer& layer);

    Ref<OzzAnimator> _animator;
    PendingEvents _events;
    SkeletonPtr _skeleton;
    std::shared_ptr<OzzAnimatorAnimationJob> _job;
    BlendingJob _blendingJob;
    SoaPose _previousPose, _pose, _scratch;
    std::vector<TempBlendingJobLayer> _layers;
    std::vector<BlendingJobLayerUnsafe> _jobLayers;
    bool _hasPose = false;
};

} // namespace Korvalen::Ozz
