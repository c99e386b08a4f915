#pragma once

#include "engine/core/Event.h"
#include "engine/core/time/DateTime.h"

#include <functional>
#include <vector>

namespace Korvalen::Enterprise {

class IAppTiming;
class IPreferences;

/// Cuts the app's use into sessions: a new one begins after more than three minutes in the background.
class IAppSession {
public:
    /// Tells how long the previous session was in the foreground.
    Event<TimeSpan> OnNewSession;

    virtual ~IAppSession() = default;

    /// Counts from 0, since the installation and since UTC midnight.
    virtual int SessionId() const = 0;
    virtual int SessionIdForCurrentDate() const = 0;
    bool IsFirstSession() const { return SessionId() == 0; }
    virtual TimeSpan CurrentSessionRunningDuration() const = 0;

    /// Calls `action` with the id of every new session, and at once when this run began with one.
    virtual void RegisterAndTriggerOnNewSessionEvent(std::function<void(int sessionId)> action) = 0;
    virtual void ClearPrefs() = 0;
    virtual void DbgForceNewSession() = 0;
};

/// Create it after the timing that it builds on, which must hear of a pause or resume first.
class AppSession : public IAppSession, public Engine::Trackable {
public:
    AppSession(IAppTiming& appTiming, IPreferences& preferences);

    int SessionId() const override { return _sessionId; }
    int SessionIdForCurrentDate() const override { return _sessionIdForCurrentDate; }
    TimeSpan CurrentSessionRunningDuration() const override;
    void RegisterAndTriggerOnNewSessionEvent(std::function<void(int sessionId)> action) override;
    void ClearPrefs() override;
    void DbgForceNewSession() override;

    DateTime StartTime() const { return _startTime; }
    DateTime PreviousSessionStartTime() const { return _previousSessionStartTime; }
    DateTime PauseTime() const { return _pauseTime; }
    DateTime LastActiveTime() const { return _pauseTime; }
    /// The time in the background before this session.
    TimeSpan PauseDuration() const { return _pauseDuration; }
    TimeSpan PreviousSessionDuration() const { return _previousSessionDuration; }

private:
    /// Gives whether a new session began.
    bool OnAppStartOrResume();
    void CreateNewSession(DateTime previousEnd, bool isFirstOfDay);
    void FireNewSessionEvent();
    void SetSessionId(int sessionId);
    void OnAppPause();

    IAppTiming& _appTiming;
    IPreferences& _preferences;
    Event<int> _newSessionActions;
    bool _newSessionOnStart = false;
    int _sessionId = 0;
    int _sessionIdForCurrentDate = 0;
    DateTime _startTime;
    DateTime _previousSessionStartTime;
    DateTime _pauseTime;
    TimeSpan _pauseDuration;
    TimeSpan _previousSessionDuration;
};

} // namespace Korvalen::Enterprise
