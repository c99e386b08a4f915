/*
 * Times each frame of the game and counts its allocations, then sums up the samples as one line of
 * JSON. MeasureFrame runs the whole step, and the step calls MeasureDrawing from within, so that
 * the cost of drawing can be subtracted and the simulation's own share remains. The samples pile
 * up until TakeReport turns them into medians, high percentiles and maxima and clears them. Two
 * optional traces, one line per frame and the allocating call stacks per report, go to files of
 * their own and outlast a report.
 */
#include "playtest/FrameStatistics.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/Graphics.h"

#include <fmt/format.h>
#include <malloc.h>
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace Korvalen::Playtest {
namespace {

// Picks the sample at the nearest rank, without interpolating: of 4 samples, share 0.5 gives rank
// lround(1.5) = 2, the third smallest, and share 1 gives the largest. It reorders the samples in
// place, so a caller that needs them in frame order must pass a copy.
double Percentile(std::vector<double>& samples, double share) {
    if (samples.empty()) return 0;
    const auto rank = samples.begin() + std::lround(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, rank);
    return *rank;
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The first two fields count pages: 25600 resident pages of 4096 bytes make 100 MB. If the
    // file cannot be read, both stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / (1 << 20);
}

/// What the program holds of the heap, without the allocator's free and unreturned pages that the resident size also
/// counts: it moves only with what is kept. Each sanitizer brings an allocator of its own, which the C library's
/// figures know nothing of (they read nothing at all there), and which counts what is held without the freed blocks
/// that it keeps back.
double HeapMegabytes() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1 << 20);
#else
    return static_cast<double>(mallinfo2().uordblks) / (1 << 20);
#endif
}

/// The most that the process has held in memory, from the kernel's own count.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB after a six-character label; stod skips the blanks
        // before the number and stops at the unit, so 204800 kB reads as 200.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// Holds the pointer that the constructor, the destructor and OfThisLaunch share; the instance
// constructed last owns it.
const FrameStatistics*& ThisLaunch() {
    static const FrameStatistics* statistics = nullptr;
    return statistics;
}

double ThreadProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double MonotonicSeconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ProcessProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace

FrameStatistics::FrameStatistics() {
    ThisLaunch() = this;
}

FrameStatistics::~FrameStatistics() {
    // An older instance that dies after a newer one was made must not clear the newer one's entry.
    if (ThisLaunch() == this) ThisLaunch() = nullptr;
}

const FrameStatistics* FrameStatistics::OfThisLaunch() {
    return ThisLaunch();
}

double FrameStatistics::AllocationsMedian() const {
    // Percentile reorders what it gets, so this const method hands it a copy.
    std::vector<double> allocations = _allocations;
    return Percentile(allocations, 0.5);
}

double FrameStatistics::AllocationsMax() const {
    return _allocations.empty() ? 0 : std::ranges::max(_allocations);
}

double FrameStatistics::AllocatingShare() const {
    if (_allocations.empty()) return 0;
    const auto allocating = std::ranges::count_if(_allocations, [](double count) { return count > 0; });
    return static_cast<double>(allocating) / static_cast<double>(_allocations.size());
}

FrameStatistics::Cost FrameStatistics::Measure(const std::function<void()>& work) {
    // The counter covers this thread alone, like the processor clock beside it; work done on other
    // threads shows only in the wall-clock time.
    const uint64_t allocationsBefore = AllocationCount();
    const double processorStart = ThreadProcessorMilliseconds();
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> duration = std::chrono::steady_clock::now() - start;
    return {duration.count(), ThreadProcessorMilliseconds() - processorStart,
            static_cast<double>(AllocationCount() - allocationsBefore)};
}

void FrameStatistics::MeasureFrame(const std::function<void()>& step) {
    // Without this reset, a step that draws nothing would have the previous frame's drawing
    // subtracted from it.
    _drawingInThisFrame = {};
    const double start = _frameTrace.is_open() ? MonotonicSeconds() : 0;
    SetAllocationTracing(true);
    // This clock runs for all threads of the process, so the figure can exceed the frame's
    // wall-clock time when several work at once. Drawing is not taken out of it.
    const double processStart = ProcessProcessorMilliseconds();
    const Cost total = Measure(step);
    _frameProcessMilliseconds.push_back(ProcessProcessorMilliseconds() - processStart);
    SetAllocationTracing(false);
    CountTracedFrame();
    _frameMilliseconds.push_back(total.Milliseconds);
    // A frame of 12 ms with 9 ms of drawing counts as 3 ms of simulation. Only one drawing is
    // remembered, so a step should call MeasureDrawing at most once.
    _simulationMilliseconds.push_back(total.Milliseconds - _drawingInThisFrame.Milliseconds);
    _simulationProcessorMilliseconds.push_back(total.ProcessorMilliseconds - _drawingInThisFrame.ProcessorMilliseconds);
    _allocations.push_back(total.Allocations - _drawingInThisFrame.Allocations);
    // The line reads back the samples just added, so it has to come after them.
    if (_frameTrace.is_open()) {
        _frameTrace << fmt::format("{:.6f} {:.6f} {:.4f} {:.4f} {}\n", start, MonotonicSeconds(),
                                   _simulationMilliseconds.back(), _simulationProcessorMilliseconds.back(),
                                   _allocations.back());
    }
}

void FrameStatistics::MeasureDrawing(const std::function<void()>& draw) {
    // Drawing's allocations stay out of the trace as they stay out of the count. Tracing is
    // switched on again afterwards because the rest of the step is still being measured.
    SetAllocationTracing(false);
    _drawingInThisFrame = Measure(draw);
    SetAllocationTracing(true);
    _drawingMilliseconds.push_back(_drawingInThisFrame.Milliseconds);
    const Engine::DrawStatistics drawn = Engine::Graphics::Statistics();
    _maxDrawCalls = std::max(_maxDrawCalls, drawn.DrawCalls);
    _maxTriangles = std::max(_maxTriangles, drawn.Triangles);
}

std::string FrameStatistics::TakeReport() {
    // Percentile may shuffle the stored samples here, since Restart drops them below. Without any
    // frames, the timings and allocation figures read 0. The memory and asset figures describe
    // this moment, not the time since the last report.
    std::string report = fmt::format(
        R"({{"frames":{},"sim_ms_median":{:.3f},"sim_ms_p99":{:.3f},"sim_ms_max":{:.3f},"render_ms_median":{:.3f},)"
        R"("allocs_median":{},"draw_calls_max":{},"triangles_max":{},"rss_mb":{:.1f},"frame_ms_median":{:.3f},)"
        R"("frame_ms_max":{:.3f},"rss_peak_mb":{:.1f},"heap_mb":{:.3f},"assets":{},"sim_cpu_ms_median":{:.3f},)"
        R"("sim_cpu_ms_p99":{:.3f},"sim_cpu_ms_max":{:.3f},"frame_cpu_ms_median":{:.3f},"allocating_share":{:.3f},)"
        R"("frame_cpu_ms_max":{:.3f}}})",
        _simulationMilliseconds.size(), Percentile(_simulationMilliseconds, 0.5),
        Percentile(_simulationMilliseconds, 0.99), Percentile(_simulationMilliseconds, 1),
        Percentile(_drawingMilliseconds, 0.5), Percentile(_allocations, 0.5), _maxDrawCalls, _maxTriangles,
        ResidentMegabytes(), Percentile(_frameMilliseconds, 0.5), Percentile(_frameMilliseconds, 1),
        PeakResidentMegabytes(), HeapMegabytes(), Engine::AssetStore::Instance().Count(),
        Percentile(_simulationProcessorMilliseconds, 0.5), Percentile(_simulationProcessorMilliseconds, 0.99),
        Percentile(_simulationProcessorMilliseconds, 1), Percentile(_frameProcessMilliseconds, 0.5), AllocatingShare(),
        Percentile(_frameProcessMilliseconds, 1));
    if (!_traceFile.empty()) {
        // Appending keeps the traces of earlier reports in the file. The frame count must be taken
        // before Restart empties the samples.
        std::ofstream(_traceFile, std::ios::app) << TakeAllocationTrace(_simulationMilliseconds.size()) << '\n';
    }
    Restart();
    return report;
}

// Leaves both trace targets alone, so tracing goes on across reports. Clearing a vector keeps its
// capacity, which spares the next samples from growing it again.
void FrameStatistics::Restart() {
    _frameMilliseconds.clear();
    _frameProcessMilliseconds.clear();
    _simulationMilliseconds.clear();
    _simulationProcessorMilliseconds.clear();
    _drawingMilliseconds.clear();
    _allocations.clear();
    _drawingInThisFrame = {};
    _maxDrawCalls = 0;
    _maxTriangles = 0;
}

bool FrameStatistics::TraceFramesTo(const std::string& file) {
    // Opening the file empties it, and assigning the stream closes a trace that was already
    // running. From here on, the open stream is what makes MeasureFrame write its lines.
    _frameTrace = std::ofstream(file);
    return _frameTrace.good();
}

void FrameStatistics::TraceAllocationsTo(std::string file) {
    StartAllocationTrace();
    // The result is dropped on purpose: taking the trace forgets stacks kept earlier, so the first
    // report covers only what follows.
    TakeAllocationTrace(0);
    _traceFile = std::move(file);
}

} // namespace Korvalen::Playtest
