#pragma once

#include "engine/anim/timeline/TimelineAsset.h"
#include "engine/core/Cast.h"
#include "media/timeline/ITimelineDirector.h"

namespace Korvalen::Timeline {

using Engine::BindingType;
using Engine::ClipCaps;
using Engine::ExposedReference;
using Engine::FrameData;
using Engine::ObjectAs;
using Engine::Playable;
using Engine::PlayableGraph;

class TrackAssetBase;

/// Base of the library's clips.
class TimelineClipBase : public Engine::PlayableAsset {
public:
    const Engine::TimelineClip* ParentClip = nullptr;

    Playable& CreatePlayable(PlayableGraph& graph, Engine::SceneObject* owner) final;
    ClipCaps Caps() const override { return ClipCaps::Extrapolation; }

    double StartTime() const { return Need(ParentClip).Start; }
    double EndTime() const { return Need(ParentClip).End(); }
    double ClipDuration() const { return Need(ParentClip).Duration; }

protected:
    /// Its behaviour must be a `PlayableBehaviourBase`. A clip without state of its own needs no other.
    virtual Playable& CreateScriptPlayable(PlayableGraph& graph);
};

/// Base of the behaviours of the library's clips.
class PlayableBehaviourBase : public Engine::PlayableBehaviour {
public:
    const TimelineClipBase* ClipReference = nullptr;
};

/// The clip that a mixer's input was made from.
template <class Clip>
const Clip& ClipOf(const Playable& input) {
    return Need(Engine::CastTo<const Clip>(input.Behaviour<PlayableBehaviourBase>().ClipReference));
}

/// None while no clip is active.
const Playable* FirstActiveInput(const Playable& mixer);

/// Base of the library's mixers: it undoes a track's changes when the player says so.
class MixerBehaviourBase : public Engine::PlayableBehaviour {
public:
    const TrackAssetBase* Track = nullptr;
    StopPlaybackBehaviour StopBehaviour = StopPlaybackBehaviour::ForceFirstFrame;
    DestroyPlaybackBehaviour DestroyBehaviour = DestroyPlaybackBehaviour::Revert;

    void OnGraphStart(Playable& mixer) override;
    void OnGraphStop(Playable& mixer) override;
    void OnPlayableDestroy(Playable& mixer) override;

    /// Restores what the track has changed on its bound object.
    virtual void RevertChanges() = 0;

private:
    void TakePlayerBehaviours(const PlayableGraph& graph);
};

/// Base of the library's tracks.
class TrackAssetBase : public Engine::TrackAsset {
public:
    Playable& CreatePlayable(PlayableGraph& graph, Engine::SceneObject* owner,
                             const Engine::TimelineClip& clip) override;

protected:
    template <class Mixer, class... Args>
    Playable& AddMixer(PlayableGraph& graph, Args&&... arguments) {
        auto mixer = std::make_unique<Mixer>(std::forward<Args>(arguments)...);
        mixer->Track = this;
        return graph.Add(std::move(mixer));
    }

    /// The object that the graph's resolver binds to this track.
    template <class T>
    Ref<T> BindingIn(const PlayableGraph& graph) const {
        return graph.Resolver ? ObjectAs<T>(graph.Resolver->GetGenericBinding(this)) : nullptr;
    }
};

/// A track that drives a `Bound` with clips of the class `Clip`.
template <class Bound, class Clip>
class TrackOf : public TrackAssetBase {
public:
    BindingType Binds() const override { return BindingType::Of<Bound>(); }
    const std::type_info* DefaultClipType() const override { return &typeid(Clip); }
};

/// The same for tweens, whose last value holds until the next clip starts.
template <class Bound, class Clip>
class TweenTrackOf : public TrackOf<Bound, Clip> {
public:
    void OnCreateClip(Engine::TimelineClip& clip) const override { clip.After = Engine::ClipExtrapolation::Hold; }
};

} // namespace Korvalen::Timeline
