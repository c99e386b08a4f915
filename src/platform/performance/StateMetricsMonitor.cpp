/*
 * Measures the screen in the highest used layer from the end of one change to the start of the
 * next. Frame updates feed the sampler and, at intervals, widen the memory extremes; a screen
 * change stops sampling, reports, stores the new name and starts over. The snapshot taken at the
 * stop is handed to the next start.
 */
#include "platform/performance/StateMetricsMonitor.h"

#include "engine/core/time/Time.h"

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

constexpr int MinFramesToReport = 3;
constexpr float MillisPerSecond = 1000;

} // namespace

StateMetricsMonitor::Snapshot StateMetricsMonitor::Snapshot::Take(bool includeSwapIn) {
    return {MemoryUtils::GetProcessMemoryInfo(includeSwapIn), MemoryUtils::GetSystemMemoryInfo()};
}

void StateMetricsMonitor::Update(float deltaTime) {
    if (_sampler.IsRunning()) _sampler.RecordFrameTime(deltaTime);
    // The first update measures at once. After a measurement at frame 100 the next comes at frame
    // 401.
    if (Engine::Time::Frame() <= _nextFrameToMeasureMemory) return;

    if (_sampler.IsRunning()) NoteExtremes(Snapshot::Take(false));
    _nextFrameToMeasureMemory = Engine::Time::Frame() + MemoryMeasurementIntervalInFrames;
}

void StateMetricsMonitor::ScreenWillChange(const Json::Text& toScreenName, int layer) {
    // A change below the top layer is not the measured screen's affair, and emptying a layer above
    // the top alters nothing.
    if (layer == TopLayer() || (layer > TopLayer() && toScreenName)) StopAndReport();
}

void StateMetricsMonitor::ScreenDidChange(const Json::Text& toScreenName, int layer) {
    // Must come before the new name is stored, because the report takes its name from the top
    // layer. If `ScreenWillChange` has already stopped the sampler, this does nothing.
    StopAndReport();
    _screenLayerCurrentStates.at(layer) = toScreenName;
    StartSampling();
}

int StateMetricsMonitor::TopLayer() const {
    // Ends at 0 when no layer has a name.
    int layer = MaxSupportedScreenLayers - 1;
    while (layer > 0 && !_screenLayerCurrentStates[layer]) --layer;
    return layer;
}

void StateMetricsMonitor::StartSampling() {
    const Snapshot start = _endMemoryInfo ? *_endMemoryInfo : Snapshot::Take(true);
    _endMemoryInfo.reset();
    // Real values are needed to start from, as the minimum of free memory could never rise above a
    // leading -1. `SwapIn` returns to -1 here.
    _memory = {start.Process.RealMemorySize, start.Process.VirtualMemorySize, start.System.FreeResidentMemorySize};
    _swapInSizeStart = start.Process.SwapInSize();
    _swapInSizeStartTime = Engine::Time::Real();
    _sampler.Start();
}

void StateMetricsMonitor::StopAndReport() {
    if (!_sampler.IsRunning()) return;
    _sampler.Stop();

    _endMemoryInfo = Snapshot::Take(true);
    NoteExtremes(*_endMemoryInfo);
    _memory.SwapIn = SwapInRate(*_endMemoryInfo);
    if (_sampler.SampleCount() >= MinFramesToReport)
        _sender.AddStateEvent(_screenLayerCurrentStates[TopLayer()], FrameStats(), _memory);
}

void StateMetricsMonitor::NoteExtremes(const Snapshot& snapshot) {
    _memory.RealMemory = std::max(_memory.RealMemory, snapshot.Process.RealMemorySize);
    _memory.VirtualMemory = std::max(_memory.VirtualMemory, snapshot.Process.VirtualMemorySize);
    _memory.SystemFreeMemory = std::min(_memory.SystemFreeMemory, snapshot.System.FreeResidentMemorySize);
}

int64_t StateMetricsMonitor::SwapInRate(const Snapshot& end) const {
    if (_swapInSizeStart < 0 || end.Process.SwapInSize() < 0) return -1;
    const double seconds = Engine::Time::Real() - _swapInSizeStartTime;
    // Bytes per second: 8192 bytes more after 4 s give 2048. Without elapsed time the divisor is
    // 1.
    return static_cast<int64_t>(static_cast<double>(end.Process.SwapInSize() - _swapInSizeStart) /
                                (seconds > 0 ? seconds : 1));
}

PerformanceEventStats StateMetricsMonitor::FrameStats() const {
    return {
        .Average = _sampler.GetAverageFrameLength() * MillisPerSecond,
        .SamplesCount = _sampler.SampleCount(),
        .Median = _sampler.GetMedian() * MillisPerSecond,
        .HitchesLowCutoff30 = _sampler.GetHitchPercentage(30),
        .HitchesHighCutoff70 = _sampler.GetHitchPercentage(70),
        .StandardDeviation = _sampler.GetFrameLengthError() * MillisPerSecond,
    };
}

} // namespace Korvalen::Enterprise
