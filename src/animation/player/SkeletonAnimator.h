#pragma once

#include "animation/player/AnimationClipObject.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class ClipPlayer;
}
namespace Korvalen::Ozz {
class OzzAnimator;
}

namespace Korvalen::AnimationStateMachine {

enum class SkeletonAnimatorLayerFlags { Interpolate, Additive };

/// One clip that is playing on a `SkeletonAnimator`.
class ISkeletonAnimatorLayer {
public:
    virtual ~ISkeletonAnimatorLayer() = default;

    virtual void SetWeight(float weight) = 0;
    /// In seconds.
    virtual float GetLength() const = 0;
    virtual float GetWeight() const = 0;
    virtual void SetFlags(SkeletonAnimatorLayerFlags flags) = 0;
    virtual void SetNormalizedTime(float time) = 0;
    /// One weight per track, or none for the whole skeleton.
    virtual void SetAnimationWeightSet(const std::vector<float>* weights) = 0;
    virtual int GetLayerIndex() const = 0;
    virtual void SetSpeed(float speed) = 0;
};

using SkeletonLayerPtr = std::shared_ptr<ISkeletonAnimatorLayer>;

/// Where an `AnimationStateMachinePlayer` plays its clips.
class SkeletonAnimator : public Engine::Component {
public:
    virtual SkeletonLayerPtr AddLayer(int order, const AnimationClipWrapper& clip) = 0;
    /// Throws for a layer of another kind of animator.
    virtual void RemoveLayer(const SkeletonLayerPtr& layer) = 0;
    virtual void Sample() = 0;
    virtual void Init() = 0;
    virtual void RemoveClip(std::string_view name) = 0;
    virtual void RemoveAllClips() = 0;
};

/// Plays `OzzAnimationClip`s on an `OzzAnimator`.
class OzzSkeletonAnimator : public SkeletonAnimator {
public:
    Ref<Ozz::OzzAnimator> Animator;

    SkeletonLayerPtr AddLayer(int order, const AnimationClipWrapper& clip) override;
    void RemoveLayer(const SkeletonLayerPtr& layer) override;
    void Sample() override;
    void Init() override {}
    void RemoveClip(std::string_view name) override;
    void RemoveAllClips() override;
};

/// Plays `AnimationClip`s on a `ClipPlayer`, each on a player layer of its own. It has no weights per track.
class EngineSkeletonAnimator : public SkeletonAnimator {
public:
    static constexpr int LayerCount = 100;

    Ref<Engine::ClipPlayer> Animation;

    SkeletonLayerPtr AddLayer(int order, const AnimationClipWrapper& clip) override;
    void RemoveLayer(const SkeletonLayerPtr& layer) override;
    void Sample() override;
    /// The first `AddLayer` calls it if nobody has.
    void Init() override;
    void RemoveClip(std::string_view name) override;
    void RemoveAllClips() override;

private:
    std::vector<int> _availableLayers;
    bool _isInitialized = false;
};

} // namespace Korvalen::AnimationStateMachine
