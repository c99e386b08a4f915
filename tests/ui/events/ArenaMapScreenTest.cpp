/*
 * Plays a tournament map through its gathering, helicopter drop and stage resolution, and checks
 * the figures shown, the counter's text and how often each step reports its end. The fixture
 * counts two events, one for a finished stage step and one for a finished drop, and the tests
 * compare those counts after letting time pass. Play also calls the map's own update, which the
 * gathering and the pause tests need; the drops and resolutions run on RunFor. Cases that share a
 * map start from Init.
 */
#include "engine/canvas/text/Text.h"
#include "engine/core/math/Random.h"
#include "engine/input/Screen.h"
#include "ui/events/arena/ObstacleArenaPlayersCounter.h"
#include "ui/events/arena/ObstacleArenaTournamentProgressionUiController.h"
#include "ui/toolkit/ToolkitFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Korvalen::Brisklane {

namespace {

using Stage = ObstacleArenaStage;
using NpcData = ObstacleArenaTournamentProgressionNpcData;

/// The shipped tournament map, driven as its state drives it, with its own figures and their timelines.
class ArenaMapScreen : public ToolkitFixture {
protected:
    ArenaMapScreen() {
        Engine::Screen::SetSize(540, 960);
        LoadLanguage("en");
        DestroyNow(Root);
        Root = Spawn("/Screen: {from: UI/Kit/Screen, /Canvas/Content/Map: "
                     "TemplatedScenes/DP_ObstacleArenaTournamentProgression}");
        Frames();
        Map = &Part<ObstacleArenaTournamentProgressionUiController>("Screen/Canvas/Content/Map");
        Map->Owner().SetActive(true);
        Map->Init();
        // These listeners are added once, yet tests that call Init again still expect exactly one
        // event for each step, so Init has to keep them and the counts have to be set back by
        // hand.
        Map->StageAnimationFinished.Add(Map, std::function<void()>([this] { ++StageEnds; }));
        Map->ChopperDropOffFinished.Add(Map, std::function<void()>([this] { ++DropEnds; }));
    }

    /// Frames of 1/60 s, with the map's own update, which its state calls each frame.
    void Play(float seconds) const {
        // Rounding keeps a product such as 0.35 * 60 from losing a frame when the float lands just
        // under a whole number.
        for (int frame = 0; frame < Math::RoundToInt(seconds * 60); ++frame) {
            Frames();
            Map->OnUpdate();
        }
    }

    // The first number cycles through 0 to 3, and x grows by 0.05 from 0.1, so nine records end at
    // 0.5, all at the same height.
    static std::vector<NpcData> Records(int count) {
        std::vector<NpcData> records;
        for (int i = 0; i < count; ++i) records.push_back({i % 4, {0.1f + 0.05f * i, 0.5f}});
        return records;
    }

    std::string Counter() const { return Map->PlayersCounter->CountText->Content(); }
    // The player's figure is not in this pool: a full field of 16 shows 15.
    int Shown() const {
        return static_cast<int>(std::ranges::count_if(
            Map->CharactersPool, [](const auto& figure) { return figure->Owner().IsActiveInHierarchy(); }));
    }

    ObstacleArenaTournamentProgressionUiController* Map = nullptr;
    int StageEnds = 0;
    int DropEnds = 0;
};

TEST_F(ArenaMapScreen, TheGatheringCountsTheFieldUpThenTheHelicopterDropsItOnce) {
    struct Case {
        int Target;
        int MinStep, MaxStep;
        int FiguresAfterFirstReveal;
    };
    // A reveal brings one figure more than its step: 0 gives one and 2 gives three. The last
    // reveal takes what remains, so a field of 6 has five rivals and shows three, then two. A
    // target of 1 has no rival to reveal.
    for (const Case c : {Case{1, 0, 0, 0}, Case{16, 0, 0, 1}, Case{16, 2, 2, 3}, Case{6, 2, 2, 3}}) {
        Map->Init();
        StageEnds = DropEnds = 0;
        Map->MinNpcCountPerReveal = c.MinStep;
        Map->MaxNpcCountPerReveal = c.MaxStep;
        // Equal bounds leave nothing to chance: the first reveal falls at 0.25 s, between the
        // checks at 0.2 s and 0.3 s, and before a second one at 0.5 s.
        Map->MinNpcRevealTime = Map->MaxNpcRevealTime = 0.25f;
        Map->SetPlayerCharacterToArea(Stage::Stage1, false);
        Map->SetPlayersCount(1, c.Target);
        Map->HideNonPlayerCharacters();
        Map->StartIntro(c.Target);
        Play(0.2f);
        EXPECT_EQ(Shown(), 0) << c.Target;
        Play(0.1f);
        EXPECT_EQ(Shown(), c.FiguresAfterFirstReveal) << c.Target;
        // The slowest case reveals 15 rivals singly, which takes 15 * 0.25 = 3.75 s of the 4.3 s
        // played by now.
        Play(4);
        EXPECT_EQ(Shown(), c.Target - 1) << c.Target;
        EXPECT_EQ(Counter(), fmt::format("{}/{}", c.Target, c.Target));
        EXPECT_EQ(StageEnds, 1) << c.Target;
        // The map's timeline then takes the whole field up and drops it on the first island, and stops there.
        Play(9);
        EXPECT_EQ(DropEnds, 1) << c.Target;
        // Unlike the pool, the platform's list includes the player, hence the whole target.
        EXPECT_EQ(std::ssize(Map->PlatformCharacters()), c.Target) << c.Target;
        EXPECT_EQ(StageEnds, 1) << c.Target;
    }
}

TEST_F(ArenaMapScreen, APausedMapStandsStillAndGoesOnFromWhereItWas) {
    Map->MinNpcRevealTime = Map->MaxNpcRevealTime = 0.5f;
    Map->MinNpcCountPerReveal = Map->MaxNpcCountPerReveal = 0;
    Map->StartIntro(16);
    Play(0.3f);
    Map->SetProgressionPaused(true);
    Play(2);
    EXPECT_EQ(Shown(), 0);
    Map->SetProgressionPaused(false);
    // 0.3 s before the pause and 0.25 s after it make 0.55 s, just past the reveal at 0.5 s. A
    // timer that started over would still show nobody.
    Play(0.25f);
    EXPECT_EQ(Shown(), 1);

    Map->Init();
    Map->StartPlaceholderPhaseDelay(1);
    Play(0.6f);
    Map->SetProgressionPaused(true);
    Play(3);
    EXPECT_EQ(StageEnds, 0);
    Map->SetProgressionPaused(false);
    // Likewise 0.6 s and 0.5 s pass the delay of 1 s. The intro above was far from its end, so the
    // only stage end counted is this one.
    Play(0.5f);
    EXPECT_EQ(StageEnds, 1);
}

TEST_F(ArenaMapScreen, TheHelicopterDropsWhoBoardedAndReportsTheLandingOnce) {
    // An empty helicopter is a step of the map's own, and nobody lands.
    Map->DropPlayersFromChopperToPlatform();
    // The end is reported within the call itself, before another frame runs.
    EXPECT_EQ(StageEnds, 1);
    RunFor(3);
    EXPECT_EQ(DropEnds, 0);

    // The player alone lands in the middle of the next platform.
    Map->SetPlayerCharacterToChopper();
    Map->PrepareDropOffStage(Stage::Stage2, nullptr);
    Map->DropPlayersFromChopperToPlatform();
    RunFor(3);
    EXPECT_EQ(DropEnds, 1);
    ASSERT_EQ(Map->PlatformCharacters().size(), 1u);
    // The area's centre is local to it, so it is transformed before being compared with the
    // figure's position.
    const Vector3 centre = Map->PlatformTwoArea->TransformPoint(Vector3(Map->PlatformTwoArea->LocalRect().Center(), 0));
    EXPECT_NEAR(Map->PlayerCharacter->GetTransform().Position().x, centre.x, 1);

    // A drop started again halfway: the first one's landings count for nothing, and the second lands once.
    Map->SetCompletedStageCharactersToChopper(Records(6));
    Map->SetPlayerCharacterToChopper();
    Map->DropPlayersFromChopperToPlatform();
    RunFor(0.25f);
    Map->DropPlayersFromChopperToPlatform();
    RunFor(5);
    EXPECT_EQ(DropEnds, 2);
    // Six records and the player; the player who landed in the drop before is not counted twice.
    EXPECT_EQ(Map->PlatformCharacters().size(), 7u);
    EXPECT_TRUE(Map->ChopperCharacters().empty());
}

TEST_F(ArenaMapScreen, AStagesResolutionBoardsThePlayerAndTheQualifiedOnly) {
    struct Case {
        int Figures, Qualified, Boarded;
    };
    // Those who board are the qualified, capped by the figures present, and the player: 3 + 1, 0 +
    // 1, then 3 + 1 although 8 qualified. With no figures the test places no player either, so
    // nobody boards, yet the stage still ends once.
    for (const Case c : {Case{9, 3, 4}, Case{9, 0, 1}, Case{3, 8, 4}, Case{0, 0, 0}}) {
        Map->Init();
        StageEnds = 0;
        Map->SetPlayersCount(16, 16);
        if (c.Figures > 0) Map->SetPlayerCharacterToCompletedStage(Stage::Stage2);
        Map->SetNonPlayerCharactersToCompletedStage(Stage::Stage2, Records(c.Figures));
        Map->PrepareCompletedStageResolution(c.Qualified, c.Qualified + 1);
        Map->ResolveCompletedStageCharacters();
        RunFor(5);
        EXPECT_EQ(StageEnds, 1) << c.Figures << " " << c.Qualified;
        EXPECT_EQ(std::ssize(Map->ChopperCharacters()), c.Boarded) << c.Figures << " " << c.Qualified;
        EXPECT_TRUE(Map->PlatformCharacters().empty());
        // The counter follows the number given to the resolution and not the figures on the map:
        // with 3 figures and 8 qualified it reads 9/16 while four board.
        EXPECT_EQ(Counter(), fmt::format("{}/16", c.Qualified + 1));
    }
}

TEST_F(ArenaMapScreen, TheCounterPutsTheCountFirstInArabicToo) {
    for (const char* language : {"ar", "en"}) {
        LoadLanguage(language);
        Map->PlayersCounter->SetCount(6, 16);
        EXPECT_EQ(Counter(), "6/16") << language;
    }
}

TEST_F(ArenaMapScreen, AResolutionStoppedByACrashEndsNothing) {
    Map->SetPlayerCharacterToCompletedStage(Stage::Stage2);
    Map->SetNonPlayerCharactersToCompletedStage(Stage::Stage2, Records(9));
    Map->PrepareCompletedStageResolution(3, 4);
    Map->ResolveCompletedStageCharacters();
    // The crash has to come while the resolution is still running; the 5 s after it are as long as
    // the test above gives a resolution to end.
    RunFor(0.35f);
    Map->ShowCrashedUi(true);
    RunFor(5);
    EXPECT_EQ(StageEnds, 0);
}

TEST_F(ArenaMapScreen, RivalsScatterAroundThePlayerWithinTheirArea) {
    const Rect area = Map->Stage1CharactersArea->LocalRect();
    ObstacleArenaFigureScatter scatter{
        .Padding = 10, .PlayerExclusionRadius = 40, .MinCharacterDistance = 30, .MaxAttemptsPerCharacter = 20};
    // A fixed seed makes the scattered points the same on every run.
    Engine::Random::Seed(7);
    const std::vector<Vector2> points = scatter.NormalizedPositions(area, 15);
    ASSERT_EQ(points.size(), 15u);
    for (const Vector2& point : points) {
        // The points are shares of the area, so they are turned back into its local units before
        // the radius of 40 and the padding of 10 can be measured.
        const Vector2 local = ObstacleArenaFigureScatter::NormalizedToLocal(area, point);
        EXPECT_GE(glm::distance(local, area.Center()), 40);
        EXPECT_GE(local.x, area.Min().x + 10);
        EXPECT_LE(local.x, area.Max().x - 10);
    }
    // With no tries every rival stands in the middle, and an area of no width puts them all at its left edge.
    scatter.MaxAttemptsPerCharacter = 0;
    // This fallback point lies inside the player's exclusion radius, so that distance holds only
    // for rivals placed by a try.
    for (const Vector2& point : scatter.NormalizedPositions(area, 3)) EXPECT_EQ(point, Vector2(0.5f, 0.5f));
    // The width of 0 would make x a division of 0 by 0, so it is given as 0; y is 5 of 10, or 0.5.
    EXPECT_EQ(ObstacleArenaFigureScatter::LocalToNormalized(Rect{5, 0, 0, 10}, {5, 5}), Vector2(0, 0.5f));
}

} // namespace
} // namespace Korvalen::Brisklane
