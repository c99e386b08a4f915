/*
 * Builds a timeline into a playable graph, runs it there, and describes the timeline classes to
 * the content reader. CreatePlayable puts a TimelineBehaviour at the root, a mixer for each track
 * below it and a playable for each clip below its mixer. Inputs must stay in the order of Tracks
 * and Clips, because PrepareFrame pairs them by index when it sets times and weights. ProcessFrame
 * delivers the markers that the root's time has reached, while OnTimeSet moves the position in the
 * marker list after a jump. The behaviour refers to the timeline and its markers without owning
 * them, so the timeline must outlive the graph.
 */
#include "engine/anim/timeline/TimelineAsset.h"

#include "engine/assets/Describe.h"

#include <algorithm>

namespace Korvalen::Engine {
namespace {

// Seconds of slack for rounding: a marker at 2 is delivered at 1.999995 already.
constexpr double MarkerTolerance = 1e-5;

float EaseWeight(double elapsed, double easeSeconds) {
    // No ease means full weight at once, which also avoids a division by zero.
    return easeSeconds > 0 ? Math::SmoothStep(0, 1, static_cast<float>(elapsed / easeSeconds)) : 1;
}

/// Above 0 while the clip at `index` is active or held.
float WeightAt(const std::vector<TimelineClip>& clips, size_t index, double time, double timelineEnd) {
    const TimelineClip& clip = clips[index];
    if (time < clip.Start) {
        // When both neighbours would hold, the earlier clip wins the gap: this one holds backwards
        // only if nothing precedes it or the previous clip has ended and does not hold.
        const bool isInGap =
            index == 0 || (time >= clips[index - 1].End() && clips[index - 1].After == ClipExtrapolation::None);
        return clip.Before == ClipExtrapolation::Hold && isInGap ? 1 : 0;
    }
    // A clip's end is normally exclusive. Without this exception, a clip that ends with the
    // timeline would lose its weight on the final frame.
    const bool isLastFrame = time >= timelineEnd && clip.End() >= timelineEnd - MarkerTolerance;
    if (time >= clip.End() && !isLastFrame) {
        const bool isInGap = index + 1 == clips.size() || time < clips[index + 1].Start;
        // A clip that eases out has faded to 0 by its end, so holding it would make it jump back
        // to full weight.
        return clip.After == ClipExtrapolation::Hold && clip.EaseOut <= 0 && isInGap ? 1 : 0;
    }
    // With clips over 0 to 3 and 2 to 5 that blend for 1 second, each weighs 0.5 at 2.5.
    return EaseWeight(time - clip.Start, clip.EaseIn) * EaseWeight(clip.End() - time, clip.EaseOut);
}

/// The root of a timeline: sets the clock and the weight of every clip, and delivers the markers.
class TimelineBehaviour : public PlayableBehaviour {
public:
    explicit TimelineBehaviour(const TimelineAsset& timeline) : _timeline(timeline) {
        for (const auto& track : timeline.Tracks) {
            // Merges the markers of all tracks into one list by time; at equal times the earlier
            // track's come first.
            for (const auto& marker : track->Markers)
                _markers.insert(std::ranges::upper_bound(_markers, marker->Time, {}, &Marker::Time), marker.get());
        }
    }

    void OnGraphStart(Playable& root) override {
        // A graph that goes on from where it stopped has already delivered what lies behind it.
        _owesRetroactive = _hasJumped;
    }

    void OnTimeSet(Playable& root) override {
        // Holding on the marker that is being delivered must not arm it again.
        if (_delivering && _delivering->Time == root.Time()) return;
        // A marker exactly at the new time is still to come, those before it are skipped, and a
        // jump back makes later ones due again.
        _nextMarker = std::ranges::lower_bound(_markers, root.Time(), {}, &Marker::Time) - _markers.begin();
        _hasJumped = true;
    }

    void PrepareFrame(Playable& root, const FrameData&) override {
        const int revision = root.Graph().Revision();
        for (size_t track = 0; track < root.Inputs().size(); ++track) {
            Playable& mixer = *root.Inputs()[track];
            // Must precede the placing of the clips: WeightAt is given the mixer's time, and
            // PlaceClip reads it through Consumer.
            mixer.StepTo(root.Time());
            const auto& clips = _timeline.Tracks[track]->Clips;
            for (size_t index = 0; index < clips.size() && root.Graph().Revision() == revision; ++index)
                PlaceClip(*mixer.Inputs()[index], clips[index], WeightAt(clips, index, mixer.Time(), root.Duration));
        }
    }

    void ProcessFrame(Playable& root, const FrameData& frame, Object*) override {
        if (!frame.Advanced) return;
        const int revision = root.Graph().Revision();
        const double time = root.Time();
        // Delivering a marker can change the graph or move its time. The loops then stop, since
        // the time they compare against no longer holds.
        const auto isUndisturbed = [&] { return root.Graph().Revision() == revision && root.Time() == time; };

        _hasJumped = false;
        // The debt is cleared even on a frame that is not automatic, so it is not paid later.
        if (std::exchange(_owesRetroactive, false) && frame.IsAutomatic) {
            for (size_t index = 0; index < _nextMarker && isUndisturbed(); ++index) {
                if (_markers[index]->IsRetroactive) Deliver(root.Graph(), *_markers[index]);
            }
        }
        while (_nextMarker < _markers.size() && _markers[_nextMarker]->Time <= time + MarkerTolerance &&
               isUndisturbed()) {
            // The index moves on before delivery, because OnTimeSet may set it anew during
            // delivery and a later increment would skip a marker.
            const Marker& marker = *_markers[_nextMarker++];
            if (frame.IsAutomatic) Deliver(root.Graph(), marker);
        }
    }

private:
    static void PlaceClip(Playable& playable, const TimelineClip& clip, float weight) {
        // For a clip at 2 lasting 4 with ClipIn 1 and TimeScale 2, time 3 gives 1 + 1 * 2 = 3. The
        // clamp keeps a held clip on its first or last moment, here 1 or 9.
        const double elapsed = std::clamp(playable.Consumer()->Time() - clip.Start, 0.0, clip.Duration);
        playable.StepTo(clip.ClipIn + elapsed * clip.TimeScale);
        playable.Weight = weight;
        if (weight > 0)
            playable.Play();
        else
            playable.Pause();
    }

    void Deliver(PlayableGraph& graph, const Marker& marker) {
        PlayableOutput& output = Need(graph.OutputOf(marker.SourceTrack));
        _delivering = &marker;
        marker.OnReached(graph);
        // Iterates over a copy, so that a receiver may change the output's list while it is being
        // notified.
        for (const auto& receiver : std::vector(output.Receivers)) {
            if (receiver) receiver->OnNotify(*output.Source, marker);
        }
        _delivering = nullptr;
    }

    const TimelineAsset& _timeline;
    std::vector<const Marker*> _markers;
    size_t _nextMarker = 0;
    const Marker* _delivering = nullptr;
    bool _hasJumped = false;
    bool _owesRetroactive = false;
};

} // namespace

DESCRIBE_ENUM(ClipExtrapolation, None, Hold);

DESCRIBE(TimelinePart, Asset) {}
DESCRIBE(PlayableAsset, TimelinePart) {}
DESCRIBE(Marker, TimelinePart) {
    type.Required("At", &Marker::Time);
}
DESCRIBE(TrackAsset, Asset) {
    FIELD(Name);
}
DESCRIBE(MarkerTrack, TrackAsset) {}
DESCRIBE(PlayableTrack, TrackAsset) {}
DESCRIBE(TimelineAsset, Asset) {
    type.ReadWith(&TimelineAsset::Read);
}

std::vector<ExposedReference> TimelinePart::ExposedReferences() {
    std::vector<ExposedReference> references;
    const auto collect = [](void* value, void* list) {
        static_cast<std::vector<ExposedReference>*>(list)->push_back(*static_cast<ExposedReference*>(value));
    };
    const TypeInfo& type = TypeInfo::Of(typeid(*this));
    for (const TypeInfo* level = &type; level; level = level->Base()) {
        // Each level's fields belong to that base class, so the pointer must be moved to that part
        // of the object before Access uses it.
        void* part = type.Upcast(dynamic_cast<void*>(this), *level->Type);
        for (const auto& field : level->Fields) {
            if (field->Value->Type == typeid(ExposedReference)) field->Access(part, false, collect, &references);
        }
    }
    return references;
}

bool TrackAsset::Accepts(const PlayableAsset& clip) const {
    // A track without a default clip type accepts no clip unless it overrides this.
    return DefaultClipType() && TypeInfo::Of(typeid(clip)).IsA(*DefaultClipType());
}

Playable& TrackAsset::CreateTrackMixer(PlayableGraph& graph, SceneObject*, int) {
    return graph.Add<PlayableBehaviour>();
}

Playable& TrackAsset::CreatePlayable(PlayableGraph& graph, SceneObject* owner, const TimelineClip& clip) {
    return clip.Asset->CreatePlayable(graph, owner);
}

TimelineAsset::TimelineAsset() {
    Tracks.push_back(std::make_unique<MarkerTrack>());
    Tracks.front()->Name = "Markers";
}

Playable& TimelineAsset::CreatePlayable(PlayableGraph& graph, SceneObject* owner) const {
    Playable& root = graph.Add<TimelineBehaviour>(*this);
    root.Duration = Duration;
    for (const auto& track : Tracks) {
        Playable& mixer = track->CreateTrackMixer(graph, owner, static_cast<int>(track->Clips.size()));
        root.AddInput(mixer, 1);
        for (const TimelineClip& clip : track->Clips) {
            Playable& input = track->CreatePlayable(graph, owner, clip);
            input.Duration = clip.Duration;
            // Stays paused until PlaceClip gives it a weight above 0.
            input.Pause();
            mixer.AddInput(input);
        }
        // Every track gets an output, even one without clips, since Deliver needs one for any
        // track that has markers.
        graph.AddOutput(track->Name, mixer).SourceTrack = track.get();
    }
    return root;
}

} // namespace Korvalen::Engine
