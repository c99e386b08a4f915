/*
 * Evaluates trees of playables, either from the frame loop or on request. A run first advances the
 * roots' clocks, then prepares each tree from the root down and processes it from the inputs up.
 * Callbacks may restart, stop or destroy the graph in the middle of this, so `_revision` marks
 * which run is current and an outdated one calls no more behaviours. Started graphs are listed
 * once and swept from the list after the update.
 */
#include "engine/anim/timeline/PlayableGraph.h"

#include "engine/audio/Audio.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"

#include <algorithm>

namespace Korvalen::Engine {

DESCRIBE_ENUM(TimeUpdateMode, AudioClock, GameTime, UnscaledGameTime, Manual);

/// The graphs that the frame loop updates, in the order they were started.
struct PlayingGraphs {
    // Weak entries, so being listed does not keep a graph alive.
    std::vector<std::weak_ptr<PlayableGraph>> Graphs;

    static void UpdateAll() {
        auto& graphs = Static<PlayingGraphs>().Graphs;
        // By index: a graph that a callback starts is posed in this frame too.
        for (size_t i = 0; i < graphs.size(); ++i) {
            // The lock holds the graph during its update, and an error in one graph does not keep
            // the others from running.
            if (const auto graph = graphs[i].lock()) RunLoggingErrors([&] { graph->Update(); });
        }
        // Stopped graphs leave only here, after the loop, so that indices do not shift under it.
        // `_isListed` stays true until then, which lets a graph stop and start again in one frame
        // without a second entry.
        std::erase_if(graphs, [](const std::weak_ptr<PlayableGraph>& entry) {
            const auto graph = entry.lock();
            if (graph) graph->_isListed = graph->_isPlaying;
            return !graph || !graph->_isListed;
        });
    }
};

// After the clip players, so that a timeline has the last word on what both animate.
static const FrameStep updateGraphs(Phase::LateUpdate, &PlayingGraphs::UpdateAll, -100);

void PlayableOutput::AddNotificationReceiver(const Ref<INotificationReceiver>& receiver) {
    if (std::find(Receivers.begin(), Receivers.end(), receiver) == Receivers.end()) Receivers.push_back(receiver);
}

std::shared_ptr<PlayableGraph> PlayableGraph::Create(std::string name) {
    auto graph = std::make_shared<PlayableGraph>();
    graph->Name = std::move(name);
    return graph;
}

Playable& PlayableGraph::Add(std::unique_ptr<PlayableBehaviour> behaviour) {
    Playable& playable = *_playables.emplace_back(std::make_unique<Playable>(*this, std::move(behaviour)));
    // The playable is already in the graph but has no inputs or output yet.
    playable._behaviour->OnPlayableCreate(playable);
    return playable;
}

PlayableOutput& PlayableGraph::AddOutput(std::string name, Playable& source) {
    // The kept pointer stays good as outputs are added, because a deque does not move its elements
    // when it grows at the end.
    source._output = &_outputs.emplace_back(PlayableOutput{.Name = std::move(name), .Source = &source});
    return *source._output;
}

PlayableOutput* PlayableGraph::OutputOf(const TrackAsset* track) {
    const auto found = std::ranges::find(_outputs, track, &PlayableOutput::SourceTrack);
    return found != _outputs.end() ? &*found : nullptr;
}

Playable& PlayableGraph::RootPlayable() const {
    // Goes by the order of creation, so a playable counts as a root until `AddInput` gives it a
    // consumer.
    for (const auto& playable : _playables) {
        if (!playable->_consumer) return *playable;
    }
    throw InvalidOperationError("The graph {} is empty", Name);
}

void PlayableGraph::Play() {
    if (_isPlaying || !_isValid) return;
    const auto self = shared_from_this();
    _isPlaying = _hasJustStarted = true;
    // Without this, the first step by the audio clock would include the time the graph stood
    // still.
    _lastDspTime = Audio::DspTime();
    if (!std::exchange(_isListed, true)) Static<PlayingGraphs>().Graphs.push_back(self);
    for (const auto& playable : _playables) {
        // Tested for each one, since an earlier `OnGraphStart` may have stopped the graph.
        if (_isPlaying) playable->_behaviour->OnGraphStart(*playable);
    }
    SyncPlayStates();
}

void PlayableGraph::Stop() {
    if (!_isPlaying) return;
    const auto self = shared_from_this();
    // Cleared before the sync, so behaviours hear `OnBehaviourPause` before `OnGraphStop`, the
    // reverse of the order in `Play`.
    _isPlaying = false;
    ++_revision;
    SyncPlayStates();
    for (const auto& playable : _playables) {
        if (!_isPlaying) playable->_behaviour->OnGraphStop(*playable);
    }
}

void PlayableGraph::Destroy() {
    if (!_isValid) return;
    const auto self = shared_from_this();
    // From here on `Play` and `Run` return at once, so the callbacks below cannot revive the
    // graph.
    _isValid = false;
    ++_revision;
    Stop();
    for (const auto& playable : _playables) playable->_behaviour->OnPlayableDestroy(*playable);
}

void PlayableGraph::SyncPlayStates() {
    for (const auto& playable : _playables) {
        if (!playable->_consumer) playable->SyncPlayState();
    }
}

void PlayableGraph::Evaluate(float deltaTime) {
    Run(deltaTime, false);
}

void PlayableGraph::Update() {
    if (!_isPlaying) return;
    const double dspTime = Audio::DspTime();
    // Measured in every mode, so that a switch to the audio clock does not begin with one large
    // step.
    const auto dspDelta = static_cast<float>(dspTime - std::exchange(_lastDspTime, dspTime));
    switch (UpdateMode) {
    case TimeUpdateMode::AudioClock: return Run(dspDelta, true);
    case TimeUpdateMode::GameTime: return Run(Time::Delta(), true);
    case TimeUpdateMode::UnscaledGameTime: return Run(Time::UnscaledDelta(), true);
    case TimeUpdateMode::Manual: return;
    }
}

void PlayableGraph::Run(float deltaTime, bool isAutomatic) {
    if (!_isValid) return;
    const auto self = shared_from_this();
    // If a callback evaluates the graph at revision 5, the inner run becomes 6, and the rest of
    // the outer run sees the mismatch and calls nothing more.
    const int revision = ++_revision;
    const bool isFirstFrame = std::exchange(_hasJustStarted, false);

    // The list of roots is kept for the next frame; a run that starts inside this one makes its own.
    std::vector<std::pair<Playable*, FrameData>> roots = std::move(_spareRoots);
    roots.clear();
    // Roots are all advanced before any callback of this loop's result runs, so a behaviour that
    // looks at another tree finds its clock already moved.
    for (const auto& playable : _playables) {
        if (!playable->_consumer) roots.emplace_back(playable.get(), playable->Advance(deltaTime, isAutomatic));
    }
    for (const auto& [root, frame] : roots) {
        // A paused tree leaves its objects to others until it has something new to show.
        if (isAutomatic && root->_isPaused && !frame.SeekOccurred && !isFirstFrame) continue;
        Prepare(*root, frame, revision);
        Process(*root, frame, nullptr, revision);
    }
    _spareRoots = std::move(roots);
}

void PlayableGraph::Prepare(Playable& playable, const FrameData& frame, int revision) {
    if (_revision != revision) return;
    playable._behaviour->PrepareFrame(playable, frame);
    // The inputs get the root's frame data; their own clocks are not advanced here, so setting
    // them is up to the behaviour above.
    for (Playable* input : playable._inputs) Prepare(*input, frame, revision);
}

void PlayableGraph::Process(Playable& playable, const FrameData& frame, Object* bound, int revision) {
    // A playable without an output of its own passes on the object from above. The object is read
    // anew in each run, so a changed binding shows in the next one.
    if (playable._output) bound = playable._output->UserData.Get();
    for (Playable* input : playable._inputs) Process(*input, frame, bound, revision);
    // Compared after the inputs, as one of their callbacks may have ended this run.
    if (_revision == revision) playable._behaviour->ProcessFrame(playable, frame, bound);
}

} // namespace Korvalen::Engine
