#include "engine/assets/AssetStore.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockEntry.h"
#include "runner/world/kit/TrackKit.h"
#include "runner/world/pools/TemplatePoolsConfig.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A world on the town's kit with two stages of its own.
class WorldBlocksTest : public EngineTest {
protected:
    static WorldConfig& World(const std::string& name) {
        AddContent("Tests/BlockLayouts", "type: Table\nPlain: |\n  ..j.....\n  ......c.\n  ....o...\n");
        AddContent("Tests/" + name, fmt::format("from: Worlds/Town\nWorldName: {}\nStages: [[12, [Tests/BlockLayouts/"
                                                "Plain], 5], [14, [Tests/BlockLayouts/Plain], 5]]\n",
                                                name));
        return Need(Engine::Assets::Load<WorldConfig>("Tests/" + name));
    }

    static size_t Assets() { return Engine::AssetStore::Instance().Count(); }
};

// A launch holds the blocks of the worlds that it runs in, and of no other.
TEST_F(WorldBlocksTest, AWorldBuildsItsBlocksOnlyWhenAStageIsFirstAskedFor) {
    WorldConfig& world = World("Unvisited");
    const size_t loaded = Assets();
    LevelBlockEntry* second = world.Stages.at(1).LevelBlock();
    ASSERT_NE(second, nullptr);
    EXPECT_GT(Assets(), loaded);

    const size_t built = Assets();
    EXPECT_NE(world.Stages.at(0).LevelBlock(), nullptr);
    EXPECT_EQ(world.Stages.at(1).LevelBlock(), second);
    world.BuildBlocks();
    EXPECT_EQ(Assets(), built);
}

// The two arenas lay out the same blocks, each world building its own, and a tournament's stage runs in one of them.
TEST_F(WorldBlocksTest, AnArenasPoolsHoldWhatItsBlocksPlaceAndLeaveTheOtherArenaUnbuilt) {
    for (const auto& [visited, other] :
         {std::pair{"Worlds/ArenaEasy", "Worlds/Arena"}, {"Worlds/Arena", "Worlds/Town"}}) {
        SCOPED_TRACE(visited);
        WorldConfig& world = Need(Engine::Assets::Load<WorldConfig>(visited));
        const std::vector<TemplatePool> pools =
            Need(world.WorldTemplatePoolsConfigRef.Load<WorldTemplatePoolsConfig>()).AllPools();
        const size_t pooled = Assets();
        Need(Engine::Assets::Load<WorldConfig>(other)).BuildBlocks();
        EXPECT_GT(Assets(), pooled) << other << " was built for pools of a world that does not lead there";

        ASSERT_FALSE(Need(world.Kit).UsedTemplates().empty());
        for (const auto& [name, source] : Need(world.Kit).UsedTemplates()) {
            EXPECT_TRUE(std::ranges::any_of(pools, [&](const TemplatePool& pool) {
                return pool.TemplateSource == source;
            })) << name;
        }
    }
}

// The boss fight picks its stages' blocks before anything has asked for the world's own.
TEST_F(WorldBlocksTest, ABlockSetBeforeTheWorldIsBuiltIsNotReplacedByItsOwn) {
    WorldConfig& world = World("Chosen");
    LevelBlockEntry& chosen = Engine::Assets::Create<LevelBlockEntry>();
    world.Stages.at(0).SetLevelBlock(&chosen);
    EXPECT_EQ(world.Stages.at(0).LevelBlock(), &chosen);
    EXPECT_NE(world.Stages.at(1).LevelBlock(), nullptr);
    world.BuildBlocks();
    EXPECT_EQ(world.Stages.at(0).LevelBlock(), &chosen);
}

} // namespace
} // namespace Korvalen::Brisklane
