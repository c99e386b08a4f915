/*
 * Collects frame times in a histogram of fixed size and derives the average, median, spread and
 * hitch share from it. Start clears the counts and has to come before recording. Since only counts
 * are kept, results are no finer than the bucket widths, which grow from 0.1 to 10 milliseconds.
 */
#include "platform/performance/FrameSampler.h"

#include "foundation/util/Assert.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Enterprise {
namespace {

constexpr float MillisPerSecond = 1000;
constexpr float NoSamples = -1;

} // namespace

void FrameSampler::Start() {
    _buckets.fill(0);
    _sampleCount = 0;
    _isRunning = true;
}

void FrameSampler::RecordFrameTime(float deltaTime) {
    Assert::State(_isRunning, "Must be between Start/Stop pair");

    const float seconds = deltaTime > 0 ? std::min(deltaTime, MaxRecordedValue) : 0;
    // Counts tenths of a millisecond, rounded up; each pass of the loop then drops a digit and
    // moves to a group ten times coarser. 0.01665 s gives 167 steps, and one pass would make that
    // 16 steps of 1 ms.
    int steps = static_cast<int>(std::ceil(seconds * 10000));
    int firstBucket = 0;
    while (steps >= BucketsPerPrecision) {
        steps /= 10;
        firstBucket += BucketsPerPrecision;
    }
    ++_buckets.at(firstBucket + steps);
    ++_sampleCount;
}

float FrameSampler::BucketMillis(int bucket) {
    constexpr std::array Widths{0.1f, 1.0f, 10.0f};
    return static_cast<float>(bucket % BucketsPerPrecision) * Widths.at(bucket / BucketsPerPrecision);
}

// Divides by the sample count, so callers check for an empty sampler first.
template <class Measure>
float FrameSampler::Mean(Measure measure) const {
    float sum = 0;
    for (int bucket = 0; bucket < std::ssize(_buckets); ++bucket) {
        if (_buckets[bucket] > 0) sum += static_cast<float>(_buckets[bucket]) * measure(BucketMillis(bucket));
    }
    return sum / static_cast<float>(_sampleCount);
}

float FrameSampler::MillisAtRank(int rank) const {
    int bucket = 0;
    // Walks until the running count exceeds the zero-based rank: with counts 2, 0, 3, rank 2 lands
    // in bucket 2.
    for (int seen = _buckets[0]; seen <= rank && bucket + 1 < std::ssize(_buckets);) seen += _buckets[++bucket];
    return BucketMillis(bucket);
}

float FrameSampler::GetAverageFrameLength() const {
    if (_sampleCount == 0) return 0;
    return Mean([](float millis) { return millis; }) / MillisPerSecond;
}

float FrameSampler::GetMedian() const {
    if (_sampleCount == 0) return NoSamples;
    // Five samples use rank 2 twice; four use ranks 1 and 2.
    const float lower = MillisAtRank((_sampleCount - 1) / 2);
    const float upper = MillisAtRank(_sampleCount / 2);
    return (lower + upper) / 2 / MillisPerSecond;
}

float FrameSampler::GetFrameLengthError() const {
    if (_sampleCount == 0) return NoSamples;
    const float mean = Mean([](float millis) { return millis; });
    const float meanOfSquares = Mean([](float millis) { return millis * millis; });
    // Rounding can take the difference slightly below zero, where the square root would be NaN.
    return std::sqrt(std::max(0.0f, meanOfSquares - mean * mean)) / MillisPerSecond;
}

float FrameSampler::GetHitchPercentage(float hitchDeviationInPercent) const {
    if (_sampleCount == 0) return NoSamples;
    // With 50 percent and a mean of 20 ms, frames above 30 ms count.
    const float threshold = (hitchDeviationInPercent / 100 + 1) * GetAverageFrameLength() * MillisPerSecond;
    return Mean([threshold](float millis) { return millis > threshold ? 1.0f : 0.0f; }) * 100;
}

} // namespace Korvalen::Enterprise
