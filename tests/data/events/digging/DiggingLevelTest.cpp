/*
 * Checks how a digging level is built from text cells, dug tile by tile, saved, restored and given
 * its chest. Board makes the level for each test but the one that looks at single tiles, with one
 * kind of artifact declared. Building settles the layers and the artifacts, and hits then wear the
 * layers down until an artifact lies bare.
 */
#include "data/events/DiggingEventData.h"
#include "data/events/digging/ChestData.h"
#include "data/events/digging/LevelData.h"
#include "data/events/digging/Tile.h"
#include "support/EngineTest.h"

namespace Korvalen::Brisklane {
namespace {

using DiggingLevelTest = EngineTest;
using enum Tile::TileType;
using testing::ElementsAre;

constexpr TileRewards Prizes{.GoldAmount = 30, .GemMinAmount = 2, .GemMaxAmount = 3};

LevelData Board(LevelData::Cells cells, int index = 0) {
    LevelData level(2, 2, std::move(cells), false, index, 9);
    level.SetTileObjects({{.Type = "2", .Width = 2, .Height = 1}}, Prizes);
    return level;
}

TEST_F(DiggingLevelTest, CellsBecomeTiles) {
    // Layers are listed from the bottom up, and an R brings a normal layer under its rock, so F|R
    // gives three layers and one hit on a lone R leaves a normal one.
    EXPECT_THAT(Tile(0, 0, "F|R", Prizes).Type, ElementsAre(Normal, Normal, Rock));
    EXPECT_THAT(Tile(0, 0, "BV|BX|Q", Prizes).Type, ElementsAre(BombVertical, BombHorizontal, Normal));
    EXPECT_EQ(Tile(0, 0, "D|G", Prizes).Reward->Amount, 30);

    Tile rock(0, 0, "R", Prizes);
    EXPECT_TRUE(rock.HasRock());
    rock.DecreaseDurability();
    EXPECT_FALSE(rock.HasRock() || rock.IsBroken());

    std::set<int> diamonds;
    for (int draw = 0; draw < 100; ++draw) diamonds.insert(Tile(0, 0, "D", Prizes).Reward->Amount);
    EXPECT_THAT(diamonds, ElementsAre(2, 3));
}

TEST_F(DiggingLevelTest, AMalformedCellRejectsTheLevel) {
    // A9a names a kind that Board doesn't declare, and nine times R would come to 18 layers, more
    // than the one digit that a saved board has for a tile.
    for (const char* cell : {"", "B", "A", "F|", "A9a", "R|A2a", "R|R|R|R|R|R|R|R|R"}) {
        EXPECT_THROW(Board({{"F", "F"}, {"F", cell}}), Engine::FormatError) << cell;
    }
    EXPECT_THROW(Board({{"F", "F"}, {"F"}}), Engine::FormatError);
    EXPECT_THROW(Board({{"F", "F"}}), Engine::FormatError);
}

TEST_F(DiggingLevelTest, UncoveredArtifactsAreReportedOneAtATime) {
    const LevelData level = Board({{"A2b", "A2b|R"}, {"A2bR", "F"}});
    ASSERT_EQ(level.ArtifactList.size(), 2);
    EXPECT_TRUE(level.FindArtifact("A2bR")->Rotation);

    level.HitTile(*level.TileAt(0, 0));
    level.HitTile(*level.TileAt(0, 1));
    EXPECT_EQ(level.CheckIfAnyArtifactUnlocked(), nullptr);

    level.HitTile(*level.TileAt(1, 0));
    // The second hit on this tile, after the one that took its rock, bares the last part of A2b.
    level.HitTile(*level.TileAt(0, 1));
    for (const char* id : {"A2b", "A2bR"}) {
        EXPECT_EQ(Need(level.CheckIfAnyArtifactUnlocked()).Id, id);
        level.FindArtifact(id)->UnlockArtifact();
    }
    EXPECT_EQ(level.CheckIfAnyArtifactUnlocked(), nullptr);
}

TEST_F(DiggingLevelTest, OnlyASavedBoardThatFitsIsRestored) {
    LevelData level = Board({{"A2b", "F"}, {"R", "G"}});
    for (const char* state : {"", "012;100", "01200;10010", "01x0;1001", "0120:1001", "0120;10"}) {
        EXPECT_FALSE(level.RestoreState(state)) << state;
    }
    // The refused states changed nothing. Before the semicolon stands a digit of layers for each
    // tile, two for the R, and after it a flag for each.
    EXPECT_EQ(level.SaveState(), "1121;0000");

    EXPECT_TRUE(level.RestoreState("0120;1001"));
    EXPECT_EQ(level.SaveState(), "0120;1001");
    EXPECT_TRUE(level.FindArtifact("A2b")->Claimed);
}

TEST_F(DiggingLevelTest, ChestsImproveWithTheLevel) {
    GlobalDiggingEventConfig config;
    config.NormalChestThreshold = 3;
    config.SilverChestThreshold = 6;
    config.GoldChestThreshold = 9;
    // The index counts from 0 here, so 3 is already silver, while 9, which has reached the last
    // threshold, is normal again.
    const std::pair<int, ChestTypes> cases[] = {
        {2, ChestTypes::Normal}, {3, ChestTypes::Silver}, {8, ChestTypes::Gold}, {9, ChestTypes::Normal}};
    for (const auto& [index, type] : cases) {
        LevelData level = Board({{"A2a", "A2b"}, {"F", "F"}}, index);
        level.SetChestData(nullptr, nullptr, config);
        EXPECT_EQ(level.Chest->Type, type) << index;
        EXPECT_EQ(level.Chest->GetLocks().size(), 2);
    }
}

} // namespace
} // namespace Korvalen::Brisklane
