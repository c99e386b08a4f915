#include "runner/kinematics/CharacterPathKinematics.h"

#include <gtest/gtest.h>

namespace Korvalen::Brisklane {
namespace {

TEST(ClipToleranceTest, TheRouteTrainerNoticesClipsThatTheGameOnlyJustLetsPass) {
    const struct {
        const char* Name;
        CollideType Type;
        Vector3 Offset;
        bool UnnoticedInPlay, UnnoticedInTraining;
    } cases[] = {
        // A lane change that brushes an obstacle's edge on the way past it.
        {"side step, a brush", CollideType::ClipSideStep, {0, -0.021f, 0}, true, true},
        // Stepped up onto an idle rocket's top during an air lane change: 1 mm under the game's threshold.
        {"side step, onto a rocket", CollideType::ClipSideStep, {0, -0.199f, 0}, true, false},
        {"side step, too deep", CollideType::ClipSideStep, {0, -0.25f, 0}, false, false},
        {"clip up, slight", CollideType::ClipUp, {0, 0.03f, 0}, true, true},
        {"clip up, near the threshold", CollideType::ClipUp, {0, 0.08f, 0}, true, false},
        {"clip up, too deep", CollideType::ClipUp, {0, 0.12f, 0}, false, false},
        {"side hit, however slight", CollideType::Side, {0, 0.01f, 0}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CharacterPathKinematics::IsClipTooSlightToNotice(c.Type, c.Offset, false), c.UnnoticedInPlay)
            << c.Name;
        EXPECT_EQ(CharacterPathKinematics::IsClipTooSlightToNotice(c.Type, c.Offset, true), c.UnnoticedInTraining)
            << c.Name;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
