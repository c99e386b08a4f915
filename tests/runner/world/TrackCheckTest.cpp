#include "runner/world/TrackCheck.h"

#include "runner/world/UniverseConfig.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/pools/TemplatePoolsConfig.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// Worlds on the town's kit with stages of their own, and what the content check says of them.
class TrackCheckTest : public EngineTest {
protected:
    TrackCheckTest() {
        AddContent("Tests/Layouts",
                   "type: Table\n"
                   "Plain: |\n  ..j.....\n  ......c.\n  ....o...\n"
                   "Easy:\n  OnlyEnableForUnskilledUsers: true\n  Lanes: |\n    ..j.\n    ....\n    ....\n"
                   "Jam: |\n  CCCCCCCCCC\n  CCCCCCCCCC\n  CCCCCCCCCC\n");
    }

    static WorldConfig& World(const std::string& name, const std::string& stages) {
        AddContent("Tests/" + name, fmt::format("from: Worlds/Town\nWorldName: {}\nStages: {}\n", name, stages));
        return Need(Engine::Assets::Load<WorldConfig>("Tests/" + name));
    }

    /// Empty when the check finds nothing.
    template <class Check>
    static std::string ErrorOf(Check check) {
        try {
            check();
        } catch (const Engine::ContentError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(TrackCheckTest, RefusesStagesThatCannotBeDrawnFromOrBlocksThatWouldFailMidRun) {
    const struct {
        const char* Name;
        const char* Stages;
        const char* Error;
    } cases[] = {
        {"Fine", "[[12, [Tests/Layouts/Plain, Tests/Layouts/Easy], 5]]", ""},
        {"Bare", "[]", "Bare needs stages, each with blocks"},
        {"ForBeginners", "[[12, [Tests/Layouts/Easy], 5]]", "A stage of ForBeginners at speed 12 has no block that is"},
        {"Crowded", "[[12, [Tests/Layouts/Plain, Tests/Layouts/Jam], 5]]", "Orrin1_Jam is too crowded"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::string error = ErrorOf([&] { TrackCheck::World(World(test.Name, test.Stages)); });
        EXPECT_EQ(error.substr(0, std::string_view(test.Error).size()), test.Error) << error;
        EXPECT_EQ(error.empty(), *test.Error == 0) << error;
    }
}

TEST_F(TrackCheckTest, FindsAPlaceableWithoutAPool) {
    UniverseConfig universe;
    universe.MainWorld = &World("Unpooled", "[[12, [Tests/Layouts/Plain], 5]]");
    const TemplatePoolsConfig nothingPooled;
    EXPECT_EQ(ErrorOf([&] { TrackCheck::Pools(universe, nothingPooled); }), "A placeable of Orrin1_Van has no pool");

    AddContent("Tests/Pools", "type: TemplatePoolsConfig\nWorlds: [Tests/Unpooled]\n");
    EXPECT_EQ(ErrorOf([&] { TrackCheck::Pools(universe, *Engine::Assets::Load<TemplatePoolsConfig>("Tests/Pools")); }),
              "");
}

} // namespace
} // namespace Korvalen::Brisklane
