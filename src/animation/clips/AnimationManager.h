#pragma once

#include "animation/clips/AnimationClipInfo.h"

#include <deque>

namespace Korvalen::Engine {
class ClipPlayer;
class ClipState;
} // namespace Korvalen::Engine

namespace Korvalen::Animation {

struct AnimationClipInstancePool;
struct ClipInfo;

/// A second name for a clip, under which it can play on two layers of one player at once.
struct AnimationClipInstance {
    Engine::AnimationClip* AnimationClip = nullptr;
    std::string ClipName;
    std::weak_ptr<Animation::AnimationClipInstancePool> AnimationClipInstancePool;
};

struct AnimationClipInstancePool {
    /// Instances made so far.
    int Counter = 0;
    std::deque<AnimationClipInstance> FreeInstances;
};

/// One clip that a state machine is playing.
struct ActiveAnimation {
    int Id = 0;
    Ref<Engine::ClipPlayer> Player;
    Ref<Engine::ClipState> AnimationState;
    Animation::ClipInfo* ClipInfo = nullptr;
    std::optional<Animation::AnimationClipInstance> AnimationClipInstance;

    void Reset() { *this = {Id}; }
};

/// The registry of clips by name, which unloads those that have gone unused. Main thread only.
struct AnimationManager {
    /// The registered clip info, whose score stays as it is, or a new one.
    static std::shared_ptr<AnimationClipInfo> LoadFromResources(const std::string& name, float playScore);
    static std::shared_ptr<AnimationClipInfo> LoadFromBundle(const std::shared_ptr<AssetManager::Bundle>& bundle,
                                                             const std::string& name, float playScore);
    static std::shared_ptr<AnimationClipInfo> FindAnimationClipInfo(const std::string& name);
    static void AddAnimationClipInfo(const std::string& name, std::shared_ptr<AnimationClipInfo> info);
    static void RemoveAnimationClipInfo(const std::string& name);
    static void Unload(const std::string& name);

    /// Call it every frame; it sweeps once a second.
    static void Update();
    static void UnloadAnimationClipInfos();

    static AnimationClipInstance PopAnimationClipInstance(Engine::AnimationClip& clip, const std::string& clipName);
    static void PushAnimationClipInstance(AnimationClipInstance instance);
    static AnimationClipInstancePool* FindAnimationClipInstancePool(const std::string& clipName);
    /// Every instance must be back in the pool.
    static void RemoveAnimationClipInstancePool(const std::string& clipName);

    static ActiveAnimation PopActiveAnimation();
    static void PushActiveAnimation(ActiveAnimation activeAnimation);
};

} // namespace Korvalen::Animation
