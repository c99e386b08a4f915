#pragma once

#include "animation/skeletal/OzzAnimationClip.h"
#include "engine/anim/AnimationClip.h"

namespace Korvalen::Ozz {

class OzzAnimator;

/// One weight for each binding of a clip's skeleton.
class OzzAnimatorAnimationStateWeights {
public:
    bool Enabled = false;
    std::optional<std::vector<float>> Weights;

    /// Another skeleton drops the weights.
    void SetSkeleton(SkeletonPtr skeleton);
    bool EnabledAndValid() const { return Enabled && Weights; }
    std::vector<float>& EnsureValidWeights();
    /// 1 while they are not in use; 0 for a binding that the list is too short for.
    float Of(int binding) const;

private:
    SkeletonPtr _skeleton;
};

/// How an `OzzAnimator` plays one clip. A playing state that is disabled, disowned or given another clip fires its
/// clip's stop events at once.
class OzzAnimatorAnimationState {
public:
    /// In seconds; it runs on through the loops.
    float Time = 0;
    float Weight = 0;
    float Speed = 1;
    Engine::AnimationBlendMode BlendMode = Engine::AnimationBlendMode::Blend;
    Engine::WrapMode WrapMode = Engine::WrapMode::Default;
    /// True between the clip's start and stop events.
    bool IsPlaying = false;
    OzzAnimatorAnimationStateWeights Weights;

    OzzAnimationClip* Clip() const { return _clip; }
    void SetClip(OzzAnimationClip* clip);
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    void DisableWithoutTriggeringEvents() { _enabled = false; }
    /// The animator keeps its states sorted by this.
    int Order() const { return _order; }
    void SetOrder(int order);

    void Adopt(OzzAnimator& animator);
    void Disown();
    const Ref<OzzAnimator>& Animator() const { return _animator; }
    SamplingJob& GetSamplingJob() const { return Need(_samplingJob); }

    bool EnabledAndValid() const { return _enabled && _clip && _clip->GetAnimation(); }
    bool IsAdditive() const;
    bool HasNoEffect() const { return IsAdditive() ? Weight == 0 : Weight <= 0; }
    /// Where in the clip it is sampled.
    float WrappedTime() const;

private:
    struct StopEventsSnapshot {
        Ref<OzzAnimator> Animator;
        const OzzAnimationClip* Clip;
    };

    StopEventsSnapshot RecordStopEventsSnapshot() const { return {_animator, _clip}; }
    void TryDisablePlayingAndInvokeStopEvents(const StopEventsSnapshot& snapshot);
    void BindClip();

    Ref<OzzAnimator> _animator;
    OzzAnimationClip* _clip = nullptr;
    std::shared_ptr<SamplingJob> _samplingJob;
    bool _enabled = false;
    int _order = 0;
};

using StatePtr = std::shared_ptr<OzzAnimatorAnimationState>;

} // namespace Korvalen::Ozz
