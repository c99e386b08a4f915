/*
 * Shares loaded clips between clip objects through one map from path to entry. LoadClip and
 * UnloadClip must come in pairs, as they raise and lower the entry's user count, and only an entry
 * without users can be dropped. Either call may drop one once the map holds 20 entries.
 */
#include "animation/player/AnimationStateMachineManager.h"

#include "animation/player/AnimationClipObject.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

namespace Korvalen::AnimationStateMachine {
namespace {

constexpr double ScoreLostPerSecond = 0.03;

struct Latest {
    Ref<AnimationStateMachineManager> Manager;
};

} // namespace

AnimationStateMachineManager::AnimationStateMachineManager() {
    Engine::Static<Latest>().Manager = this;
}

Ref<AnimationStateMachineManager> AnimationStateMachineManager::Instance() {
    return Engine::Static<Latest>().Manager;
}

void AnimationStateMachineManager::LoadClip(AnimationClipObject& clipObject) {
    if (!clipObject.IsClipReferenceValid()) return;
    const std::string& path = clipObject.GetClipReferenceKey();
    if (const auto cached = _loadedAnimations.find(path); cached != _loadedAnimations.end()) {
        AnimationCacheDescriptor& entry = cached->second;
        clipObject.Clip = entry.Clip;
        entry.UsageFrequency = std::max(++entry.CurrentUsageCount, entry.UsageFrequency);
        entry.LastUsedTime = Engine::Time::Real();
        return;
    }
    // If every entry is in use, nothing is dropped and the map grows past the limit.
    if (_loadedAnimations.size() >= MaxAnimationCacheSize) UnloadLowestScoringAnimClip();
    clipObject.Clip = clipObject.ClipReference.Load<Engine::Asset>();
    _loadedAnimations.emplace(
        path, AnimationCacheDescriptor{1, 1, std::numeric_limits<double>::max(), &clipObject, clipObject.Clip});
}

void AnimationStateMachineManager::UnloadClip(AnimationClipObject& clipObject) {
    if (!clipObject.IsClipReferenceValid()) return;
    const std::string& path = clipObject.GetClipReferenceKey();
    const auto cached = _loadedAnimations.find(path);
    if (cached == _loadedAnimations.end())
        throw Engine::InvalidOperationError("AnimationClipObject Unload for '{}' never loaded.", path);
    // A clip without users stays cached while the map is below the limit, so that a later LoadClip
    // can find it.
    if (--cached->second.CurrentUsageCount > 0 || _loadedAnimations.size() < MaxAnimationCacheSize) return;
    if (UnloadLowestScoringAnimClip() != path) {
        Evict(path);
        clipObject.Clip = nullptr;
    }
}

std::optional<std::string> AnimationStateMachineManager::UnloadLowestScoringAnimClip() {
    std::optional<std::string> lowest;
    double lowestScore = 0;
    for (const auto& [path, entry] : _loadedAnimations) {
        // A peak of 3 last asked for 100 seconds ago scores 3 - 3 = 0 and goes before a peak of 1
        // asked for 20 seconds ago, which scores 0.4.
        const double score = entry.UsageFrequency - ScoreLostPerSecond * (Engine::Time::Real() - entry.LastUsedTime);
        if (entry.CurrentUsageCount == 0 && (!lowest || score < lowestScore)) {
            lowest = path;
            lowestScore = score;
        }
    }
    if (lowest) Evict(*lowest);
    return lowest;
}

void AnimationStateMachineManager::Evict(const std::string& path) {
    // The path must be in the map: extract returns an empty node for an unknown one, and mapped
    // may not be called on that.
    _loadedAnimations.extract(path).mapped().ClipObject->Clip = nullptr;
}

} // namespace Korvalen::AnimationStateMachine
