/*
 * Decides at start and on resume whether the old session goes on or a new one begins, by how long
 * ago the last pause was. The ids and times are kept in the preferences, while the foreground time
 * comes from `IAppTiming` under one id. A new session first updates and stores all of this and
 * only then tells the listeners. The timing has to handle a resume before this class does, or the
 * cached clock would still show the time of the pause and no break would be seen.
 */
#include "backend/timing/AppSession.h"

#include "backend/persistence/IPreferences.h"
#include "backend/timing/AppTiming.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/analytics/BigQueryEventBuilder.h"
#include "platform/analytics/FrameworkBqEvents.h"

namespace Korvalen::Enterprise {
namespace {

constexpr const char* StartTimeKey = "AppSession.StartTime";
constexpr const char* PreviousStartTimeKey = "AppSession.PreviousStartTime";
constexpr const char* PauseTimeKey = "AppSession.PauseTime";
constexpr const char* SessionIdKey = "AppSession.SessionId";
constexpr const char* DailySessionIdKey = "AppSession.SessionIdForCurrentDay";
// An id among the running times of `IAppTiming`, not a key in the preferences.
constexpr const char* SessionTimeId = "AppSession.session";

constexpr TimeSpan SessionResetPauseDuration = TimeSpan::FromTicks(3 * TimeSpan::TicksPerMinute);

int64_t WholeMilliseconds(TimeSpan span) {
    return span.Ticks() / TimeSpan::TicksPerMillisecond;
}

} // namespace

AppSession::AppSession(IAppTiming& appTiming, IPreferences& preferences)
    : _appTiming(appTiming), _preferences(preferences) {
    const DateTime now = TimeUtils::UtcNow();
    _startTime = _preferences.GetDateTime(StartTimeKey, now);
    _previousSessionStartTime = _preferences.GetDateTime(PreviousStartTimeKey, DateTime::MinValue());
    _pauseTime = _preferences.GetDateTime(PauseTimeKey, now);
    SetSessionId(_preferences.GetInt(SessionIdKey));
    _sessionIdForCurrentDate = _preferences.GetInt(DailySessionIdKey);
    // Zero is the fallback for an id that was never started, and it would stay so without this
    // reset.
    if (CurrentSessionRunningDuration() == TimeSpan::Zero()) _appTiming.ResetRunningTime(SessionTimeId);

    LifecycleEventHandler::RegisterOnResume(this, &AppSession::OnAppStartOrResume);
    LifecycleEventHandler::RegisterOnPause(this, &AppSession::OnAppPause);

    if (_appTiming.IsFirstStart()) SessionNewSessionFirstRun::Create(0).Post();
    // Nobody can have registered with this object yet, so a session that begins here is remembered
    // for `RegisterAndTriggerOnNewSessionEvent`.
    _newSessionOnStart = OnAppStartOrResume();
}

TimeSpan AppSession::CurrentSessionRunningDuration() const {
    return _appTiming.GetRunningTime(SessionTimeId, TimeSpan::Zero());
}

void AppSession::RegisterAndTriggerOnNewSessionEvent(std::function<void(int)> action) {
    if (!action) return;
    if (_newSessionOnStart) action(_sessionId);
    _newSessionActions.Add(nullptr, std::move(action));
}

void AppSession::ClearPrefs() {
    for (const char* key : {StartTimeKey, PauseTimeKey, SessionIdKey}) _preferences.Remove(key);
}

void AppSession::DbgForceNewSession() {
    CreateNewSession(TimeUtils::UtcNow(), false);
    FireNewSessionEvent();
}

bool AppSession::OnAppStartOrResume() {
    const DateTime now = TimeUtils::UtcNow();
    // Paused at 23:58 and resumed at 00:04 UTC, the six minutes begin session 0 of the new day.
    // Resumed at 00:00 instead, the old session goes on but counts as 0 of that day.
    const bool isNewDay = now.Date() > _pauseTime.Date();
    if (isNewDay) {
        _sessionIdForCurrentDate = 0;
        _preferences.Set(DailySessionIdKey, 0);
    }

    // Exactly three minutes still continue the session, as does a clock that was set back, which
    // gives a negative pause.
    if (now - _pauseTime <= SessionResetPauseDuration) return false;
    CreateNewSession(_pauseTime, isNewDay);
    FireNewSessionEvent();
    return true;
}

void AppSession::CreateNewSession(DateTime previousEnd, bool isFirstOfDay) {
    const DateTime now = TimeUtils::UtcNow();
    // The old start and pause times are needed here, before they are overwritten below.
    const TimeSpan previousWallClockDuration = previousEnd - _startTime;
    _pauseDuration = now - _pauseTime;
    _previousSessionDuration = _appTiming.ResetRunningTime(SessionTimeId);
    _previousSessionStartTime = _startTime;
    _startTime = now;
    _pauseTime = now;
    SetSessionId(_sessionId + 1);
    // On a new day the caller has already set the daily id to 0, and raising it would skip that
    // id.
    if (!isFirstOfDay) ++_sessionIdForCurrentDate;

    _preferences.Set(StartTimeKey, _startTime);
    _preferences.Set(PreviousStartTimeKey, _previousSessionStartTime);
    _preferences.Set(PauseTimeKey, _pauseTime);
    _preferences.Set(SessionIdKey, _sessionId);
    _preferences.Set(DailySessionIdKey, _sessionIdForCurrentDate);
    _appTiming.CheckAndUpdateActiveDays();

    SessionNewSessionConsecutiveRun::Create(WholeMilliseconds(previousWallClockDuration), _pauseDuration.Days(),
                                            WholeMilliseconds(_previousSessionDuration))
        .Post();
}

void AppSession::FireNewSessionEvent() {
    OnNewSession.Raise(_previousSessionDuration);
    _newSessionActions.Raise(_sessionId);
}

void AppSession::SetSessionId(int sessionId) {
    _sessionId = sessionId;
    BigQueryEventBuilder::SetSessionId(sessionId);
}

void AppSession::OnAppPause() {
    _pauseTime = TimeUtils::UtcNow();
    // The first session after installation does not pass through `CreateNewSession`, so its start
    // is first stored here.
    _preferences.Set(StartTimeKey, _startTime);
    _preferences.Set(PauseTimeKey, _pauseTime);
}

} // namespace Korvalen::Enterprise
