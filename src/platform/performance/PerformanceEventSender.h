#pragma once

#include "platform/analytics/PerformancePayloads.h"

namespace Korvalen::Enterprise {

/// What the game tells the performance tracker about itself.
class IPerformanceTrackerAppInfoProvider {
public:
    virtual ~IPerformanceTrackerAppInfoProvider() = default;

    virtual std::string CurrentQuality() const = 0;
};

/// Timings in milliseconds, and hitches in percent of the frames.
struct PerformanceEventStats {
    float Average = 0;
    int SamplesCount = 1;
    std::optional<float> Median;
    float HitchesLowCutoff30 = 0;
    float HitchesHighCutoff70 = 0;
    float StandardDeviation = 0;
};

/// Bytes, and bytes a second for `SwapIn`; -1 where unknown.
struct MemoryStats {
    int64_t RealMemory = -1;
    int64_t VirtualMemory = -1;
    int64_t SystemFreeMemory = -1;
    int64_t SwapIn = -1;
};

/// Turns measurements into events of the "performance" group.
class PerformanceEventSender {
public:
    explicit PerformanceEventSender(const IPerformanceTrackerAppInfoProvider& appInfoProvider)
        : _appInfoProvider(appInfoProvider) {}

    static bool IsPerformanceGroupEnabled();

    void AddAppLoadingEvent(const std::string& state, const PerformanceEventStats& appLoadingStats,
                            bool isFirstSession) const;
    void AddTransitionEvent(const std::string& state, const PerformanceEventStats& transitionStats) const;
    void AddStateEvent(const Json::Text& id, const PerformanceEventStats& fpsStats,
                       const MemoryStats& memoryStats) const;
    void AddDeviceInfoEvent(const DeviceInfoData& deviceInfo) const;

private:
    PerformanceData PayloadOf(const PerformanceEventStats& stats) const;

    const IPerformanceTrackerAppInfoProvider& _appInfoProvider;
};

} // namespace Korvalen::Enterprise
