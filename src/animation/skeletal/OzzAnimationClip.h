#pragma once

#include "animation/InvokeEventUtils.h"
#include "animation/skeletal/Jobs.h"
#include "animation/skeletal/OzzSkeleton.h"
#include "animation/skeletal/SoaTransforms.h"
#include "engine/assets/Assets.h"

namespace Korvalen::Ozz {

/// One animation, loaded from its archive bytes, with the skeleton that its tracks follow.
class OzzAnimationClipResource {
public:
    std::string Name;
    SkeletonPtr Skeleton;
    Engine::Hash128 ClipID;

    ~OzzAnimationClipResource() { Unload(); }

    /// Replaces the animation at once. The bytes are not kept.
    void SetAnimationData(std::vector<std::uint8_t> bytes);
    void Load();
    /// Jobs that are bound to the animation refuse to run afterwards.
    void Unload();

    /// None while it is not loaded.
    const std::shared_ptr<Animation>& GetAnimation() const { return _animation; }
    float Duration() const { return Need(_animation).Duration(); }
    int NumTracks() const { return Need(_animation).NumTracks(); }
    int NumSoaTracks() const { return BlocksFor(NumTracks()); }

    /// The pose that, added to the first frame, gives the identity. Empty when that cannot be sampled.
    const SoaPose& FirstFrameInverse();
    bool IsFirstFrameIdentity();

private:
    std::vector<std::uint8_t> _animationData;
    std::shared_ptr<Animation> _animation;
    SoaPose _firstFrameInverse;
    std::optional<bool> _isFirstFrameIdentity;
};

/// A clip for an `OzzAnimator`. In content it is converted from an ordinary clip: see docs/content/state-machines.md.
class OzzAnimationClip : public Engine::Asset {
public:
    std::shared_ptr<OzzAnimationClipResource> AnimationClipResource;
    std::vector<AnimationStateMachine::InvokeEventTime> Events;
    std::vector<AnimationStateMachine::InvokeEvent> StartEvents, StopEvents;

    SkeletonPtr Skeleton() const { return AnimationClipResource ? AnimationClipResource->Skeleton : nullptr; }
    Engine::Hash128 SkeletonID() const { return Skeleton() ? Skeleton()->SkeletonID : Engine::Hash128(); }
    std::shared_ptr<Animation> GetAnimation() const {
        return AnimationClipResource ? AnimationClipResource->GetAnimation() : nullptr;
    }
    float Duration() const { return Need(AnimationClipResource).Duration(); }
};

} // namespace Korvalen::Ozz
