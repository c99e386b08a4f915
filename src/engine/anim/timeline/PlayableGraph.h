#pragma once

#include "engine/anim/timeline/Playable.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace Korvalen::Engine {

class IExposedResolver;
class Marker;
class TrackAsset;

enum class TimeUpdateMode { AudioClock, GameTime, UnscaledGameTime, Manual };

/// Hears of the markers that playback passes on a track.
class INotificationReceiver {
public:
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(Playable& origin, const Marker& marker) = 0;
};

/// Where a playable's result goes.
struct PlayableOutput {
    std::string Name;
    Playable* Source = nullptr;
    /// The track that it was made for, if any.
    const TrackAsset* SourceTrack = nullptr;
    /// The bound object, which the source gets in every frame.
    Ref<Object> UserData;
    std::vector<Ref<INotificationReceiver>> Receivers;

    /// A receiver is added only once.
    void AddNotificationReceiver(const Ref<INotificationReceiver>& receiver);
};

/// Trees of playables that are evaluated together: once a frame, before the late update, while the graph plays, and
/// whenever `Evaluate` is called. Every operation may be called from inside a callback.
class PlayableGraph : public std::enable_shared_from_this<PlayableGraph> {
public:
    std::string Name;
    TimeUpdateMode UpdateMode = TimeUpdateMode::GameTime;
    Ref<IExposedResolver> Resolver;

    /// A stopped, empty graph.
    static std::shared_ptr<PlayableGraph> Create(std::string name);

    Playable& Add(std::unique_ptr<PlayableBehaviour> behaviour);
    /// Adds a playable with a new `T`.
    template <class T, class... Args>
    Playable& Add(Args&&... arguments) {
        return Add(std::unique_ptr<PlayableBehaviour>(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }
    PlayableOutput& AddOutput(std::string name, Playable& source);

    std::deque<PlayableOutput>& Outputs() { return _outputs; }
    PlayableOutput* OutputOf(const TrackAsset* track);
    /// The first playable that is no input of another.
    Playable& RootPlayable() const;

    bool IsValid() const { return _isValid; }
    bool IsPlaying() const { return _isPlaying; }
    bool IsDone() const { return RootPlayable().IsDone; }

    void Play();
    void Stop();
    /// Moves the playing roots on and applies the result, also in a stopped graph.
    void Evaluate(float deltaTime = 0);
    /// Stops it and tells the behaviours. Afterwards nothing has any effect.
    void Destroy();

    /// Changes whenever the graph is evaluated, stopped or destroyed: a loop that calls out compares it to find out
    /// that its frame is no longer wanted.
    int Revision() const { return _revision; }

private:
    friend struct PlayingGraphs;

    void Update();
    void Run(float deltaTime, bool isAutomatic);
    void Prepare(Playable& playable, const FrameData& frame, int revision);
    void Process(Playable& playable, const FrameData& frame, Object* bound, int revision);
    void SyncPlayStates();

    std::vector<std::unique_ptr<Playable>> _playables;
    std::deque<PlayableOutput> _outputs;
    /// The roots that the last run stepped, kept for the next.
    std::vector<std::pair<Playable*, FrameData>> _spareRoots;
    double _lastDspTime = 0;
    int _revision = 0;
    bool _isValid = true;
    bool _isPlaying = false;
    bool _isListed = false;
    bool _hasJustStarted = false;
};

} // namespace Korvalen::Engine
