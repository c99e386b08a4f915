/*
 * Checks the sideways and vertical offset and the slope that WorldBend gives at a depth, first on
 * a bend built by hand and then on one taken from the global settings through a camera. Both use
 * the same coefficients and a viewer at depth 10, so the numbers agree.
 */
#include "engine/render/WorldBend.h"

#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Korvalen::Engine {
namespace {

class WorldBendTest : public EngineTest {};

TEST_F(WorldBendTest, MovesAPointAsTheShadersDoAndGivesTheSlopeOfThatMove) {
    // Sideways 2 and down 3 one curvature distance (100) ahead with the square, right 4 and up 1 with the cube.
    const WorldBend bend{{2, -3, 4, 1}, 0.01f, 10};
    struct Case {
        float Z;
        Vector2 Offset, Slope;
    };
    // With d = (Z - 10) * 0.01, x moves by 2d² + 4d³ and its slope is (4d + 12d²) * 0.01. At Z 60,
    // d is 0.5, giving 1 and 0.05. At or behind the viewer both stay zero.
    for (const Case& each : {
             Case{110, {6, -2}, {0.16f, -0.03f}},
             Case{60, {1, -0.625f}, {0.05f, -0.0225f}},
             Case{210, {40, -4}, {0.56f, 0}},
             Case{10, {0, 0}, {0, 0}},
             Case{-40, {0, 0}, {0, 0}},
         }) {
        const Vector2 offset = bend.OffsetAt(each.Z), slope = bend.SlopeAt(each.Z);
        EXPECT_NEAR(offset.x, each.Offset.x, 1e-4f) << each.Z;
        EXPECT_NEAR(offset.y, each.Offset.y, 1e-4f) << each.Z;
        EXPECT_NEAR(slope.x, each.Slope.x, 1e-6f) << each.Z;
        EXPECT_NEAR(slope.y, each.Slope.y, 1e-6f) << each.Z;
    }
    EXPECT_TRUE(bend.Bends());
}

TEST_F(WorldBendTest, ACameraTakesTheGlobalsBendOnlyInTheAtmosphere) {
    WorldBend::SetGlobals({2, -3, 4, 1}, 0.01f);
    const auto eye = Spawn("{position: [0, 0, 10], Camera: {}}")->GetComponent<Camera>();
    const WorldBend seen = WorldBend::Of(*eye);
    EXPECT_TRUE(seen.Bends());
    EXPECT_NEAR(seen.OffsetAt(110).x, 6, 1e-4f);

    eye->Atmosphere = false;
    const WorldBend none = WorldBend::Of(*eye);
    EXPECT_FALSE(none.Bends());
    EXPECT_EQ(none.OffsetAt(210), Vector2(0));
    EXPECT_EQ(none.SlopeAt(210), Vector2(0));

    // A curvature of zero switches the bend off although the coefficients are still set.
    WorldBend::SetGlobals({2, -3, 4, 1}, 0);
    EXPECT_FALSE(WorldBend::Seen(true, 10).Bends());
    EXPECT_EQ(WorldBend::Seen(true, 10).OffsetAt(210), Vector2(0));
}

} // namespace
} // namespace Korvalen::Engine
