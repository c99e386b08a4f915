#pragma once

#include "engine/anim/timeline/AnimationTrack.h"
#include "media/timeline/TrackBases.h"

namespace Korvalen::Timeline {

/// Adds each of its clips, as a layer of its own, to the bound object's pose.
class AdditiveAnimationTrack : public Engine::AnimationTrack {
public:
    void OnCreateClip(Engine::TimelineClip&) const override {}
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject* owner, int inputCount) override;
};

/// Mixes its clips plainly, and offers callers a mixer of additive layers over a base.
class LayeredAdditiveAnimationTrack : public TrackOf<Engine::SceneObject, Engine::AnimationPlayableAsset> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject* owner, int inputCount) override;
    /// The first layer overrides and the others add. The caller adds the inputs, each with weight 1.
    virtual Playable& CreateLayerMixer(PlayableGraph& graph, Engine::SceneObject* owner, int inputCount);
};

/// An animation clip that whoever plays the timeline chooses, by default through the reference "clip".
class AnimationClipOverride : public Engine::AnimationPlayableAsset {
public:
    ExposedReference OverrideClip;

    Playable& CreatePlayable(PlayableGraph& graph, Engine::SceneObject* owner) override;
};

} // namespace Korvalen::Timeline
