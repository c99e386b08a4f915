/*
 * Checks frame-time statistics and the parsing of Linux proc text on small hand-made input, so
 * that the expected values can be worked out by hand.
 */
#include "platform/performance/FrameSampler.h"
#include "platform/performance/MemoryUtils.h"
#include "support/EngineTest.h"

namespace Korvalen {
namespace {

FrameSampler Sampled(std::initializer_list<float> frames) {
    FrameSampler sampler;
    sampler.Start();
    for (const float seconds : frames) sampler.RecordFrameTime(seconds);
    return sampler;
}

TEST(FrameSamplerTest, FramesLandInBucketsOfThreePrecisions) {
    const std::pair<float, float> cases[] = {
        {0.01234f, 0.0124f}, {0.5004f, 0.5f}, {2.504f, 2.5f}, {10, 9.99f}, {-1, 0}};
    for (const auto& [frame, bucket] : cases) EXPECT_NEAR(Sampled({frame}).GetMedian(), bucket, 1e-6) << frame;
}

TEST(FrameSamplerTest, Statistics) {
    EXPECT_EQ(Sampled({}).GetMedian(), -1);
    EXPECT_NEAR(Sampled({0.09985f, 0.1004f}).GetMedian(), 0.09995f, 1e-6);

    const FrameSampler sampler = Sampled({0.125f, 0.125f, 0.125f, 0.25f});
    // The mean is 0.15625 and the mean squared deviation, over all 4 frames, is about 0.00293,
    // whose root is 0.05413.
    EXPECT_NEAR(sampler.GetFrameLengthError(), 0.05413f, 1e-5);
    EXPECT_EQ(sampler.GetHitchPercentage(30), 25);
    EXPECT_EQ(sampler.GetHitchPercentage(70), 0);
}

TEST(MemoryUtilsTest, ReadsProcFiles) {
    EXPECT_EQ(MemoryUtils::ParseField("XVmRSS: 1 kB\nVmRSS:\t 42 kB\n", "VmRSS:"), 42);
    EXPECT_EQ(MemoryUtils::ParseField("VmRSS:  \n", "VmRSS:"), std::nullopt);
    // The process name may itself hold spaces and parentheses, so it runs to the last closing one:
    // 7 is entry 0, "(a) b (c)" entry 1, S entry 2 and 40 entry 4.
    EXPECT_EQ(MemoryUtils::ParseStatEntry("7 (a) b (c) S 30 40", 4), 40);
    EXPECT_EQ(MemoryUtils::ParseStatEntry("7 (a) S 30 40", 5), std::nullopt);
}

} // namespace
} // namespace Korvalen
