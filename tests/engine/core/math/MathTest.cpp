/*
 * Fixes the conventions of the math functions: angles in degrees, the order and direction of
 * turns, rounding, and the results for input that has no proper answer. Most expected values can
 * be worked out by hand, and vectors are compared by distance to allow for rounding errors.
 */
#include "engine/core/math/Math.h"

#include "engine/core/math/Curve.h"

#include <gtest/gtest.h>

namespace Korvalen::Engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(MathTest, EulerAnglesTurnLeftHandedAndReadBack) {
    ExpectNear(Math::Euler(0, 90, 0) * Math::Forward, Math::Right);
    ExpectNear(Math::Euler(90, 0, 0) * Math::Forward, -Math::Up);
    // The turn about Z brings Right to Up, the one about X brings Up to Forward, and the one about
    // Y brings Forward back to Right. Another order would end elsewhere.
    ExpectNear(Math::Euler(90, 90, 90) * Math::Right, Math::Right);
    // Angles read back lie from 0 up to 360, so -10 becomes 350. Looking straight down, Y and Z
    // turn about the same axis and only their difference counts: 40 - 10 = 30, with Z read as 0.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -100, 0}, {350, 260, 0}}, {{90, 40, 10}, {90, 30, 0}}};
    for (const auto& [written, read] : cases) ExpectNear(Math::EulerAngles(Math::Euler(written)), read);
}

TEST(MathTest, EulerIsTheTurnsAboutYThenXThenZ) {
    const Vector3 cases[] = {{0, 0, 0},      {90, 0, 0},        {0, 90, 0},     {0, 0, 90},
                             {10, 20, 30},   {-15, 0, 0},       {-20, 0, 125},  {360, 180, -360},
                             {45, -45, 180}, {725.5f, -90, 33}, {-179, 179, 1}, {0.01f, 0, -0.02f}};
    for (const Vector3& degrees : cases) {
        const Quaternion turns = glm::angleAxis(glm::radians(degrees.y), Math::Up) *
                                 glm::angleAxis(glm::radians(degrees.x), Math::Right) *
                                 glm::angleAxis(glm::radians(degrees.z), Math::Forward);
        const Quaternion euler = Math::Euler(degrees);
        // A quaternion and its negative are the same turn, but comparing the components holds
        // Euler to the sign of the product as well.
        for (int index = 0; index < 4; ++index)
            EXPECT_NEAR(euler[index], turns[index], 2e-6f) << degrees.x << ", " << degrees.y << ", " << degrees.z;
    }
}

TEST(MathTest, DegenerateInputGivesSoundResults) {
    EXPECT_EQ(Math::Normalized(Vector3(1e-7f)), Math::Zero);
    EXPECT_EQ(Math::LookRotation(Math::Zero), Math::Identity);
    EXPECT_EQ(Math::FromToRotation(Math::Zero, Math::Up), Math::Identity);
    ExpectNear(Math::LookRotation(Math::Up) * Math::Forward, Math::Up);
    // Opposite directions leave the axis of the turn open, so only its effect is checked.
    ExpectNear(Math::FromToRotation(Math::Up, -Math::Up) * Math::Up, -Math::Up);
    EXPECT_EQ(Math::ToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(Math::ToInt(std::nan("")), 0);
    // Halves go to the even neighbour: 2 + 4 = 6, where rounding up would give 7.
    EXPECT_EQ(Math::RoundToInt(2.5) + Math::RoundToInt(3.5), 6);
}

TEST(MathTest, SlerpInterpolatesLengthAndSmoothDampNeverOvershoots) {
    // Halfway between lengths 1 and 3 is 2, the length of (1, 1, 0) times the root of 2.
    ExpectNear(Math::Slerp(Math::Right, Math::Up * 3.0f, 0.5f), Vector3(1, 1, 0) * std::sqrt(2.0f));
    // The starting velocity would carry the value far past its target of 1 in a single step.
    float value = 0, velocity = 50;
    for (int i = 0; i < 100; ++i) EXPECT_LE(value = Math::SmoothDamp(value, 1, velocity, 0.2f, 0.02f), 1);
    EXPECT_NEAR(value, 1, 1e-3);
}

TEST(MathTest, CurvesFollowTangentsStepsAndWrapping) {
    Curve curve = Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 4);
    curve.AfterEnd = Curve::Wrap::PingPong;
    // Half a unit past the end runs back to 1.5, where the slope of 2 gives 3.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 3);
    // An infinite tangent makes a step: the key's value holds until the next key.
    curve.Keys[0].OutTangent = Math::Infinity;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.9f), 0);
    // With flat ends the curve is 3t² - 2t³, so 0.1875 - 0.03125 at a quarter.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
}

} // namespace
} // namespace Korvalen::Engine
