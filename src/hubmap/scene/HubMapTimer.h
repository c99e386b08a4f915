#pragma once

#include <functional>
#include <vector>

namespace Korvalen::Enterprise {

/// The timer of every hub animation: a delay, then progress from 0 to 1 over a duration, once or looping. It is a
/// value held by its owner; a handler may restart or replace the very timer that calls it.
class HubMapTimer {
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    /// A callback at a chosen progress, at most once a run.
    struct TimedEvent {
        Callback Action;
        float Time = 0;
        bool WasInvoked = false;

        void TryInvoke(float progress);
        void Reset() { WasInvoked = false; }
    };

    /// `loopCount` -1 loops for ever.
    void Start(float duration, bool loop = false, int loopCount = -1) { Start(duration, 0, loop, loopCount); }
    void Start(float duration, float delay, bool loop, int loopCount);
    void Update(float deltaTime);
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }
    /// Stops and forgets every subscriber.
    void ClearEvents();
    void ClearTimedEvents() { _timedEvents.clear(); }
    void ResetTimedEvents();
    void AddTimedEvent(float time, Callback action) { _timedEvents.push_back({std::move(action), time, false}); }

    void SubscribeStart(Callback callback) { _onStart.push_back(std::move(callback)); }
    void SubscribeUpdate(ProgressCallback callback) { _onUpdate.push_back(std::move(callback)); }
    void SubscribeComplete(Callback callback) { _onComplete.push_back(std::move(callback)); }
    void SubscribeLoopComplete(Callback callback) { _onLoopComplete.push_back(std::move(callback)); }

private:
    void TryToInvokePotentialTimedEvents();
    void RaiseUpdate(float progress);
    static void Raise(const std::vector<Callback>& callbacks);

    float _delay = 0;
    float _timer = 0;
    float _duration = 0;
    float _oneOverDuration = 0;
    int _loopCount = 0;
    bool _isPlaying = false;
    bool _loop = false;
    bool _wasOnStartInvoked = false;
    std::vector<TimedEvent> _timedEvents;
    std::vector<Callback> _onStart;
    std::vector<ProgressCallback> _onUpdate;
    std::vector<Callback> _onComplete;
    std::vector<Callback> _onLoopComplete;
};

} // namespace Korvalen::Enterprise
