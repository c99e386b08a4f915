#pragma once

#include "engine/anim/timeline/ExposedReference.h"
#include "engine/anim/timeline/PlayableGraph.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LoadContext.h"
#include "engine/core/Cast.h"
#include "engine/core/Enum.h"

namespace Korvalen::Engine {

/// What a kind of clip lets its author set.
enum class ClipCaps {
    None = 0,
    Looping = 1,
    Extrapolation = 2,
    ClipIn = 4,
    SpeedMultiplier = 8,
    Blending = 16,
    All = 31
};
FLAGS_ENUM(ClipCaps);

/// What a clip does in the gap before or after it.
enum class ClipExtrapolation { None, Hold };

/// Base of the pieces of a timeline that may refer to the objects of whoever plays it.
class TimelinePart : public Asset {
public:
    /// By default, the described fields of that type.
    virtual std::vector<ExposedReference> ExposedReferences();
};

/// The settings of a clip, from which each graph gets a playable of its own.
class PlayableAsset : public TimelinePart {
public:
    virtual Playable& CreatePlayable(PlayableGraph& graph, SceneObject* owner) = 0;
    virtual ClipCaps Caps() const { return ClipCaps::Blending; }
    /// How long a clip lasts unless its author says otherwise.
    virtual double DefaultDuration() const { return 1; }
};

/// A clip's place on a track. Times are in seconds.
struct TimelineClip {
    std::string DisplayName;
    double Start = 0;
    double Duration = 1;
    double EaseIn = 0;
    double EaseOut = 0;
    double ClipIn = 0;
    double TimeScale = 1;
    ClipExtrapolation Before = ClipExtrapolation::None;
    ClipExtrapolation After = ClipExtrapolation::None;
    std::unique_ptr<PlayableAsset> Asset;

    double End() const { return Start + Duration; }
};

/// A point in time on a track. The track's receivers are notified when playback passes it.
class Marker : public TimelinePart {
public:
    double Time = 0;
    /// It is also delivered when the graph starts after its time.
    bool IsRetroactive = false;
    const TrackAsset* SourceTrack = nullptr;

    /// Called before the receivers are notified.
    virtual void OnReached(PlayableGraph& graph) const {}
    /// For the content check: throws what is wrong with it when it is played with these references.
    virtual void Check(const Ref<IExposedResolver>& resolver) const {}
};

/// What a track drives.
struct BindingType {
    const std::type_info* Type = nullptr;
    LoadContext::Matches Matches = nullptr;

    template <class T>
    static BindingType Of() {
        return {&typeid(T), [](const Object& object) { return Engine::CastTo<const T>(&object) != nullptr; }};
    }
};

/// A row of clips and markers that drives one bound object.
class TrackAsset : public Asset {
public:
    /// Both sorted by time.
    std::vector<TimelineClip> Clips;
    std::vector<std::unique_ptr<Marker>> Markers;
    /// The path from the director to the object that it drives, unless the director binds another.
    Node Target;

    /// Empty for a track that drives nothing.
    virtual BindingType Binds() const { return {}; }
    /// The class of a clip, or a marker, that does not name its `type`; none when it must.
    virtual const std::type_info* DefaultClipType() const { return nullptr; }
    virtual const std::type_info* DefaultMarkerType() const { return nullptr; }
    /// Whether the track can play this clip.
    virtual bool Accepts(const PlayableAsset& clip) const;
    /// Gives a new clip its defaults, before its content is read.
    virtual void OnCreateClip(TimelineClip& clip) const {}

    /// The playable that gets one input for each clip.
    virtual Playable& CreateTrackMixer(PlayableGraph& graph, SceneObject* owner, int inputCount);
    virtual Playable& CreatePlayable(PlayableGraph& graph, SceneObject* owner, const TimelineClip& clip);
};

/// Holds the markers of the timeline as a whole.
class MarkerTrack : public TrackAsset {};

/// Plays clips of any kind that need no bound object.
class PlayableTrack : public TrackAsset {
public:
    bool Accepts(const PlayableAsset&) const override { return true; }
};

/// Tracks laid out over time; see docs/content/timelines.md.
class TimelineAsset : public Asset {
public:
    /// In seconds; by default up to the last clip's end or the last marker.
    double Duration = 0;
    /// The first is always the marker track.
    std::vector<std::unique_ptr<TrackAsset>> Tracks;

    TimelineAsset();

    /// Builds the timeline into the graph, with one output for each track, and returns its root.
    Playable& CreatePlayable(PlayableGraph& graph, SceneObject* owner) const;
    void Read(const Node& node, LoadContext& context);
};

} // namespace Korvalen::Engine
