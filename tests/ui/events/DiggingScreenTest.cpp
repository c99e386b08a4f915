/*
 * Checks the digging event's views by spawning real screen parts, feeding them hand-made levels,
 * rewards and artifacts, and reading back sprite names, enabled flags, positions and event counts.
 * The fixture holds one spawned screen at a time: a test opens a part, calls its Init with data,
 * then updates it or lets time run before it looks. Window, delay, size and shadow rules are also
 * checked directly on functions that take plain numbers. Code counts levels from 0 while some
 * remarks count from 1, so the silver level 10 is index 9 and the gold level 25 is index 24.
 */
#include "data/events/DiggingEventConfig.h"
#include "data/events/DiggingEventData.h"
#include "data/events/digging/ChestData.h"
#include "data/events/digging/LevelData.h"
#include "desktop/plugins/DesktopActivity.h"
#include "desktop/plugins/PreferenceStore.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/Text.h"
#include "engine/input/Screen.h"
#include "meta/collection/CharacterManager.h"
#include "platform/native/NativePlatformContext.h"
#include "states/events/DiggingEventState.h"
#include "ui/events/digging/DiggingBoard.h"
#include "ui/events/digging/DiggingChest.h"
#include "ui/events/digging/DiggingEventProgressBar.h"
#include "ui/events/digging/DiggingEventUiController.h"
#include "ui/toolkit/ToolkitFixture.h"
#include "ui/toolkit/images/AtlasImage.h"

namespace Korvalen::Brisklane {

namespace {

using Shadow = TileController::TileShadowType;

/// The artifact kinds of the tests: a coin of one tile, a sword of three in a column.
std::vector<Artifact> Kinds() {
    Artifact coin{.Type = "C", .Width = 1, .Height = 1};
    Artifact sword{.Type = "S", .Width = 1, .Height = 3};
    return {coin, sword};
}

// The width comes from the first row, so there must be at least one row, and both sizes are read
// before the cells are moved away. The outer list holds the rows: one row of three codes gives
// height 1 and width 3.
std::shared_ptr<LevelData> Board(LevelData::Cells cells) {
    const int height = static_cast<int>(cells.size()), width = static_cast<int>(cells.front().size());
    auto level = std::make_shared<LevelData>(width, height, std::move(cells), false, 0, 25);
    level->SetTileObjects(Kinds(), TileRewards{.GoldAmount = 20, .GemMinAmount = 1, .GemMaxAmount = 3});
    return level;
}

std::shared_ptr<DiggingEventRewardData> Gold(int level, int amount) {
    return std::make_shared<DiggingEventRewardData>(DiggingRewardType::Currency, level, RewardType::Currency, amount,
                                                    "bar-gold");
}

class DiggingScreen : public ToolkitFixture {
protected:
    DiggingScreen() {
        Desktop::DesktopActivity::Install();
        Desktop::InstallPreferenceStore();
        NativePlatformContext::Init();
        Engine::Screen::SetSize(540, 960);
        LoadLanguage("en");
    }

    // Destroys the open screen before it spawns the next, so references taken from an earlier Open
    // die here. In the chest test, view and lock must not be touched once the claimed chest has
    // been opened.
    template <class T>
    T& Open(const std::string& scene) {
        DestroyNow(Root);
        Root = Spawn("/Screen: {from: UI/Kit/Screen, /Canvas/Content/Event: " + scene + "}");
        Frames();
        T& part = Part<T>("Screen/Canvas/Content/Event");
        part.Owner().SetActive(true);
        return part;
    }

    DiggingEventProgressBarController& Strip() {
        return *Open<DiggingEventUiController>("TemplatedScenes/DP_DiggingEvent").ProgressBarController;
    }

    /// One cell a level, gold rising level by level; `claimed` levels are paid.
    static std::vector<DiggingEventProgressBarCellData> Cells(int claimed) {
        std::vector<DiggingEventProgressBarCellData> cells;
        // Amounts grow with the index: index 0 pays 100 and index 11 pays 1,200, so a shown amount
        // tells which level a slot holds. Cells(10) marks indices 0 to 9 as paid and leaves 10 as
        // the first unpaid one.
        for (int level = 0; level < 25; ++level)
            cells.push_back(
                {.Reward = Gold(level, 100 * (level + 1)), .LevelIndex = level, .IsClaimed = level < claimed});
        return cells;
    }

    DiggingEventConfig Config;
    /// Asked only about character rewards, which these strips do not hold.
    CharacterManager Characters;
};

// The first four slots are a run of neighbouring levels that starts two before the current one,
// held between 0 and 20; the fifth is the next big reward after the run. For current 8 the run is
// 6, 7, 8, 9, and as 9 is already in it the last slot goes to 24.
TEST_F(DiggingScreen, TheStripShowsAWindowOfFiveLevelsEndingInTheNextBigReward) {
    auto& strip = Strip();
    struct Case {
        int current;
        std::vector<int> window;
        bool bar;
    };
    // The bar flag is true where all five levels follow one another, as 5 to 9 do for current 7.
    // For 23 the run would begin at 21, but it stays at 20, or 24 would appear twice.
    const Case cases[] = {
        {0, {0, 1, 2, 3, 9}, false},      {2, {0, 1, 2, 3, 9}, false},      {3, {1, 2, 3, 4, 9}, false},
        {7, {5, 6, 7, 8, 9}, true},       {8, {6, 7, 8, 9, 24}, false},     {21, {19, 20, 21, 22, 24}, false},
        {22, {20, 21, 22, 23, 24}, true}, {23, {20, 21, 22, 23, 24}, true}, {24, {20, 21, 22, 23, 24}, true},
    };
    for (const Case& check : cases) {
        EXPECT_EQ(strip.GetListOfCurrentDiggingEventCellData(25, check.current), check.window) << check.current;
        EXPECT_EQ(DiggingEventProgressBarController::ShowsBar(check.current), check.bar) << check.current;
    }
    // Too few levels for a window give a short one rather than a search without end, and fill what they can.
    EXPECT_EQ(strip.GetListOfCurrentDiggingEventCellData(2, 0).front(), 0);
    auto cells = Cells(0);
    cells.resize(2);
    strip.Init(cells, 0, Characters);
    EXPECT_EQ(strip.GetCurrentCellController().Get(), strip.CellControllers[0].Get());
}

// Cells(10) with current 10 gives the window 8, 9, 10, 11, 24, so one filling shows a slot in each
// state: paid, paid silver, current, locked and gold.
TEST_F(DiggingScreen, TheCellsShowClaimedCurrentAndLockedLevelsAndTheBigRewardsLooks) {
    auto& strip = Strip();
    auto cells = Cells(10);
    strip.Init(cells, 10, Characters);
    const auto& slots = strip.CellControllers;
    ASSERT_EQ(slots.size(), 5u);
    // Levels 8 to 11, then the gold one of level 25.
    const auto& paid = *slots[0];
    EXPECT_EQ(paid.RewardImage->SpriteName(), "missionCheck_UI_TEX");
    EXPECT_EQ(paid.ProgressBarImage->SpriteName(), "ImgSmallProgressDarkGreen");
    EXPECT_FALSE(paid.LockImage->IsEnabled());
    // A paid silver level keeps its ribbon but loses its border and its background.
    const auto& silver = *slots[1];
    EXPECT_TRUE(silver.RibbonImage->IsEnabled());
    EXPECT_EQ(silver.RibbonImage->SpriteName(), "icn_diggingEvent_firstRewardBadge_UI_TEX");
    EXPECT_FALSE(silver.BorderImage->IsEnabled());
    EXPECT_FALSE(silver.SpecialBackgroundImage->IsEnabled());
    const auto& current = *slots[2];
    EXPECT_EQ(current.BackgroundImage->SpriteName(), "icn_diggingEvent_currentReward_UI_TEX");
    EXPECT_FALSE(current.LockImage->IsEnabled());
    EXPECT_EQ(strip.GetCurrentCellController().Get(), slots[2].Get());
    EXPECT_EQ(strip.GetNextCellController().Get(), slots[3].Get());
    const auto& locked = *slots[3];
    EXPECT_TRUE(locked.LockImage->IsEnabled());
    EXPECT_EQ(locked.BackgroundImage->SpriteName(), "icn_diggingEvent_nextReward_UI_TEX");
    EXPECT_EQ(locked.TxtAmount->Content(), "1,200");
    const auto& gold = *slots[4];
    EXPECT_EQ(gold.SpecialBackgroundImage->SpriteName(), "icn_diggingEvent_secondReward_UI_TEX");
    EXPECT_FALSE(gold.BackgroundImage->IsEnabled());

    // A level paid since the strip was filled shows as paid at the next update.
    cells[10].Claim();
    // UpdateCells is given no list, so it works on what Init received. The window for 11 is 9, 10,
    // 11, 12, 24, which moves the newly paid index 10 from slot 2 to slot 1.
    strip.UpdateCells(11, Characters);
    EXPECT_EQ(slots[1].Get()->RewardImage->SpriteName(), "missionCheck_UI_TEX");

    // On the last level no slot but the last is current, and there is no next lock to break.
    strip.Init(cells, 24, Characters);
    EXPECT_EQ(strip.GetCurrentCellController().Get(), slots[4].Get());
    EXPECT_EQ(strip.GetNextCellController(), nullptr);

    // Index 12 lies in the window for current 11, so the strip has to draw a roulette, a kind of
    // reward it refuses with an exception.
    cells[12].Reward =
        std::make_shared<DiggingEventRewardData>(DiggingRewardType::Roulette, 12, RewardType::Roulette, 1, "roulette");
    EXPECT_THROW(strip.Init(cells, 11, Characters), Engine::NotSupportedError);
}

// The strip's cells are filled again as it moves on: each shows its own currency's picture, or none for one that has
// none, never the picture that the cell held before.
TEST_F(DiggingScreen, ACellShowsItsOwnCurrencysPictureOrNone) {
    auto& strip = Strip();
    auto cells = Cells(0);
    const std::pair<const char*, const char*> pictures[] = {
        {"magnet", "icn_MagnetCur_UI_TEX"},
        {"token", ""},
        {"obstacle-arena-ticket", "obstacleArena_icn_currency_UI_TEX"},
        {"floor-is-lava-token", ""},
    };
    for (const auto& [id, picture] : pictures) {
        cells[1].Reward =
            std::make_shared<DiggingEventRewardData>(DiggingRewardType::Currency, 1, RewardType::Currency, 3, id);
        // With current 0 the window is 0, 1, 2, 3, 9, so cells[1] lands in slot 1 each round.
        // Nothing is paid in Cells(0); a paid cell would show the check mark instead of its
        // currency.
        strip.Init(cells, 0, Characters);
        EXPECT_EQ(strip.CellControllers[1]->RewardImage->SpriteName(), picture) << id;
    }
}

// The piece of a slot joins it to the slot on its right, so it is on just where that slot holds
// the very next level. The window 1, 2, 3, 4, 9 has three joins; 5 to 9 has four.
TEST_F(DiggingScreen, TheBarJoinsOnlyNeighbouringLevelsAndAPaidBigRewardKeepsABackground) {
    auto& strip = Strip();
    const auto& slots = strip.CellControllers;
    const auto pieces = [&] {
        std::vector<bool> shown;
        for (const auto& slot : slots) shown.push_back(slot->ProgressBarImage->IsEnabled());
        return shown;
    };
    auto cells = Cells(3);
    // Levels 2 to 5, then the dots before the silver level 10: no piece runs under the dots or past the end.
    strip.Init(cells, 3, Characters);
    EXPECT_EQ(pieces(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_TRUE(strip.DotsElement->IsActiveSelf());
    // Levels 6 to 10 follow each other, and so do the last five.
    strip.UpdateCells(7, Characters);
    EXPECT_EQ(pieces(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(strip.NormalExtraController->ProgressBarImage->IsEnabled());
    EXPECT_FALSE(strip.LastExtraController->ProgressBarImage->IsEnabled());

    cells = Cells(24);
    strip.Init(cells, 24, Characters);
    EXPECT_EQ(pieces(), (std::vector<bool>{true, true, true, true, false}));
    EXPECT_EQ(slots[3]->ProgressBarImage->SpriteName(), "ImgSmallProgressDarkGreen");
    // The gold level's check mark, once paid, sits on the claimed background rather than on nothing.
    auto& gold = *slots[4];
    ASSERT_FALSE(gold.BackgroundImage->IsEnabled());
    strip.PlayCheckMarkProgressBarAnimation();
    // The look changes in the course of the animation, so time has to run before it is read.
    RunFor(0.6f);
    EXPECT_EQ(gold.RewardImage->SpriteName(), "missionCheck_UI_TEX");
    EXPECT_TRUE(gold.BackgroundImage->IsEnabled());
    EXPECT_EQ(gold.BackgroundImage->SpriteName(), "IcnCompleted");
    EXPECT_FALSE(gold.SpecialBackgroundImage->IsEnabled());
    EXPECT_TRUE(gold.RibbonImage->IsEnabled());
}

TEST_F(DiggingScreen, ABombShowsThePictureOfTheWayItBlasts) {
    auto& board = Open<LevelController>("UI/DiggingEvent/Parts/Level");
    // Three codes share two pictures: BX shows the same one as BH. Positions are given row first,
    // then column.
    board.Init(Board({{"BV", "BH", "BX"}}), Config, 100);
    EXPECT_EQ(board.GetTileControllerOnPosition(0, 0)->BombImage->SpriteName(), "img_diggingEvent_bombVertical_UI_TEX");
    EXPECT_EQ(board.GetTileControllerOnPosition(0, 1)->BombImage->SpriteName(),
              "img_diggingEvent_bombHorizontal_UI_TEX");
    EXPECT_EQ(board.GetTileControllerOnPosition(0, 2)->BombImage->SpriteName(),
              "img_diggingEvent_bombHorizontal_UI_TEX");
}

// The size is the middle height over the rows, rounded, capped at 140, and cut down where the
// columns would not fit across. Halves go to the even side: 900 / 8 = 112.5 gives 112, while 908 /
// 8 = 113.5 gives 114.
TEST_F(DiggingScreen, TilesFitTheTallerSideOfTheBoardRoundingHalvesToEvenUpTo140AndNeverRunPastTheSides) {
    constexpr float Wide = 5000;
    struct Case {
        float middle, across;
        int width, height, tile;
    };
    // 1554 / 7 = 222 meets the cap. The last two are held by the width: 1000 / 9 would give 111
    // but 770 / 7 gives 110, and 1400 / 9 would reach the cap but 700 / 7 gives 100. Wide is 714 a
    // column, so it limits nothing.
    const Case cases[] = {{1000, Wide, 7, 9, 111}, {900, Wide, 7, 8, 112}, {908, Wide, 7, 8, 114},
                          {1554, Wide, 7, 7, 140}, {1000, 770, 7, 9, 110}, {1400, 700, 7, 9, 100}};
    for (const Case& check : cases)
        EXPECT_EQ(DiggingEventUiController::CalculateTileSize(check.middle, check.width, check.height, check.across),
                  check.tile)
            << check.middle << " " << check.across;
}

// The flags stand for a whole tile above, to the left and to the right, in that order. A hole with
// no whole tile above it gets no shadow, whatever stands beside it.
TEST_F(DiggingScreen, HolesAreShadedByTheWholeTilesAboveAndBesideThem) {
    EXPECT_EQ(LevelController::ShadowFor(true, true, true), Shadow::Full);
    EXPECT_EQ(LevelController::ShadowFor(true, true, false), Shadow::Left);
    EXPECT_EQ(LevelController::ShadowFor(true, false, true), Shadow::Right);
    EXPECT_EQ(LevelController::ShadowFor(true, false, false), Shadow::Top);
    EXPECT_EQ(LevelController::ShadowFor(false, true, true), Shadow::Empty);

    auto& board = Open<LevelController>("UI/DiggingEvent/Parts/Level");
    auto level = Board({{"F", "F", "F", "F"}, {"F", "F", "F", "F"}, {"F", "F", "F", "F"}, {"F", "F", "F", "F"}});
    // The tiles are broken before Init, so the board has to shade the holes from the data alone.
    for (const auto& [row, column] : {std::pair{0, 1}, {1, 1}, {2, 2}, {2, 3}, {3, 0}, {3, 1}, {3, 2}})
        level->TileAt(row, column)->DestroyBlock();
    board.Init(level, Config, 100);
    const auto hole = [&](int row, int column) { return board.GetTileControllerOnPosition(row, column); };
    // The missing row above the board counts as whole, and so does the missing column beside it.
    EXPECT_EQ(hole(0, 1)->ShadowType(), Shadow::Full);
    EXPECT_EQ(hole(0, 1)->ImageShadow->SpriteName(), "img_diggingEvent_tileFull_UI_TEX");
    // The tile above, at (0, 1), is itself a hole, so there is no shadow here although both
    // neighbours are whole.
    EXPECT_EQ(hole(1, 1)->ShadowType(), Shadow::Empty);
    EXPECT_FALSE(hole(1, 1)->ImageShadow->IsEnabled());
    EXPECT_EQ(hole(2, 2)->ShadowType(), Shadow::Left);
    // The shadow kind names the side of the whole tile, and the picture names run the other way:
    // Left uses tileRight, and Right uses tileLeft.
    EXPECT_EQ(hole(2, 2)->ImageShadow->SpriteName(), "img_diggingEvent_tileRight_UI_TEX");
    EXPECT_EQ(hole(2, 3)->ShadowType(), Shadow::Right);
    EXPECT_EQ(hole(2, 3)->ImageShadow->SpriteName(), "img_diggingEvent_tileLeft_UI_TEX");
    EXPECT_EQ(hole(3, 1)->ShadowType(), Shadow::Top);
    EXPECT_EQ(hole(3, 2)->ShadowType(), Shadow::Empty);
    // Whole tiles keep the look of the template.
    EXPECT_FALSE(hole(0, 0)->ImageShadow->IsEnabled());
    EXPECT_THROW(board.GetTileControllerOnPosition(4, 0), Engine::OutOfRangeError);
}

// AS1R over three cells is one sword of kind S, turned so that its column of three lies along the
// row.
TEST_F(DiggingScreen, ATurnedArtifactLiesAcrossItsTilesFromTheFirst) {
    auto& board = Open<LevelController>("UI/DiggingEvent/Parts/Level");
    board.Init(Board({{"AS1R", "AS1R", "AS1R"}, {"F", "AC1", "F"}}), Config, 100);
    const auto& sword = board.GetArtifactControllerOnPosition(0, 0)->RectTransform();
    EXPECT_EQ(sword.Size(), Vector2(100, 300));
    // The size above stays that of the upright sword, so the turn does not swap width and height.
    // The origin of the turned sword lies at the far end of its three tiles, x = 3 * 100.
    EXPECT_EQ(sword.LocalPosition(), Vector3(300, -100, 0));
    const auto& coin = board.GetArtifactControllerOnPosition(1, 1)->RectTransform();
    // The coin stands in column 1 and yet has x = 0, so positions are counted from the artifact's
    // own first tile and not from the corner of the board.
    EXPECT_EQ(coin.LocalPosition(), Vector3(0, -100, 0));
    // An artifact is registered under its first tile alone: the sword covers (0, 1) but is not
    // found there.
    EXPECT_THROW(board.GetArtifactControllerOnPosition(0, 1), Engine::OutOfRangeError);
}

TEST_F(DiggingScreen, ClearingABoardBreaksWhatIsLeftByPatternAndSaysWhenItIsDone) {
    // The delay is the distance from the corner over 6: the root of 6 * 6 + 8 * 8 is 10.
    EXPECT_NEAR(LevelController::TopLeftCornerDelay(6, 8), 10.0f / 6, 1e-5f);
    EXPECT_NEAR(LevelController::MiddleCenterDelay(3, 4, 7, 9), 0, 1e-5f);
    EXPECT_NEAR(LevelController::DiagonalDelay(6, 8, 7, 9), 0, 1e-5f);
    // A quarter of the distance to the diagonal that runs from (0, 0) to (6, 8). From (6, 0) that
    // distance is 6 * 8 / 10 = 4.8, so the delay is 1.2; the corner (6, 8) lies on the line and
    // has 0.
    EXPECT_NEAR(LevelController::DiagonalDelay(6, 0, 7, 9), 0.25f * 4.8f, 1e-4f);

    auto& board = Open<LevelController>("UI/DiggingEvent/Parts/Level");
    auto level = Board({{"F", "F"}, {"F", "F"}});
    board.Init(level, Config, 100);
    int done = 0;
    // The handler stays subscribed, so done also counts the second clearing below.
    board.OnAllTilesDestroyed.Add(nullptr, [&] { ++done; });
    board.DestroyAllTile(0);
    // The data is broken at once, before any time has run; the event follows later.
    EXPECT_TRUE(std::ranges::all_of(level->Tiles, &Tile::IsBroken));
    RunFor(1.9f);
    EXPECT_EQ(done, 0) << "the longest wait is at least 1.5 s, and the end comes half a second after it";
    RunFor(0.2f);
    EXPECT_EQ(done, 1);
    // With nothing left to break the end comes after two seconds.
    board.DestroyAllTile(0);
    RunFor(1.9f);
    EXPECT_EQ(done, 1);
    RunFor(0.2f);
    EXPECT_EQ(done, 2);
}

TEST_F(DiggingScreen, AChestCarriesALockPerArtifactAndOpensWhenClaimed) {
    std::vector<std::shared_ptr<Artifact>> found;
    for (int i = 0; i < 5; ++i)
        found.push_back(std::make_shared<Artifact>(Artifact{.Id = "AC" + std::to_string(i), .Type = "C"}));
    const GlobalDiggingEventConfig global;
    const ChestData chest(found, Gold(0, 10), nullptr, false, 0, global);
    // The left chain takes the first four locks and the right chain the rest; GetLocks joins them
    // in the order of the artifacts.
    EXPECT_EQ(chest.LeftChain.Locks.size(), 4u);
    EXPECT_EQ(chest.RightChain.Locks.size(), 1u);
    const auto locks = chest.GetLocks();
    ASSERT_EQ(locks.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(locks[i].Id, found[i]->Id);

    auto& view = Open<ChestController>("UI/DiggingEvent/Parts/Chest");
    // Marked after the chest data was built. SetLockImagesFromArtifacts is handed the artifacts
    // themselves, so it sees the change and hides this lock.
    found[1]->Claimed = true;
    view.Init(chest, locks, Config);
    view.SetLockImagesFromArtifacts(found);
    EXPECT_TRUE(view.ChestLidImage->Owner().IsActiveSelf());
    EXPECT_FALSE(view.ChestLidOpenImage->Owner().IsActiveSelf());
    EXPECT_FALSE(view.GetArtifactLockController(*found[1])->Owner().IsActiveSelf()) << "its artifact is found";
    EXPECT_TRUE(view.GetArtifactLockController(*found[2])->Owner().IsActiveSelf());
    const Artifact stranger{.Id = "AK9", .Type = "K"};
    EXPECT_EQ(view.GetArtifactLockController(stranger), nullptr);
    // A lock breaks once, however often the flight that reaches it ends.
    auto& lock = *view.GetArtifactLockController(*found[2]);
    // The first call takes the break handler off the event, so a second call has no break to play.
    lock.InvokeOnArtifactClaimTimelineComplete(nullptr);
    EXPECT_FALSE(lock.OnArtifactClaimTimelineComplete.Contains(&lock, &LockController::PlayTimelineBreakLock));
    // Claiming it springs the lid and lets the chains fall.
    int claimedTimes = 0;
    view.OnChestClaimingAnimationTimelineComplete.Add(nullptr, [&] { ++claimedTimes; });
    view.PlayChestClaimingTimelineDelay(0.2f);
    RunFor(1.2f);
    EXPECT_EQ(claimedTimes, 1);
    EXPECT_TRUE(view.ChestLidOpenImage->Owner().IsActiveSelf());
    EXPECT_FALSE(view.ChestLidImage->Owner().IsActiveSelf());
    EXPECT_FALSE(view.LeftChain->Owner().IsActiveSelf());
    EXPECT_FALSE(view.RightChain->Owner().IsActiveSelf());

    // A chest that is already claimed shows its open lid and no chains straight after Init, with
    // no animation played.
    const ChestData claimed(found, Gold(0, 10), nullptr, true, 0, global);
    auto& open = Open<ChestController>("UI/DiggingEvent/Parts/Chest");
    open.Init(claimed, claimed.GetLocks(), Config);
    EXPECT_TRUE(open.ChestLidOpenImage->Owner().IsActiveSelf());
    EXPECT_FALSE(open.ChestLidImage->Owner().IsActiveSelf());
    EXPECT_FALSE(open.LeftChain->Owner().IsActiveSelf());
    EXPECT_FALSE(open.RightChain->Owner().IsActiveSelf());

    // A chest template has anchors for seven locks.
    std::vector<std::shared_ptr<Artifact>> many = found;
    for (int i = 5; i < 8; ++i)
        many.push_back(std::make_shared<Artifact>(Artifact{.Id = "AC" + std::to_string(i), .Type = "C"}));
    const ChestData crowded(many, Gold(0, 10), nullptr, false, 0, global);
    auto& full = Open<ChestController>("UI/DiggingEvent/Parts/Chest");
    EXPECT_THROW(full.Init(crowded, crowded.GetLocks(), Config), Engine::OutOfRangeError);
}

// These functions need no screen, so there is no fixture. Tiles are given as offsets from the
// bomb, negative to one side and positive to the other.
TEST(DiggingBombs, ALineBreaksFromBothEndsInPairsTheFarthestFirst) {
    // A bomb in the middle of a row of seven: three tiles on each side, nearest first.
    const std::vector<std::vector<int>> sides = {{-1, -2, -3}, {1, 2, 3}};
    auto braided = DiggingEventState::BraidArrays(sides);
    EXPECT_EQ(braided, (std::vector<int>{-1, 1, -2, 2, -3, 3}));
    // The braid put equal distances next to each other. Reversing it brings the farthest pair to
    // the front and keeps the pairs together, which the delays below rely on.
    std::ranges::reverse(braided);
    EXPECT_EQ(braided, (std::vector<int>{3, -3, 2, -2, 1, -1}));
    // Two tiles share each delay: the index is halved without its remainder, so index 3 waits 1 *
    // 0.12 s and index 5 waits 2 * 0.12 s.
    const float delays[] = {0, 0, 0.12f, 0.12f, 0.24f, 0.24f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(DiggingEventState::BombTileDelay(i, 0.12f), delays[i]) << i;
    // An edge bomb has one side only; the default value stands for nothing and is passed over.
    EXPECT_EQ(DiggingEventState::BraidArrays(std::vector<std::vector<int>>{{}, {4, 0, 5}}), (std::vector<int>{4, 5}));
}

} // namespace
} // namespace Korvalen::Brisklane
