/*
 * Holds how one clip is played and keeps the sampling job, the joint weights and the animator in
 * step with it. The setters change the state, let the animator re-sort or check its skeletons, and
 * fire stop events, where due, last, so that handlers see the finished change. A snapshot carries
 * the animator and clip that those events belong to. Adopt must come before sampling, because it
 * makes the sampling job.
 */
#include "animation/skeletal/OzzAnimatorAnimationState.h"

#include "animation/skeletal/OzzAnimator.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Ozz {

DESCRIBE(OzzAnimatorAnimationState) {
    type.Property("Clip", &OzzAnimatorAnimationState::Clip, &OzzAnimatorAnimationState::SetClip);
    type.Property("Enabled", &OzzAnimatorAnimationState::Enabled, &OzzAnimatorAnimationState::SetEnabled);
    type.Property("Order", &OzzAnimatorAnimationState::Order, &OzzAnimatorAnimationState::SetOrder);
    FIELD(Time);
    FIELD(Weight);
    FIELD(Speed);
    FIELD(BlendMode);
    FIELD(WrapMode);
}

void OzzAnimatorAnimationStateWeights::SetSkeleton(SkeletonPtr skeleton) {
    // Skeletons are compared, not clips, so the weights survive a change to another clip on the
    // same skeleton.
    if (std::exchange(_skeleton, skeleton) != skeleton) Weights.reset();
}

std::vector<float>& OzzAnimatorAnimationStateWeights::EnsureValidWeights() {
    if (!Weights) Weights.emplace();
    // Added entries are 0, so after a first call the weights mute the whole clip, once enabled,
    // until they are filled in.
    Weights->resize(Need(_skeleton).NumBindings());
    return *Weights;
}

float OzzAnimatorAnimationStateWeights::Of(int binding) const {
    if (!EnabledAndValid()) return 1;
    return binding < std::ssize(*Weights) ? (*Weights)[binding] : 0;
}

void OzzAnimatorAnimationState::SetClip(OzzAnimationClip* clip) {
    if (clip == _clip) return;
    // Taken while _clip is still the old one, whose stop events are due. Time is not reset for the
    // new clip.
    const StopEventsSnapshot snapshot = RecordStopEventsSnapshot();
    _clip = clip;
    BindClip();
    if (_animator && _enabled) _animator->UpdateSkeletonIfChanged();
    TryDisablePlayingAndInvokeStopEvents(snapshot);
}

void OzzAnimatorAnimationState::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) return;
    if (_animator) _animator->UpdateSkeletonIfChanged();
    TryDisablePlayingAndInvokeStopEvents(RecordStopEventsSnapshot());
}

void OzzAnimatorAnimationState::SetOrder(int order) {
    if (std::exchange(_order, order) != order && _animator) _animator->AnimationStateOrderChanged(*this);
}

void OzzAnimatorAnimationState::Adopt(OzzAnimator& animator) {
    // Ends any play under a former animator, so that the stop events go to that animator's object.
    // Listing the state and updating the skeleton are left to the caller.
    Disown();
    _animator = &animator;
    _samplingJob = std::make_shared<SamplingJob>();
    BindClip();
}

void OzzAnimatorAnimationState::Disown() {
    // Recorded before _animator is cleared, or the stop events would have no object to go to.
    const StopEventsSnapshot snapshot = RecordStopEventsSnapshot();
    _animator = nullptr;
    _samplingJob = nullptr;
    TryDisablePlayingAndInvokeStopEvents(snapshot);
}

void OzzAnimatorAnimationState::BindClip() {
    if (_samplingJob) _samplingJob->SetAnimation(_clip ? _clip->GetAnimation() : nullptr);
    Weights.SetSkeleton(_clip ? _clip->Skeleton() : nullptr);
}

void OzzAnimatorAnimationState::TryDisablePlayingAndInvokeStopEvents(const StopEventsSnapshot& snapshot) {
    // The flag is cleared before the events run, so a handler that disables the state again does
    // not fire them twice. It is cleared even when there is no animator or clip.
    if (std::exchange(IsPlaying, false) && snapshot.Animator && snapshot.Clip)
        AnimationStateMachine::InvokeEvents(snapshot.Clip->StopEvents,
                                            Engine::ComponentsOf(snapshot.Animator->Owner()));
}

bool OzzAnimatorAnimationState::IsAdditive() const {
    if (BlendMode != Engine::AnimationBlendMode::Blend && BlendMode != Engine::AnimationBlendMode::Additive)
        throw Engine::OutOfRangeError("blendMode");
    return BlendMode == Engine::AnimationBlendMode::Additive;
}

float OzzAnimatorAnimationState::WrappedTime() const {
    return _clip ? Engine::WrapTime(Time, _clip->Duration(), WrapMode) : 0;
}

} // namespace Korvalen::Ozz
