/*
 * Runs a table of personalised functions, each built in place, and compares its validity and its
 * value at one input.
 */
#include "runner/world/personalization/PersonalizedRunFunction.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

TEST(PersonalizedRunFunctionTest, NormalisesClampsAndSurvivesBadConfigurations) {
    // The first row gives (1 + 2 * 2 + 3 * 4) / 100 = 0.17, and the third (1 + 2 * log2(5 + 3)) /
    // 10 = 0.7. In the fourth, 5 - 9 has no logarithm, which leaves the lower bound, 0.25.
    const struct {
        PersonalizedRunFunction Function;
        float Input;
        bool IsValid;
        double Value;
    } cases[] = {
        {{{1, 2, 3}, 100, "polynomial", 0, 1}, 2, true, 0.17},
        {{{1, 2, 3}, 0, "polynomial", 0, 5}, 2, true, 5},
        {{{1, 2, 2, 3}, 10, "logarithmic", 0, 1}, 5, true, 0.7},
        {{{1, 2, 2, -9}, 10, "logarithmic", 0.25, 1}, 5, true, 0.25},
        {{{1, 2, 2}, 10, "logarithmic", 0, 1}, 5, false, 1},
        {{{0.5}, 1, "polynomial", 3, 2}, 5, false, 1},
        {{{0.5}, 1, "cubic", 0, 0.8}, 5, false, 0.8},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(test.Function.IsValid(), test.IsValid);
        EXPECT_NEAR(test.Function.CalculateValue(test.Input), test.Value, 1e-9);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
