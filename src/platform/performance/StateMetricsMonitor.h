#pragma once

#include "platform/performance/FrameSampler.h"
#include "platform/performance/MemoryUtils.h"
#include "platform/performance/PerformanceEventSender.h"

namespace Korvalen::Enterprise {

/// Samples frame times and memory while a screen is shown, and reports them when it goes. Screens lie in layers, of
/// which the highest one in use is measured; the change itself is not.
class StateMetricsMonitor {
public:
    explicit StateMetricsMonitor(const PerformanceEventSender& sender) : _sender(sender) {}

    void Update(float deltaTime);
    /// No name means that the layer is emptied.
    void ScreenWillChange(const Json::Text& toScreenName, int layer);
    void ScreenDidChange(const Json::Text& toScreenName, int layer);

private:
    static constexpr int MemoryMeasurementIntervalInFrames = 300;
    static constexpr int MaxSupportedScreenLayers = 16;

    struct Snapshot {
        ProcessMemoryInfo Process;
        SystemMemoryInfo System;

        static Snapshot Take(bool includeSwapIn);
    };

    int TopLayer() const;
    void StartSampling();
    void StopAndReport();
    void NoteExtremes(const Snapshot& snapshot);
    int64_t SwapInRate(const Snapshot& end) const;
    PerformanceEventStats FrameStats() const;

    const PerformanceEventSender& _sender;
    FrameSampler _sampler;
    std::array<Json::Text, MaxSupportedScreenLayers> _screenLayerCurrentStates;
    int _nextFrameToMeasureMemory = -1;
    MemoryStats _memory;
    int64_t _swapInSizeStart = -1;
    double _swapInSizeStartTime = 0;
    /// The last screen's final figures, with which the next one starts.
    std::optional<Snapshot> _endMemoryInfo;
};

} // namespace Korvalen::Enterprise
