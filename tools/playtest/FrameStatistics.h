#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace Korvalen::Playtest {

/// What the frames since the last report have cost.
class FrameStatistics {
public:
    FrameStatistics();
    ~FrameStatistics();
    FrameStatistics(const FrameStatistics&) = delete;
    FrameStatistics& operator=(const FrameStatistics&) = delete;

    /// The statistics of this launch's frames, or null before the game has started.
    static const FrameStatistics* OfThisLaunch();

    void MeasureFrame(const std::function<void()>& step);
    /// Call from inside the step. What it costs does not count as simulation.
    void MeasureDrawing(const std::function<void()>& draw);

    /// One line of JSON. Counting starts anew.
    std::string TakeReport();
    /// Allocations in the median simulated frame and in the worst one, since the last report.
    double AllocationsMedian() const;
    double AllocationsMax() const;
    /// The share of those frames, from 0 to 1, that allocated at all: what the median hides while fewer than half do.
    double AllocatingShare() const;

    /// From now on, each report also writes to `file` where the simulated frames since the last one allocated: every
    /// call stack that did, most frequent first.
    void TraceAllocationsTo(std::string file);
    /// From now on, writes a line to `file` for each simulated frame: its start and end on the system's monotonic
    /// clock, in seconds, and its simulation in milliseconds of wall-clock and of processor time, and allocations.
    /// False when the file cannot be written.
    bool TraceFramesTo(const std::string& file);

private:
    struct Cost {
        double Milliseconds = 0;
        /// The time that this thread was on a processor: what the work cost, however busy the machine is.
        double ProcessorMilliseconds = 0;
        double Allocations = 0;
    };

    static Cost Measure(const std::function<void()>& work);
    void Restart();

    std::vector<double> _frameMilliseconds;
    /// Of every thread of the process, the software renderer's among them.
    std::vector<double> _frameProcessMilliseconds;
    std::vector<double> _simulationMilliseconds;
    std::vector<double> _simulationProcessorMilliseconds;
    std::vector<double> _drawingMilliseconds;
    std::vector<double> _allocations;
    Cost _drawingInThisFrame;
    int _maxDrawCalls = 0;
    int _maxTriangles = 0;
    std::string _traceFile;
    std::ofstream _frameTrace;
};

/// How often this thread has called operator new.
uint64_t AllocationCount();

/// Keeps the call stack of every allocation that this thread makes while tracing is on; the first call sets aside the
/// memory that the stacks fill.
void StartAllocationTrace();
void SetAllocationTracing(bool tracing);
void CountTracedFrame();
/// The stacks kept since the last call, grouped and counted, most frequent first, and forgets them.
std::string TakeAllocationTrace(size_t frames);

} // namespace Korvalen::Playtest
