/*
 * Converts measured timings and memory figures into analytics events and posts them. The loading,
 * transition and state events share one payload builder, which joins the statistics with facts
 * about the build, the device and the current quality; the device event carries its own data. The
 * sender keeps no measurements, and its Add methods do not ask whether the group is active.
 */
#include "platform/performance/PerformanceEventSender.h"

#include "foundation/util/BuildConfig.h"
#include "platform/analytics/FrameworkBqEvents.h"
#include "platform/device/DeviceManager.h"
#include "platform/native/AppPlugin.h"

namespace Korvalen::Enterprise {
namespace {

constexpr std::string_view CommonGroupId = "performance";
constexpr int64_t Kibibyte = 1024;
constexpr int64_t Mebibyte = 1024 * Kibibyte;

} // namespace

bool PerformanceEventSender::IsPerformanceGroupEnabled() {
    return BigQueryEventBuilder::IsGroupActive(CommonGroupId);
}

void PerformanceEventSender::AddAppLoadingEvent(const std::string& state, const PerformanceEventStats& appLoadingStats,
                                                bool isFirstSession) const {
    PerformanceAppLoadingTime::Create(state, AppLoadingPerformanceData{PayloadOf(appLoadingStats), isFirstSession})
        .Post();
}

void PerformanceEventSender::AddTransitionEvent(const std::string& state,
                                                const PerformanceEventStats& transitionStats) const {
    PerformanceTransition::Create(state, PayloadOf(transitionStats)).Post();
}

void PerformanceEventSender::AddStateEvent(const Json::Text& id, const PerformanceEventStats& fpsStats,
                                           const MemoryStats& memoryStats) const {
    StatePerformanceData data{PayloadOf(fpsStats)};
    data.RSs = memoryStats.RealMemory / Mebibyte;
    data.VSs = memoryStats.VirtualMemory / Mebibyte;
    data.SFm = memoryStats.SystemFreeMemory / Mebibyte;
    // Integer division would turn -1 into 0, and an unknown rate would read as no swapping at all.
    data.SWi = memoryStats.SwapIn == -1 ? -1 : memoryStats.SwapIn / Kibibyte;
    PerformanceState::Create(id, data).Post();
}

void PerformanceEventSender::AddDeviceInfoEvent(const DeviceInfoData& deviceInfo) const {
    PerformanceDeviceInfo::Create(deviceInfo).Post();
}

// Quality is asked for on each call, so a changed setting shows in the next event. The median
// falls back to the average, which is exact for a single sample: one load of 1234 ms has 1234 for
// both.
PerformanceData PerformanceEventSender::PayloadOf(const PerformanceEventStats& stats) const {
    return {
        .BT = std::string(BuildConfig::GetBuildType()),
        .A = stats.Average,
        .SC = stats.SamplesCount,
        .M = stats.Median.value_or(stats.Average),
        .HLc30 = stats.HitchesLowCutoff30,
        .HLc70 = stats.HitchesHighCutoff70,
        .SD = stats.StandardDeviation,
        .QS = _appInfoProvider.CurrentQuality(),
        .OV = SystemInfo::OperatingSystem(),
        .BN = AppPlugin::AppVersion(),
        .DM = SystemInfo::DeviceModel(),
    };
}

} // namespace Korvalen::Enterprise
