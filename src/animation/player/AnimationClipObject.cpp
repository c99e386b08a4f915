/*
 * Passes loading and unloading of a clip to the manager, and gives two unrelated kinds of clip one
 * interface for their events and length. The wrapper casts the asset to both kinds once; since its
 * constructor throws when neither fits, the accessors can take the skeletal clip whenever the
 * engine clip is null.
 */
#include "animation/player/AnimationClipObject.h"

#include "animation/player/AnimationStateMachineManager.h"
#include "animation/skeletal/OzzAnimationClip.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Cast.h"

namespace Korvalen::AnimationStateMachine {

void AnimationClipObject::Load() {
    AnimationStateMachineManager::Instance()->LoadClip(*this);
}

void AnimationClipObject::Unload() {
    // At shutdown the cache may be gone before its users.
    if (const auto manager = AnimationStateMachineManager::Instance()) manager->UnloadClip(*this);
}

AnimationClipWrapper::AnimationClipWrapper(Engine::Asset* clip)
    : EngineClip(Engine::CastTo<Engine::AnimationClip>(clip)),
      SkeletalClip(Engine::CastTo<Ozz::OzzAnimationClip>(clip)) {
    if (!EngineClip && !SkeletalClip) throw Engine::ArgumentError("{} - '{}'", "clip", clip ? clip->Name : "");
}

const std::vector<InvokeEvent>& AnimationClipWrapper::EnterEvents() const {
    return EngineClip ? EngineClip->StartEvents : SkeletalClip->StartEvents;
}

const std::vector<InvokeEvent>& AnimationClipWrapper::ExitEvents() const {
    return EngineClip ? EngineClip->StopEvents : SkeletalClip->StopEvents;
}

const std::vector<InvokeEventTime>& AnimationClipWrapper::TimeEvents() const {
    return EngineClip ? EngineClip->Events : SkeletalClip->Events;
}

float AnimationClipWrapper::Length() const {
    return EngineClip ? EngineClip->Length : SkeletalClip->Duration();
}

// When each call starts where the last one ended, the half-open span fires an event on the border
// once. A span that runs backwards matches nothing.
void AnimationClipWrapper::UpdateTimeEvents(float startTime, float endTime, float minTime,
                                            const Engine::EventReceivers& targets) const {
    if (std::abs(endTime - startTime) <= 1e-7f) return;
    // A state never gets past the end of its clip, so an event right there counts as a little earlier.
    const float maxTime = Length() * 0.9999f;
    for (const InvokeEventTime& event : TimeEvents()) {
        // With a length of 2, an event at 2 counts as 1.9998. With a `minTime` of 0.5, an event at
        // 0 counts as 0.5.
        const float time = Math::Clamp(event.Time, minTime, maxTime);
        if (time >= startTime && time < endTime) event.Invoke(targets);
    }
}

} // namespace Korvalen::AnimationStateMachine
