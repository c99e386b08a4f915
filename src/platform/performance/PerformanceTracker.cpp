/*
 * Ties performance reporting to the app's life cycle. Frame updates feed both the loading timer
 * and the screen monitor, while pause and resume decide which frames count. Loading and transition
 * times go straight to the sender as single samples. The device's facts are sent once, with a
 * stored preference as the mark.
 */
#include "platform/performance/PerformanceTracker.h"

#include "backend/persistence/IPreferences.h"
#include "backend/timing/AppTiming.h"
#include "engine/core/time/Time.h"
#include "foundation/startup/LifecycleEventHandler.h"
#include "platform/analytics/BigQueryManager.h"
#include "platform/device/DeviceManager.h"

#include <cmath>

namespace Korvalen::Enterprise {
namespace {

constexpr const char* DeviceInfoSentPrefsKey = "performancetracker.DeviceInfoSent";

// Fractions of a millisecond are dropped: 1.2345 s becomes 1234. The sample count keeps its
// default of 1.
PerformanceEventStats OneSample(float seconds) {
    return {.Average = std::trunc(seconds * 1000)};
}

} // namespace

PerformanceTracker::PerformanceTracker(const IAppTiming& appTiming, BigQueryManager& bqManager,
                                       DeviceManager& deviceInfoManager, IPreferences& preferences,
                                       const IPerformanceTrackerAppInfoProvider& appInfoProvider)
    : _appTiming(appTiming), _deviceInfoManager(deviceInfoManager), _preferences(preferences), _sender(appInfoProvider),
      _monitor(_sender) {
    LifecycleEventHandler::RegisterOnUpdate(this, &PerformanceTracker::Update);
    LifecycleEventHandler::RegisterOnPause(this, [this] { _runningState = RunningState::Paused; });
    LifecycleEventHandler::RegisterOnResume(this, [this] { _runningState = RunningState::Resuming; });
    bqManager.OnActiveGroupsChanged.Add(this, &PerformanceTracker::SendDeviceInfoEventIfNeeded);
    InitAppLoadingTimer();
    // The subscription above tells of later changes, so a group that is active by now is handled
    // here.
    SendDeviceInfoEventIfNeeded();
}

void PerformanceTracker::InitAppLoadingTimer() {
    _appLoadingTimerRunning = true;
    _appLoadingTimer = 0;
    _lastUpdateTime = Engine::Time::Unscaled();
}

void PerformanceTracker::Update() {
    // Resuming lasts for one update, which switches to Running but is itself skipped, as its delta
    // may hold the whole pause.
    if (_runningState != RunningState::Running) {
        // The frame that spans the pause is not counted.
        if (_runningState == RunningState::Resuming) _runningState = RunningState::Running;
        return;
    }

    if (_appLoadingTimerRunning) {
        _appLoadingTimer += Engine::Time::UnscaledDelta();
        _lastUpdateTime = Engine::Time::Unscaled();
    }
    _monitor.Update(Engine::Time::UnscaledDelta());
}

void PerformanceTracker::TrackAppFinishedLoad(const std::string& screenName) {
    // Adds the time since the last counted update to the summed frames. With 4 s summed, an update
    // at 10 and the call at 10.5, it reports 4.5 s.
    const float seconds = _appLoadingTimer + Engine::Time::Unscaled() - _lastUpdateTime;
    _sender.AddAppLoadingEvent(screenName, OneSample(seconds), _appTiming.IsFirstStart());
    _appLoadingTimerRunning = false;
}

void PerformanceTracker::TrackScreenTransition(const std::string& toScreenName, float duration) {
    _sender.AddTransitionEvent(toScreenName, OneSample(duration));
}

void PerformanceTracker::SendDeviceInfoEventIfNeeded() {
    // While the group is inactive the mark stays unset, so a later change of groups tries again.
    if (_preferences.GetBool(DeviceInfoSentPrefsKey) || !PerformanceEventSender::IsPerformanceGroupEnabled()) return;

    _sender.AddDeviceInfoEvent(_deviceInfoManager.GetDeviceInfo());
    _preferences.Set(DeviceInfoSentPrefsKey, true);
    _preferences.Save();
}

} // namespace Korvalen::Enterprise
