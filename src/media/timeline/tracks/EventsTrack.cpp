// A track whose clips each fire an event once, when they become active.

#include "engine/assets/Describe.h"
#include "media/timeline/TrackBases.h"
#include "media/timeline/tracks/EventConfig.h"

namespace Korvalen::Timeline {
namespace {

// The clip is itself the set of parameters that Fire receives, and the event picks the value of
// its own kind from it.
class EventsTrackClip : public TimelineClipBase, public EventParameters {
public:
    EventBaseConfig* TrackEvent = nullptr;

protected:
    Playable& CreateScriptPlayable(PlayableGraph& graph) override;
};

// Fires once for each activation. With weights 0, 1, 1, 0, 1 in advancing frames, the event fires
// in the second and the fifth.
class EventsTrackBehaviour : public PlayableBehaviourBase {
public:
    // A graph that is stopped inside the clip fires the event again when it next runs there.
    void OnGraphStop(Playable&) override { _triggered = false; }

    void ProcessFrame(Playable& input, const FrameData& frame, Engine::Object*) override {
        // Done before the check for an advance, so that a frame that merely shows a time outside
        // the clip also makes it ready to fire again.
        if (input.Weight <= 0) _triggered = false;
        // Showing the first frame after the end, or after a stop, is not reaching the clip.
        if (input.Weight <= 0 || !frame.Advanced || std::exchange(_triggered, true)) return;
        const auto& clip = ClipOf<EventsTrackClip>(input);
        // A clip without an event still counts as triggered, so an event assigned while it is
        // active waits for the next activation.
        if (clip.TrackEvent) clip.TrackEvent->Fire(clip);
    }

private:
    bool _triggered = false;
};

Playable& EventsTrackClip::CreateScriptPlayable(PlayableGraph& graph) {
    return graph.Add<EventsTrackBehaviour>();
}

// Sets up no mixer of its own, since each clip's behaviour does the firing.
class EventsTrack : public TrackAssetBase {
public:
    const std::type_info* DefaultClipType() const override { return &typeid(EventsTrackClip); }
};

DESCRIBE(EventBaseConfig, Engine::Asset) {}
DESCRIBE(EventConfig, EventBaseConfig) {}
DESCRIBE(EventFloatConfig, EventBaseConfig) {}
DESCRIBE(EventIntConfig, EventBaseConfig) {}
DESCRIBE(EventObjectConfig, EventBaseConfig) {}
DESCRIBE(EventStringConfig, EventBaseConfig) {}
DESCRIBE(EventsTrack, TrackAssetBase) {}

DESCRIBE(EventsTrackClip, TimelineClipBase) {
    FIELD(TrackEvent);
    FIELD(IntParam);
    FIELD(FloatParam);
    FIELD(ObjectParam);
    FIELD(StringParam);
}

} // namespace
} // namespace Korvalen::Timeline
