/*
 * Loads and unloads the animation clips of a prop by counting how often they are needed. A preload
 * adds one to the prop's count and loads on the first; an unload takes one off and drops the clips
 * on the last, so callers must pair the two. Props without a configured entry are skipped on both
 * sides.
 */
#include "runner/world/AnimationPreloadConfig.h"

#include "animation/clips/AnimationManager.h"
#include "animation/machine/MachineState.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(PropType, None, Bicycle, Skate, Cart, Spacesuit, Swimgear, Wingsuit, Snowboard, Surfboard);

DESCRIBE(PropTypeAnimationsToPreloadConfig) {
    REQUIRED(PropType);
    REQUIRED(Animations);
}

DESCRIBE(AnimationPreloadConfig, Engine::Asset) {
    FIELD(PropTypeAnimationsToPreloadConfigs);
}

AnimationPreloadConfig& AnimationPreloadConfig::Instance() {
    return Engine::Assets::Require<AnimationPreloadConfig>("Data/AnimationPreloadConfig");
}

const PropTypeAnimationsToPreloadConfig*
AnimationPreloadConfig::GetAnimationsToPreloadConfigForPropType(PropType type) const {
    const auto& configs = PropTypeAnimationsToPreloadConfigs;
    const auto config = std::ranges::find(configs, type, &PropTypeAnimationsToPreloadConfig::PropType);
    return config == configs.end() ? nullptr : &*config;
}

void AnimationPreloadConfig::TryPreloadAnimationsForPropType(PropType type) {
    const auto* config = GetAnimationsToPreloadConfigForPropType(type);
    // The config is tested first, so an unlisted prop never gets a count. A second preload makes
    // the count 2 and loads nothing.
    if (!config || ++_loadCounts[type] > 1) return;

    using State = Animation::MachineState;
    const float score = State::GetPlayScoreFromStatePriority(State::PriorityEnum::AlwaysLoaded);
    for (const AssetReference& clip : config->Animations)
        Animation::AnimationManager::LoadFromResources(clip.ResourcePath, score);
}

void AnimationPreloadConfig::TryPreloadAnimationsForPropType(TransportType transportType) {
    switch (transportType) {
    case TransportType::None: return;
    case TransportType::Bicycle: return TryPreloadAnimationsForPropType(PropType::Bicycle);
    case TransportType::Skate: return TryPreloadAnimationsForPropType(PropType::Skate);
    }
    throw Engine::OutOfRangeError("transportType");
}

void AnimationPreloadConfig::TryUnloadAnimationsForPropType(PropType type) {
    const auto* config = GetAnimationsToPreloadConfigForPropType(type);
    const auto count = _loadCounts.find(type);
    // The order of the tests matters: the count is lowered only when both an entry and a count
    // exist. From 2 it drops to 1 and the clips stay.
    if (!config || count == _loadCounts.end() || --count->second > 0) return;

    for (const AssetReference& clip : config->Animations) Animation::AnimationManager::Unload(clip.ResourcePath);
    _loadCounts.erase(count);
}

void AnimationPreloadConfig::ForceUnloadAllPreloadedPropAnimations() {
    CurrentSideWorldPropTypeLoadedAnimations = PropType::None;
    // The loop runs over a copy because each unload erases from _loadCounts. Setting the count to
    // 1 first makes one unload enough: a prop held three times goes from 3 to 1 to 0.
    for (const auto& [type, count] : std::map(_loadCounts)) {
        _loadCounts[type] = 1;
        TryUnloadAnimationsForPropType(type);
    }
    if (!_loadCounts.empty()) throw Engine::InvalidOperationError("Not all preloaded animations were unloaded.");
}

} // namespace Korvalen::Brisklane
