#pragma once

#include "animation/InvokeEventUtils.h"
#include "foundation/util/AssetReference.h"

namespace Korvalen::Engine {
class AnimationClip;
}
namespace Korvalen::Ozz {
class OzzAnimationClip;
}

namespace Korvalen::AnimationStateMachine {

using ResourcesAssetReference = Enterprise::AssetReference;

/// A clip by its path, loaded through the `AnimationStateMachineManager`.
struct AnimationClipObject {
    ResourcesAssetReference ClipReference;
    /// Its share in a weighted choice.
    float Weight = 1;
    /// None while it is not loaded.
    Engine::Asset* Clip = nullptr;

    void Load();
    void Unload();
    bool IsClipReferenceValid() const { return ClipReference.IsValid(); }
    const std::string& GetClipReferenceKey() const { return ClipReference.ResourcePath; }
};

/// Either kind of clip, with its events.
class AnimationClipWrapper {
public:
    /// Throws for anything but an `AnimationClip` or an `OzzAnimationClip`.
    explicit AnimationClipWrapper(Engine::Asset* clip);

    // One of the two is set.
    Engine::AnimationClip* EngineClip;
    Ozz::OzzAnimationClip* SkeletalClip;

    const std::vector<InvokeEvent>& EnterEvents() const;
    const std::vector<InvokeEvent>& ExitEvents() const;
    const std::vector<InvokeEventTime>& TimeEvents() const;
    float Length() const;

    /// Fires the events from `startTime` up to, not including, `endTime`; none counts as earlier than `minTime`.
    void UpdateTimeEvents(float startTime, float endTime, float minTime, const Engine::EventReceivers& targets) const;
};

} // namespace Korvalen::AnimationStateMachine
