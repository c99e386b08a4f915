#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Korvalen::Playtest {

/// What the frames since the last report have cost.
class FrameStatistics {
public:
    void MeasureFrame(const std::function<void()>& step);
    /// Call from inside the step. What it costs does not count as simulation.
    void MeasureDrawing(const std::function<void()>& draw);

    /// One line of JSON. Counting starts anew.
    std::string TakeReport();

private:
    struct Cost {
        double Milliseconds = 0;
        double Allocations = 0;
    };

    static Cost Measure(const std::function<void()>& work);

    std::vector<double> _frameMilliseconds;
    std::vector<double> _simulationMilliseconds;
    std::vector<double> _drawingMilliseconds;
    std::vector<double> _allocations;
    Cost _drawingInThisFrame;
    int _maxDrawCalls = 0;
    int _maxTriangles = 0;
};

/// How often this thread has called operator new.
uint64_t AllocationCount();

} // namespace Korvalen::Playtest
