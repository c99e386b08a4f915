#pragma once

#include "animation/skeletal/OzzAnimatorAnimationState.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {
class PlayableGraph;
}

namespace Korvalen::Ozz {

class OzzAnimationAdapter;

/// A step that works on an animator's pose after it has been written. Lower orders go first.
class IAnimationExtension {
public:
    virtual ~IAnimationExtension() = default;

    virtual int Order() const = 0;
    /// The animator has bound another skeleton.
    virtual void BindSkeleton() = 0;
    /// Once per evaluation, before the events fire: the time to take this frame's inputs.
    virtual void SetJobData() = 0;
    virtual void ProcessPose() = 0;
};

/// Plays `OzzAnimationClip`s on its object through the sampling and blending jobs, once a frame while it is running.
/// When its enabled states have different skeletons it evaluates them on a merged one.
class OzzAnimator : public Engine::Component {
public:
    bool TriggerEvents = true;
    /// Sorted by order. Once the animator is created, change it through the operations below.
    std::vector<StatePtr> AnimationStates;
    /// When set, it decides the states' weights every frame.
    std::shared_ptr<OzzAnimationAdapter> AnimationAdapter;

    void Init();
    void CreateGraph();
    void DestroyGraph();
    void Play();
    void Stop();
    void Evaluate(float deltaTime = 0);
    bool IsPlaying() const;

    /// The new state is last in order, disabled and without weight.
    StatePtr AddAnimationState(OzzAnimationClip* clip);
    void RemoveAnimationStateAt(int index);
    bool RemoveAnimationState(const StatePtr& state);
    void ClearAnimationStates();
    /// -1 when it is not listed.
    int GetAnimationStateIndexOf(const OzzAnimatorAnimationState& state) const;

    const SkeletonPtr& Skeleton() const { return _skeleton; }
    const SkeletonMappings& GetSkeletonMappings() const { return _mappings; }
    /// From the clip's bindings to the animator's; none when they are the same.
    const std::vector<int>* MappingOf(const OzzAnimationClip& clip) const;
    void UpdateSkeleton();

    void AddAnimationExtension(const Ref<IAnimationExtension>& extension);
    void RemoveAnimationExtension(const Ref<IAnimationExtension>& extension);
    /// Those that still live.
    std::vector<Ref<IAnimationExtension>> AnimationExtensions() const;

    // What a state calls when it has changed.
    void UpdateSkeletonIfChanged();
    void AnimationStateOrderChanged(const OzzAnimatorAnimationState& state);

protected:
    void OnCreated() override { Init(); }
    void OnActivated() override { Play(); }
    void OnDeactivated() override { Stop(); }
    void OnDestroyed() override;

private:
    std::vector<SkeletonPtr> SkeletonsInUse() const;

    SkeletonPtr _skeleton;
    SkeletonMappings _mappings;
    /// What `_skeleton` was merged from.
    std::vector<SkeletonPtr> _sourceSkeletons;
    std::shared_ptr<Engine::PlayableGraph> _graph;
    std::vector<Ref<IAnimationExtension>> _extensions;
};

} // namespace Korvalen::Ozz
