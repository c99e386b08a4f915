/*
 * Keeps the shared registry of clips, the pools of second names for them and a pool of reusable
 * `ActiveAnimation` records. Clips enter by loading or by `AddAnimationClipInfo`, and `Update`
 * periodically collects those that may go and passes them to `Unload`. Clip infos are keyed by the
 * name they were loaded by, but instance pools by the clip's own name, so several infos can lead
 * to one pool. What is popped from a pool has to be pushed back, or the pool never becomes idle.
 */
#include "animation/clips/AnimationManager.h"

#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

namespace Korvalen::Animation {
namespace {

constexpr int MaxInstancesPerClip = 32;
constexpr float SweepSeconds = 1;

struct Registry {
    AnimationClipInfoMap AnimationClipInfos;
    std::vector<std::string> RemoveAnimationClipInfos;
    std::map<std::string, std::shared_ptr<AnimationClipInstancePool>> AnimationClipInstancePools;
    /// Taken from the back: a queue would crawl through new memory as it goes.
    std::vector<ActiveAnimation> ActiveAnimationPool;
    // The next new id. Records that come back keep theirs, so it grows only when the pool is
    // empty.
    int ActiveAnimationPoolCounter = 0;
    float UnloadTime = 0;
};

Registry& All() {
    return Engine::Static<Registry>();
}

// `Counter` counts the names ever made and `FreeInstances` those at rest, so equal numbers mean
// that none is in use.
bool IsIdle(const AnimationClipInstancePool& pool) {
    return std::ssize(pool.FreeInstances) == pool.Counter;
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

std::shared_ptr<AnimationClipInfo> AnimationManager::LoadFromResources(const std::string& name, float playScore) {
    // A registered info is returned as it stands, loaded or not; `LoadFromBundle` would load it
    // again if needed.
    const std::shared_ptr<AnimationClipInfo> registered = FindAnimationClipInfo(name);
    return registered ? registered : LoadFromBundle(nullptr, name, playScore);
}

std::shared_ptr<AnimationClipInfo> AnimationManager::LoadFromBundle(const std::shared_ptr<AssetManager::Bundle>& bundle,
                                                                    const std::string& name, float playScore) {
    std::shared_ptr<AnimationClipInfo> info = FindAnimationClipInfo(name);
    if (!info) info = std::make_shared<AnimationClipInfo>(name, playScore);
    if (!info->IsLoaded()) info->LoadFromBundle(bundle, name);
    // Registered only after loading, so a new info whose load throws leaves no entry behind. An
    // entry that exists already is kept.
    All().AnimationClipInfos.try_emplace(name, info);
    return info;
}

std::shared_ptr<AnimationClipInfo> AnimationManager::FindAnimationClipInfo(const std::string& name) {
    const auto found = All().AnimationClipInfos.find(name);
    return found != All().AnimationClipInfos.end() ? found->second : nullptr;
}

void AnimationManager::AddAnimationClipInfo(const std::string& name, std::shared_ptr<AnimationClipInfo> info) {
    if (!All().AnimationClipInfos.try_emplace(name, std::move(info)).second)
        throw Engine::ArgumentError("A clip named {} is registered already", name);
}

void AnimationManager::RemoveAnimationClipInfo(const std::string& name) {
    All().AnimationClipInfos.erase(name);
}

void AnimationManager::Unload(const std::string& name) {
    // This pointer keeps the info alive after its entry is erased, since `ClipName` is still
    // needed for the pool.
    const std::shared_ptr<AnimationClipInfo> info = FindAnimationClipInfo(name);
    if (!info) return;
    info->Unload();
    RemoveAnimationClipInfo(name);
    // Clips of different folders may share a name, and so a pool.
    if (const AnimationClipInstancePool* pool = FindAnimationClipInstancePool(info->ClipName); pool && IsIdle(*pool))
        RemoveAnimationClipInstancePool(info->ClipName);
}

void AnimationManager::Update() {
    Registry& all = All();
    all.UnloadTime += Engine::Time::Delta();
    // With frames of 0.4 seconds the sum goes 0.4, 0.8, 1.2: the third frame sweeps, and the
    // surplus is dropped.
    if (all.UnloadTime <= SweepSeconds) return;
    all.UnloadTime = 0;
    for (const auto& [name, info] : all.AnimationClipInfos) {
        // Only noted here, because `Unload` erases from the map that this loop walks.
        if (info->IsLoaded() && info->CanUnload()) all.RemoveAnimationClipInfos.push_back(name);
    }
    UnloadAnimationClipInfos();
}

void AnimationManager::UnloadAnimationClipInfos() {
    // The list is emptied before the first unload, and its strings are copies, so they stay valid
    // when the map's keys go.
    for (const std::string& name : std::exchange(All().RemoveAnimationClipInfos, {})) Unload(name);
}

AnimationClipInstance AnimationManager::PopAnimationClipInstance(Engine::AnimationClip& clip,
                                                                 const std::string& clipName) {
    std::shared_ptr<AnimationClipInstancePool>& pool = All().AnimationClipInstancePools[clipName];
    if (!pool) pool = std::make_shared<AnimationClipInstancePool>();
    // Only the name is reused, the one returned longest ago; the clip pointer is set anew, as
    // clips that share a pool may differ.
    if (!pool->FreeInstances.empty()) return {&clip, TakeFirst(pool->FreeInstances).ClipName, pool};
    // A clip named "Run" gets "Run_0" to "Run_31"; a request while those 32 are out throws.
    if (pool->Counter >= MaxInstancesPerClip)
        throw Engine::Error("instance pool for strings is too small: {} {}", pool->Counter, clipName);
    return {&clip, fmt::format("{}_{}", clipName, pool->Counter++), pool};
}

void AnimationManager::PushAnimationClipInstance(AnimationClipInstance instance) {
    // The link to the pool is weak: an instance that outlives its pool is simply dropped, and a
    // pool does not keep itself alive through its own free instances.
    if (const auto pool = instance.AnimationClipInstancePool.lock()) pool->FreeInstances.push_back(std::move(instance));
}

AnimationClipInstancePool* AnimationManager::FindAnimationClipInstancePool(const std::string& clipName) {
    const auto found = All().AnimationClipInstancePools.find(clipName);
    return found != All().AnimationClipInstancePools.end() ? found->second.get() : nullptr;
}

// Throws while an instance is out. An unknown name does nothing.
void AnimationManager::RemoveAnimationClipInstancePool(const std::string& clipName) {
    if (const AnimationClipInstancePool* pool = FindAnimationClipInstancePool(clipName); pool && !IsIdle(*pool))
        throw Engine::ArgumentError("[Assertion failed] - this expression must be true");
    All().AnimationClipInstancePools.erase(clipName);
}

ActiveAnimation AnimationManager::PopActiveAnimation() {
    Registry& all = All();
    if (all.ActiveAnimationPool.empty()) return {all.ActiveAnimationPoolCounter++};
    ActiveAnimation last = std::move(all.ActiveAnimationPool.back());
    all.ActiveAnimationPool.pop_back();
    return last;
}

void AnimationManager::PushActiveAnimation(ActiveAnimation activeAnimation) {
    // Clears everything but the id, a held clip instance included. That instance must go through
    // `PushAnimationClipInstance` first, or its name is lost to the pool.
    activeAnimation.Reset();
    All().ActiveAnimationPool.push_back(std::move(activeAnimation));
}

} // namespace Korvalen::Animation
