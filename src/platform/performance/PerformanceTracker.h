#pragma once

#include "engine/core/Ref.h"
#include "platform/performance/StateMetricsMonitor.h"

namespace Korvalen::Enterprise {

class BigQueryManager;
class DeviceManager;
class IAppTiming;
class IPreferences;

/// Reports how the game performs on this device: the loading time, each screen's change, frame times and memory, and
/// once per installation the device's facts. Nothing is sent unless the "performance" group is active.
class PerformanceTracker : public Engine::Trackable {
public:
    PerformanceTracker(const IAppTiming& appTiming, BigQueryManager& bqManager, DeviceManager& deviceInfoManager,
                       IPreferences& preferences, const IPerformanceTrackerAppInfoProvider& appInfoProvider);

    /// Starts counting the loading time anew; creation does so too.
    void InitAppLoadingTimer();
    void TrackAppFinishedLoad(const std::string& screenName);
    /// The duration is in seconds.
    void TrackScreenTransition(const std::string& toScreenName, float duration);

    /// Call these before and after every change of screen. Layers run from 0 to 15.
    void ScreenWillChange(const Json::Text& toScreenName, int screenLayerIndex = 0) {
        _monitor.ScreenWillChange(toScreenName, screenLayerIndex);
    }
    void ScreenDidChange(const Json::Text& toScreenName, int screenLayerIndex = 0) {
        _monitor.ScreenDidChange(toScreenName, screenLayerIndex);
    }

private:
    enum class RunningState { Running, Paused, Resuming };

    void Update();
    void SendDeviceInfoEventIfNeeded();

    const IAppTiming& _appTiming;
    DeviceManager& _deviceInfoManager;
    IPreferences& _preferences;
    PerformanceEventSender _sender;
    StateMetricsMonitor _monitor;
    RunningState _runningState = RunningState::Running;
    bool _appLoadingTimerRunning = false;
    float _appLoadingTimer = 0;
    float _lastUpdateTime = 0;
};

} // namespace Korvalen::Enterprise
