#pragma once

#include "engine/core/Ref.h"
#include "engine/core/time/DateTime.h"

#include <map>
#include <string>

namespace Korvalen::Enterprise {

class IPreferences;

/// The app's clock facts, kept across runs. Times are UTC; durations count only time in the foreground.
class IAppTiming {
public:
    virtual ~IAppTiming() = default;

    /// The calendar days on which the app was used; 1 on the first.
    virtual int ActiveDaysSinceInstall() const = 0;
    virtual DateTime FirstStartTime() const = 0;
    /// True for the whole of the first run ever.
    virtual bool IsFirstStart() const = 0;
    virtual TimeSpan FirstStartRunningDuration() const = 0;
    virtual TimeSpan ActiveDuration() const = 0;

    /// The time since `timeId` was last reset, or `fallbackTime` when it never was.
    virtual TimeSpan GetRunningTime(const std::string& timeId, TimeSpan fallbackTime) const = 0;
    /// Starts `timeId` again from zero and gives the time it had.
    virtual TimeSpan ResetRunningTime(const std::string& timeId) = 0;
    virtual void CheckAndUpdateActiveDays() = 0;
};

class AppTiming : public IAppTiming, public Engine::Trackable {
public:
    explicit AppTiming(IPreferences& preferences);

    int ActiveDaysSinceInstall() const override { return _activeDaysSinceInstall; }
    DateTime FirstStartTime() const override { return _firstStartTime; }
    bool IsFirstStart() const override { return _isFirstStart; }
    TimeSpan FirstStartRunningDuration() const override;
    TimeSpan ActiveDuration() const override;

    TimeSpan GetRunningTime(const std::string& timeId, TimeSpan fallbackTime) const override;
    /// An id that was never reset has been running since the first start.
    TimeSpan GetRunningTime(const std::string& timeId) const;
    TimeSpan ResetRunningTime(const std::string& timeId) override { return ResetRunningTime(timeId, TimeSpan::Zero()); }
    TimeSpan ResetRunningTime(const std::string& timeId, TimeSpan time);
    void CheckAndUpdateActiveDays() override;

    /// Whether this run is the first of a new version, and when that version was first seen.
    bool IsAppUpdate() const { return _isAppUpdate; }
    DateTime AppUpdateTime() const { return _appUpdateTime; }
    DateTime StartTime() const { return _startTime; }
    DateTime ResumeTime() const { return _resumeTime; }
    DateTime PauseTime() const { return _pauseTime; }
    TimeSpan ResumeDuration() const;

private:
    void LoadFirstStart();
    void LoadRunningTimes();
    void CheckForAppUpdate();
    void UpdateAllRunningTimes();
    void StoreRunningTimes();
    void OnAppPause();
    void OnAppResume();

    IPreferences& _preferences;
    DateTime _startTime;
    DateTime _resumeTime;
    DateTime _pauseTime;
    DateTime _firstStartTime;
    DateTime _appUpdateTime;
    bool _isFirstStart = false;
    bool _isAppUpdate = false;
    int _activeDaysSinceInstall = 0;

    /// The foreground stretches that have ended, and when the time not yet counted in them began.
    TimeSpan _activeDuration;
    DateTime _activeSince;

    /// Each id's running time as of `_lastRunningTimesUpdate`.
    std::map<std::string, TimeSpan> _idRunningTimes;
    DateTime _lastRunningTimesUpdate;
};

} // namespace Korvalen::Enterprise
