#pragma once

#include "foundation/Enterprise.h"

#include <array>
#include <cstdint>

namespace Korvalen::Enterprise {

/// A histogram of frame times: 0.1 ms steps up to 100 ms, 1 ms steps up to a second, 10 ms steps beyond.
/// Times are in seconds. Without samples the average is 0 and the other statistics are -1.
class FrameSampler {
public:
    static constexpr float MaxRecordedValue = 9.99f;

    /// Forgets every sample.
    void Start();
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }

    void RecordFrameTime(float deltaTime);
    int SampleCount() const { return _sampleCount; }

    float GetAverageFrameLength() const;
    float GetMedian() const;
    /// The standard deviation.
    float GetFrameLengthError() const;
    /// The percentage of frames that took more than the given percentage longer than the average.
    float GetHitchPercentage(float hitchDeviationInPercent) const;

private:
    static constexpr int BucketsPerPrecision = 1000;

    static float BucketMillis(int bucket);
    float MillisAtRank(int rank) const;
    template <class Measure>
    float Mean(Measure measure) const;

    /// The fine buckets, then the middle, then the coarse ones.
    std::array<int32_t, 3 * BucketsPerPrecision> _buckets{};
    int _sampleCount = 0;
    bool _isRunning = false;
};

} // namespace Korvalen::Enterprise
