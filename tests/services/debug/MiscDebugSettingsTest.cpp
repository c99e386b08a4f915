#include "services/debug/MiscDebugSettings.h"

#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using MiscDebugSettingsTest = EngineTest;

// Each press takes the screen's samples on to the next count, round to none again; a count that the menu does not
// offer is left alone.
TEST_F(MiscDebugSettingsTest, AntiAliasingStepsFromNoneThroughTwoFourAndEight) {
    MiscDebugSettings misc;
    const int before = Engine::Graphics::AntiAliasing();
    Engine::Graphics::SetAntiAliasing(1);
    EXPECT_EQ(Engine::Graphics::AntiAliasing(), 0);
    std::vector<int> counts;
    for (int press = 0; press < 4; ++press) {
        misc.ToggleAntiAliasing();
        counts.push_back(Engine::Graphics::AntiAliasing());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 4, 8, 0}));
    Engine::Graphics::SetAntiAliasing(6);
    misc.ToggleAntiAliasing();
    EXPECT_EQ(Engine::Graphics::AntiAliasing(), 6);
    Engine::Graphics::SetAntiAliasing(before);
}

} // namespace
} // namespace Korvalen::Brisklane
