#pragma once

#include "animation/assets/AssetManager.h"

#include <limits>

namespace Korvalen::Engine {
class AnimationClip;
}

namespace Korvalen::Animation {

class AnimationClipEvent;

/// A named clip with its companion assets, and the score that decides when it is unloaded. Held by `shared_ptr`.
class AnimationClipInfo : public Engine::Trackable {
public:
    static constexpr const char* AnimationClipEventExtenstion = ".animevent";
    static constexpr const char* AnimationLocomotionClipExtenstion = ".animlocomotion";
    /// The play score of a clip that is never unloaded.
    static constexpr float NeverUnload = std::numeric_limits<float>::lowest();

    AnimationClipInfo(std::string name, float playScore);

    /// What it was loaded by.
    std::string Name;
    /// The clip's own name, under which it plays.
    std::string ClipName;
    /// 1 / length; 0 for a clip without length.
    float ooLength = 0;
    double LastUsedTime = 0;
    float InitialPlayScore;
    float PlayScore;
    int LoadingCounter = 0;
    std::shared_ptr<AssetManager::Asset> AnimationClipAsset, AnimationClipEventAsset, AnimationLocomotionClipAsset;

    /// None while it is not loaded.
    Engine::AnimationClip* AnimationClip() const;
    /// None for a clip without events.
    const Animation::AnimationClipEvent* AnimationClipEvent() const;
    bool IsLoaded() const { return AnimationClipAsset && LoadingCounter == 0; }
    bool CanUnload() const;

    void LoadFromResources(const std::string& name) { LoadFromBundle(nullptr, name); }
    void LoadFromBundle(const std::shared_ptr<AssetManager::Bundle>& bundle, const std::string& name);
    void Unload();
    void CheckAnimationClip() const;

    void ResetPlayScore();
    void SetUsed();
    // These two leave `NeverUnload` in place.
    void ChangePlayScore(float delta) { SetPlayScore(PlayScore + delta); }
    void SetPlayScore(float score);

private:
    void OnClipLoaded(const std::shared_ptr<AssetManager::Asset>& asset);

    std::shared_ptr<Animation::AnimationClipEvent> _ownEvents;
};

using AnimationClipInfoMap = std::map<std::string, std::shared_ptr<AnimationClipInfo>>;

} // namespace Korvalen::Animation
