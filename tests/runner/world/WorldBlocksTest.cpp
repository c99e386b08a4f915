#include "engine/assets/AssetStore.h"
#include "runner/world/WorldConfig.h"
#include "runner/world/WorldStage.h"
#include "runner/world/blocks/LevelBlockEntry.h"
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
