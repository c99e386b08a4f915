#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>

namespace Korvalen::Engine {
class Asset;
}

namespace Korvalen::AnimationStateMachine {

struct AnimationClipObject;

/// The clip cache of all `AnimationStateMachinePlayer`s. It counts the users of each clip, and once it is full drops
/// the idle clip that was used least and longest ago.
class AnimationStateMachineManager : public Engine::Trackable {
public:
    static constexpr size_t MaxAnimationCacheSize = 20;

    struct AnimationCacheDescriptor {
        int CurrentUsageCount;
        /// The most users it has had at once.
        int UsageFrequency;
        /// In real seconds; the largest double until it is asked for a second time.
        double LastUsedTime;
        /// The one that loaded it.
        AnimationClipObject* ClipObject;
        Engine::Asset* Clip;
    };

    /// Becomes the `Instance`.
    AnimationStateMachineManager();
    static Ref<AnimationStateMachineManager> Instance();

    void LoadClip(AnimationClipObject& clipObject);
    void UnloadClip(AnimationClipObject& clipObject);
    /// The path of the clip that was dropped; none when all are in use.
    std::optional<std::string> UnloadLowestScoringAnimClip();
    const std::map<std::string, AnimationCacheDescriptor>& LoadedAnimations() const { return _loadedAnimations; }

private:
    void Evict(const std::string& path);

    std::map<std::string, AnimationCacheDescriptor> _loadedAnimations;
};

} // namespace Korvalen::AnimationStateMachine
