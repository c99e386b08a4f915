/*
 * Loads a clip and its two companion assets through the asset manager, and keeps the score and
 * time of last use by which the clip may be unloaded. `LoadFromBundle` fetches the clip first,
 * takes over its name, length and written events, checks it, and only then asks for the
 * companions. `LoadingCounter` ties loading to the rest: until it is back at 0, the info counts as
 * neither loaded nor ready to unload.
 */
#include "animation/clips/AnimationClipInfo.h"

#include "animation/clips/AnimationClipEvent.h"
#include "animation/clips/AnimationLocomotionClip.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Animation {
namespace {

using AssetRecord = std::shared_ptr<AssetManager::Asset>;

constexpr float MinSecondsLoaded = 15;

// Works on copies, so the clamp leaves the clip's own list alone. In a clip of 2 seconds, an event
// at 2 or at infinity moves to 1.9998. Null when the three lists are empty.
std::shared_ptr<AnimationClipEvent> EventsWrittenIn(const Engine::AnimationClip& clip) {
    if (clip.Events.empty() && clip.StartEvents.empty() && clip.StopEvents.empty()) return nullptr;
    auto events = std::make_shared<AnimationClipEvent>();
    events->Events = clip.Events;
    events->EnterEvents = clip.StartEvents;
    events->ExitEvents = clip.StopEvents;
    // A machine fires what lies before the time it has reached, and it never gets past the end.
    for (Engine::ClipEvent& event : events->Events) event.Time = std::min(event.Time, clip.Length * 0.9999f);
    return events;
}

} // namespace

AnimationClipInfo::AnimationClipInfo(std::string name, float playScore)
    : Name(std::move(name)), InitialPlayScore(playScore), PlayScore(playScore) {}

Engine::AnimationClip* AnimationClipInfo::AnimationClip() const {
    return AnimationClipAsset ? Engine::CastTo<Engine::AnimationClip>(AnimationClipAsset->AssetObject.Get()) : nullptr;
}

const AnimationClipEvent* AnimationClipInfo::AnimationClipEvent() const {
    // A companion record may exist without an object; the events written in the clip then serve
    // instead.
    if (AnimationClipEventAsset && AnimationClipEventAsset->AssetObject)
        return Engine::CastTo<Animation::AnimationClipEvent>(AnimationClipEventAsset->AssetObject.Get());
    // `_ownEvents` outlives `Unload`, so the clip's record decides whether they still count.
    return AnimationClipAsset ? _ownEvents.get() : nullptr;
}

bool AnimationClipInfo::CanUnload() const {
    // `NeverUnload` is the lowest float and so below 0 as well; it has to be ruled out by name.
    const bool isUnwanted = PlayScore != NeverUnload && PlayScore <= 0;
    return LoadingCounter == 0 && isUnwanted &&
           Engine::Time::Now() - LastUsedTime > std::max(1.5f * ooLength, MinSecondsLoaded);
}

void AnimationClipInfo::LoadFromBundle(const std::shared_ptr<AssetManager::Bundle>& bundle, const std::string& name) {
    const auto load = [&](const std::string& assetName, const std::type_info& type) {
        AssetRecord asset = bundle ? AssetManager::LoadAssetFromBundle(bundle, assetName, type, {})
                                   : AssetManager::LoadAssetFromResources(assetName, type, {});
        --LoadingCounter;
        return asset;
    };
    Name = name;
    // Each finished load takes one off: 3, 2, 1, 0. If the check below throws, the counter stays
    // at 2 and `IsLoaded` keeps answering false.
    LoadingCounter = 3;
    OnClipLoaded(load(name, typeid(Engine::AnimationClip)));
    CheckAnimationClip();
    AnimationClipEventAsset = load(name + AnimationClipEventExtenstion, typeid(Animation::AnimationClipEvent));
    AnimationLocomotionClipAsset = load(name + AnimationLocomotionClipExtenstion, typeid(AnimationLocomotionClip));
}

void AnimationClipInfo::OnClipLoaded(const AssetRecord& asset) {
    AnimationClipAsset = asset;
    if (const Engine::AnimationClip* clip = AnimationClip()) {
        ClipName = clip->Name;
        ooLength = clip->Length > 0 ? 1 / clip->Length : 0;
        _ownEvents = EventsWrittenIn(*clip);
    }
}

void AnimationClipInfo::CheckAnimationClip() const {
    if (const Engine::AnimationClip* clip = AnimationClip(); clip && !clip->Legacy)
        throw Engine::ArgumentError("AnimationClip '{}' must be marked as Legacy!", clip->Name);
}

void AnimationClipInfo::Unload() {
    for (AssetRecord* asset : {&AnimationClipAsset, &AnimationClipEventAsset, &AnimationLocomotionClipAsset}) {
        // The field is already empty when the asset manager gets the record, and a second `Unload`
        // finds nothing to hand over.
        if (*asset) AssetManager::UnloadAsset(std::exchange(*asset, nullptr));
    }
    LoadingCounter = 0;
}

// Also counts as a use, so the wait before unloading starts over.
void AnimationClipInfo::ResetPlayScore() {
    PlayScore = InitialPlayScore;
    SetUsed();
}

void AnimationClipInfo::SetUsed() {
    LastUsedTime = Engine::Time::Now();
}

void AnimationClipInfo::SetPlayScore(float score) {
    if (PlayScore != NeverUnload) PlayScore = score;
}

} // namespace Korvalen::Animation
