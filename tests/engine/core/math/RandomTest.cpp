/*
 * Checks the bounds of random integers and how seeds carry over. Seeding changes state shared by
 * all of Random, so each test seeds again before it compares draws.
 */
#include "engine/core/math/Random.h"

#include "support/EngineTest.h"

#include <set>

namespace Korvalen::Engine {
namespace {

using RandomTest = EngineTest;

TEST_F(RandomTest, IntegerRangesExcludeTheTop) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A range that is empty or reversed gives its first bound.
    EXPECT_EQ(Random::Range(5, 2), 5);
    // The width of this range does not fit in an int.
    EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST_F(RandomTest, OneSeedRepeatsEverySource) {
    const auto draw = [](int seed) {
        Random::Seed(seed);
        // Braces evaluate from left to right, so the draws are made in the same order each time.
        return std::tuple{Random::Value(), RandomSource().Next(), Random::Guid()};
    };
    EXPECT_EQ(draw(3), draw(3));
    EXPECT_NE(draw(3), draw(4));
    EXPECT_EQ(Random::Guid().size(), 36);
}

TEST_F(RandomTest, AChosenSeedMovesTheSourcesWithSeedsOfTheirOwn) {
    constexpr int64_t Own = 71317;
    Random::Seed(3);
    EXPECT_EQ(Random::Fixed(Own), Own);
    // With true, sources that have seeds of their own move too; a later Seed without it puts them
    // back.
    Random::Seed(3, true);
    const int64_t fromThree = Random::Fixed(Own);
    Random::Seed(4, true);
    const int64_t fromFour = Random::Fixed(Own);
    EXPECT_NE(fromThree, Own);
    EXPECT_NE(fromThree, fromFour);
    EXPECT_NE(fromThree, Random::Fixed(Own + 1));
    Random::Seed(3, true);
    EXPECT_EQ(Random::Fixed(Own), fromThree);
    Random::Seed(5);
    EXPECT_EQ(Random::Fixed(Own), Own);
}

} // namespace
} // namespace Korvalen::Engine
