/*
 * Measures how long the app has been in the foreground, in total and per id, and carries the
 * results across runs in the preferences. Each kept time is valid for a reference moment, and
 * reading it adds what has passed since. A pause folds that remainder in and stores it. Start and
 * resume move the reference moment to the present, which leaves the time spent closed or in the
 * background uncounted.
 */
#include "backend/timing/AppTiming.h"

#include "backend/persistence/StoredJson.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "foundation/util/timers/TimeUtils.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {
namespace {

constexpr const char* FirstStartKey = "GameState.FirstStartDateTime";
constexpr const char* AppUpdateTimeKey = "AppTiming.AppUpdateTime";
constexpr const char* LastAppVersionKey = "AppTiming.LastAppVersion";
constexpr const char* ActiveDurationKey = "AppTiming.ActiveDuration";
constexpr const char* PauseTimeKey = "AppTiming.PauseTime";
constexpr const char* RunningTimesKey = "AppTiming.RunningTimes";
constexpr const char* ActiveDaysKey = "AppTiming.ActiveDaysSinceInstall";
constexpr const char* LastActiveDayKey = "AppTiming.LastActiveDayTimePrefKey";
// Where older versions kept the same facts.
constexpr const char* LegacyTimeSpentKey = "AdManager.TimeSpentInApp";
// `AppSession` still keeps its pause time under this key, so it must not be removed with the
// legacy values.
constexpr const char* LegacyPauseTimeKey = "AppSession.PauseTime";

constexpr const char* StartId = "!start";
constexpr const char* FirstStartId = "!firstStart";
constexpr const char* AppUpdateId = "!appUpdate";

using StoredRunningTimes = std::map<std::string, int64_t>;

TimeSpan PlusTimeSince(TimeSpan time, DateTime moment) {
    return TimeSpanExtension::AddSafely(time, TimeUtils::UtcNow() - moment);
}

} // namespace

// Members are initialised in the order of their declaration, so `_startTime` must stay ahead of
// the three that copy it.
AppTiming::AppTiming(IPreferences& preferences)
    : _preferences(preferences), _startTime(TimeUtils::UtcNow()), _resumeTime(_startTime), _activeSince(_startTime),
      _lastRunningTimesUpdate(_startTime) {
    LoadFirstStart();
    _appUpdateTime = _preferences.GetDateTime(AppUpdateTimeKey, _startTime);
    _activeDuration = _preferences.GetTimespan(ActiveDurationKey);
    _pauseTime = _preferences.GetDateTime(PauseTimeKey, _preferences.GetDateTime(LegacyPauseTimeKey, _startTime));
    _activeDaysSinceInstall = _preferences.GetInt(ActiveDaysKey);
    CheckAndUpdateActiveDays();
    LoadRunningTimes();
    // Needs the running times loaded, since its reset stores the whole map and would otherwise
    // overwrite the saved ids.
    CheckForAppUpdate();

    LifecycleEventHandler::RegisterOnPause(this, &AppTiming::OnAppPause);
    LifecycleEventHandler::RegisterOnResume(this, &AppTiming::OnAppResume);
}

void AppTiming::LoadFirstStart() {
    _firstStartTime = _preferences.GetDateTime(FirstStartKey, DateTime::MinValue());
    _isFirstStart = _firstStartTime == DateTime::MinValue();
    if (!_isFirstStart) return;
    _firstStartTime = _startTime;
    _preferences.Set(FirstStartKey, _firstStartTime);
    // Saved at once, so that a run cut short is not followed by another "first" one.
    _preferences.Save();
}

void AppTiming::LoadRunningTimes() {
    StoredRunningTimes stored;
    StoredJson::TryLoad(_preferences, RunningTimesKey, stored);
    for (const auto& [timeId, ticks] : stored) _idRunningTimes[timeId] = TimeSpan::FromTicks(ticks);

    ResetRunningTime(StartId);
    if (!_idRunningTimes.contains(FirstStartId))
        ResetRunningTime(FirstStartId, TimeSpan::FromTicks(_preferences.GetLong(LegacyTimeSpentKey)));
}

void AppTiming::CheckForAppUpdate() {
    const std::string version = AppPlugin::AppVersion();
    // With no version stored the comparison fails, so a first installation counts as an update
    // too.
    if (_preferences.GetStringOrNull(LastAppVersionKey) == version) return;
    _isAppUpdate = true;
    _appUpdateTime = _startTime;
    ResetRunningTime(AppUpdateId);
    _preferences.Set(AppUpdateTimeKey, _appUpdateTime);
    _preferences.Set(LastAppVersionKey, version);
}

void AppTiming::CheckAndUpdateActiveDays() {
    const DateTime now = TimeUtils::UtcNow();
    // Compares UTC dates, not 24 hours: last active at 23:50 and now at 00:10, the count rises by
    // one. A clock set back to an earlier day adds nothing.
    if (_preferences.GetDateTime(LastActiveDayKey, DateTime::MinValue()).Date() >= now.Date()) return;
    _preferences.Set(ActiveDaysKey, ++_activeDaysSinceInstall);
    _preferences.Set(LastActiveDayKey, now);
}

TimeSpan AppTiming::FirstStartRunningDuration() const {
    return GetRunningTime(FirstStartId);
}

TimeSpan AppTiming::ActiveDuration() const {
    return PlusTimeSince(_activeDuration, _activeSince);
}

TimeSpan AppTiming::ResumeDuration() const {
    return TimeUtils::UtcNow() - _resumeTime;
}

TimeSpan AppTiming::GetRunningTime(const std::string& timeId, TimeSpan fallbackTime) const {
    const auto stored = _idRunningTimes.find(timeId);
    return stored == _idRunningTimes.end() ? fallbackTime : PlusTimeSince(stored->second, _lastRunningTimesUpdate);
}

// An unknown id takes the time of the first start: if that was 40 minutes at an update 5 minutes
// ago, the result is 45. The plain time since the update serves only until `LoadRunningTimes` has
// set up the first start's id.
TimeSpan AppTiming::GetRunningTime(const std::string& timeId) const {
    const TimeSpan sinceUpdate = PlusTimeSince(TimeSpan::Zero(), _lastRunningTimesUpdate);
    return GetRunningTime(timeId, GetRunningTime(FirstStartId, sinceUpdate));
}

TimeSpan AppTiming::ResetRunningTime(const std::string& timeId, TimeSpan time) {
    // The new value counts from the last update. Were that 5 minutes old, a clock reset to zero
    // would at once read 5 minutes.
    UpdateAllRunningTimes();
    const TimeSpan previous = GetRunningTime(timeId);
    _idRunningTimes[timeId] = time;
    StoreRunningTimes();
    return previous;
}

void AppTiming::UpdateAllRunningTimes() {
    for (auto& [timeId, time] : _idRunningTimes) time = PlusTimeSince(time, _lastRunningTimesUpdate);
    _lastRunningTimesUpdate = TimeUtils::UtcNow();
}

void AppTiming::StoreRunningTimes() {
    StoredRunningTimes stored;
    for (const auto& [timeId, time] : _idRunningTimes) stored[timeId] = time.Ticks();
    StoredJson::Store(_preferences, RunningTimesKey, stored);
}

void AppTiming::OnAppPause() {
    _pauseTime = TimeUtils::UtcNow();
    // `ActiveDuration` still measures from the old `_activeSince`, which moves only afterwards, so
    // no stretch is counted twice.
    _activeDuration = ActiveDuration();
    _activeSince = _pauseTime;
    _preferences.Set(PauseTimeKey, _pauseTime);
    _preferences.Set(ActiveDurationKey, _activeDuration);
    UpdateAllRunningTimes();
    StoreRunningTimes();
}

void AppTiming::OnAppResume() {
    // No frame has passed since the pause, so the cached time is still that of the pause.
    TimeUtils::ResetEngineFrameNumber();
    _resumeTime = TimeUtils::UtcNow();
    _activeSince = _resumeTime;
    // Moved without adding the gap: 10 minutes at the pause, an hour away and 2 minutes since the
    // resume read as 12.
    _lastRunningTimesUpdate = _resumeTime;
}

} // namespace Korvalen::Enterprise
