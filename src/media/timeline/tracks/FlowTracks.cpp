// Tracks and clips that steer time: loops, pauses, and other timelines that are scrubbed in step with a clip.

#include "engine/anim/timeline/PlayableDirector.h"
#include "engine/assets/Describe.h"
#include "media/timeline/TimelineDirector.h"
#include "media/timeline/TrackBases.h"

namespace Korvalen::Timeline {
namespace {

using Engine::PlayableDirector;

class LoopTrackBehaviour : public PlayableBehaviourBase {
public:
    // Stays set after the weight has dropped to 0, until a seek, so that a frame that steps over
    // the clip's end can still jump back.
    bool WasPlaying = false;
};

class LoopTrackClip : public TimelineClipBase {
public:
    /// How often to jump back; a negative number means without end.
    int Repeat = 0;

    ClipCaps Caps() const override { return ClipCaps::None; }

protected:
    Playable& CreateScriptPlayable(PlayableGraph& graph) override { return graph.Add<LoopTrackBehaviour>(); }
};

/// Its counter serves the whole track, so a loop track holds one clip.
class LoopTrackMixerBehaviour : public MixerBehaviourBase {
public:
    void OnGraphStart(Playable& mixer) override {
        MixerBehaviourBase::OnGraphStart(mixer);
        // Each start of the graph allows the full number of jumps again.
        _counter = 0;
    }

    void ProcessFrame(Playable& mixer, const FrameData& frame, Engine::Object*) override {
        for (const Playable* input : mixer.Inputs()) {
            bool& wasPlaying = input->Behaviour<LoopTrackBehaviour>().WasPlaying;
            // Leaving the clip by plain playback keeps it counted as playing, while a seek to a
            // place outside it does not. A jump back is a seek as well, but it lands on the clip's
            // start, where the weight keeps the flag set and the counter with it.
            wasPlaying = input->Weight > 0 || (wasPlaying && !frame.SeekOccurred);
            if (!wasPlaying)
                _counter = 0;
            else if (frame.Advanced)
                JumpBackWhenDue(mixer, ClipOf<LoopTrackClip>(*input), frame.DeltaTime);
        }
    }

    void RevertChanges() override { _counter = 0; }

private:
    void JumpBackWhenDue(Playable& mixer, const LoopTrackClip& clip, float deltaTime) {
        // The counter holds the jumps already made. With a Repeat of 2 it allows them at 0 and 1,
        // so the section plays three times in all.
        const bool hasJumpsLeft = clip.Repeat < 0 || _counter < clip.Repeat;
        // Jumps up to two frames ahead of the end, before playback runs past it. With an end at 10
        // and a delta of 0.02, time 9.95 gives 9.99 and waits, while 9.97 gives 10.01 and jumps.
        if (!hasJumpsLeft || clip.EndTime() > mixer.Time() + 2 * deltaTime) return;
        ++_counter;
        const auto& resolver = mixer.Graph().Resolver;
        // The graph may be run by either kind of player, so both are tried and the one that does
        // not match is skipped.
        if (const auto player = resolver.As<ITimelineDirector>()) player->SetTime(clip.StartTime());
        if (const auto director = resolver.As<PlayableDirector>()) director->SetTime(clip.StartTime());
    }

    int _counter = 0;
};

class LoopTrack : public TrackAssetBase {
public:
    const std::type_info* DefaultClipType() const override { return &typeid(LoopTrackClip); }

    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<LoopTrackMixerBehaviour>(graph);
    }
};

/// Stretches the whole of another timeline over the clip.
class SequenceClip : public TimelineClipBase {
public:
    bool PlayBackwards = false;

    static float ProgressOf(const Playable& input) {
        // At a progress of 0.25, a clip that plays backwards shows the other timeline at 0.75.
        return ClipOf<SequenceClip>(input).PlayBackwards ? 1 - input.Progress() : input.Progress();
    }
};

// Scrubs the bound director by hand: while a clip is active, each frame sets the director's time
// from the clip's progress and evaluates its graph.
class SequenceMixerBehaviour : public MixerBehaviourBase {
public:
    void ProcessFrame(Playable& mixer, const FrameData& frame, Engine::Object* bound) override {
        const auto director = ObjectAs<PlayableDirector>(bound);
        if (!mixer.IsPlaying() || !director || !director->Table.timelineAsset) return;
        // Keeps the first director for as long as the mixer lives, because RevertChanges gets no
        // bound object. The update mode has to be read now, before the switch to Manual below
        // overwrites it.
        if (!_director) {
            _director = director;
            _defaultUpdateMethod = director->UpdateMode();
        }
        for (const Playable* input : mixer.Inputs()) {
            if (input->Weight <= 0) continue;
            if (!_director->IsPlaying()) {
                // Set before Play, so that the director does not advance on its own beside the
                // scrubbing.
                _director->SetUpdateMode(TimeUpdateMode::Manual);
                _director->Play();
            }
            // Progress is scaled to the other timeline: a duration of 40 at progress 0.25 gives
            // time 10, however long the clip is. Where clips overlap, each is evaluated in turn
            // and the last active one decides the time that remains.
            _director->SetTime(_director->Duration() * SequenceClip::ProgressOf(*input));
            Need(_director->Graph()).Evaluate(frame.DeltaTime);
        }
    }

    void OnBehaviourPause(Playable&) override {
        // The update mode stays Manual here. RevertChanges is what restores it.
        if (_director) _director->Pause();
    }

    void RevertChanges() override {
        // Nothing was taken over if no frame has seen a playing mixer and a director with a
        // timeline.
        if (!_director) return;
        _director->SetUpdateMode(_defaultUpdateMethod);
        // The mode is restored in any case, but only a graph that exists and is not done needs the
        // stop.
        if (_director->Graph() && !_director->Graph()->IsDone()) _director->Stop();
    }

private:
    Ref<PlayableDirector> _director;
    TimeUpdateMode _defaultUpdateMethod = TimeUpdateMode::GameTime;
};

class SequenceTrack : public TrackOf<PlayableDirector, SequenceClip> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<SequenceMixerBehaviour>(graph);
    }
};

// Scrubs a TimelineDirector in the same way, but needs no change of update mode and no Play,
// because it evaluates the player directly.
class GraphSequenceMixerBehaviour : public MixerBehaviourBase {
public:
    void ProcessFrame(Playable& mixer, const FrameData& frame, Engine::Object* bound) override {
        const auto director = ObjectAs<TimelineDirector>(bound);
        if (!mixer.IsPlaying() || !director || !director->TimelineBinder.timelineAsset) return;
        if (!_director) _director = director;
        for (const Playable* input : mixer.Inputs()) {
            if (input->Weight <= 0) continue;
            ITimelineDirector& player = _director->Player();
            player.SetTime(player.Duration() * SequenceClip::ProgressOf(*input));
            player.Evaluate(frame.DeltaTime);
        }
    }

    void RevertChanges() override {
        // A revert can come when the director no longer has a valid player, so that is checked
        // before the player is asked for.
        if (_director && _director->IsPlayerValid()) _director->Player().Stop();
    }

private:
    Ref<TimelineDirector> _director;
};

class TimelineDirectorSequenceTrack : public TrackOf<TimelineDirector, SequenceClip> {
public:
    Playable& CreateTrackMixer(PlayableGraph& graph, Engine::SceneObject*, int) override {
        return AddMixer<GraphSequenceMixerBehaviour>(graph);
    }
};

/// Stops the graph when its clip is reached, and lets it pass when it is played again from there.
class PauseTimelineBehaviour : public Engine::PlayableBehaviour {
public:
    void OnBehaviourPlay(Playable& playable) override {
        // The first call sets the flag and stops the graph. When the graph is started again inside
        // the clip, the flag is already set and playback goes on.
        if (!std::exchange(_isStopped, true)) playable.Graph().Stop();
    }

    void OnBehaviourPause(Playable& playable) override {
        constexpr float AlmostOver = 0.9f;
        // Leaving the clip near its end readies it for another pass. A pause close to its start,
        // such as the one that follows the stop, must keep the flag, or the clip would stop the
        // graph again and again. The limit lies below 1 because the last frame rarely meets the
        // end exactly: a clip of 2 seconds counts as over from 1.8.
        if (playable.Progress() >= AlmostOver) _isStopped = false;
    }

private:
    bool _isStopped = false;
};

class PauseTimelineAsset : public Engine::PlayableAsset {
public:
    Playable& CreatePlayable(PlayableGraph& graph, Engine::SceneObject*) override {
        return graph.Add<PauseTimelineBehaviour>();
    }
};

DESCRIBE(LoopTrackClip, TimelineClipBase) {
    FIELD(Repeat);
}

DESCRIBE(SequenceClip, TimelineClipBase) {
    FIELD(PlayBackwards);
}

DESCRIBE(LoopTrack, TrackAssetBase) {}
DESCRIBE(SequenceTrack, TrackAssetBase) {}
DESCRIBE(TimelineDirectorSequenceTrack, TrackAssetBase) {}
DESCRIBE(PauseTimelineAsset, Engine::PlayableAsset) {}

} // namespace
} // namespace Korvalen::Timeline
