/*
 * Drives a MultiplayerManager through its public calls and fields and checks what it shows, draws,
 * records and sends. The fixture wires it to a tutorial manager, a hand-filled opponent pool and
 * the test's persistence and configuration. Where configuration matters, a test calls Init first,
 * then delivers a JSON document and reads the outcome. GoogleTest builds a new fixture for each
 * test, so changed pools and flags do not carry over.
 */
#include "modes/race/MultiplayerManager.h"

#include "foundation/localization/L10n.h"
#include "foundation/localization/LocalizationLoader.h"
#include "foundation/util/io/CryptoUtils.h"
#include "meta/collection/YardManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskUser.h"
#include "runner/kinematics/MoveActions.h"
#include "support/BackendTest.h"

namespace Korvalen::Brisklane {
namespace {

/// A player past the opening tutorials, with a manager that has seen no configuration yet.
class MultiplayerManagerTest : public BackendTest {
protected:
    MultiplayerManagerTest() {
        const Engine::Task<> texts = L10n::InitAsync(std::make_shared<ResourcesLocalizationLoader>(), "en");
        EXPECT_TRUE(RunUntil([&] { return texts.IsDone(); }));
        Tutorials.PersistenceManager = &Persistence();
        for (const auto step : {TutorialSecondaryStage::RunTutorial, TutorialSecondaryStage::GameOverBuilderTutorial,
                                TutorialSecondaryStage::TutorialVaultPickedUp, TutorialSecondaryStage::VaultTutorial,
                                TutorialSecondaryStage::CharacterTutorial})
            Tutorials.SetTutorialDone(step);
        Manager.TutorialManager = &Tutorials;
        Manager.PersistenceManager = &Persistence();
        Manager.BackendConfigurationManager = &Configuration();
        Manager.Pool = &Pool;
        // The first entry is the one that a draw must pass over, which leaves Ana and Ben for the
        // two opponents.
        Pool.Players = {{"Nobody", ""}, {"Ana", "PT"}, {"Ben", "GB"}};
    }

    // Sets the total relative to the count stored at the vault's completion, so the difference is
    // `runs` whatever the stored count is.
    void RunsSinceVault(int runs) {
        const auto user = Persistence().UserEntity();
        user->NumberOfAllRuns = user->NumberOfRunsWhenVaultCompleted + runs;
    }

    // The manager holds pointers to the two members above it. Declared last, it is destroyed
    // first, while both still exist.
    TutorialManager Tutorials;
    PlayersPool Pool;
    MultiplayerManager Manager;
};

TEST_F(MultiplayerManagerTest, TheRaceButtonOpensAfterTheConfiguredRunsAndOnlyWhileRacesAreOn) {
    Manager.Init();
    Deliver(R"({"ext": {"gE": {"rME": true, "nORUM": 3}, "uGRs": true}})");
    ASSERT_TRUE(Manager.IsMultiplayerEnabled);
    EXPECT_TRUE(Manager.CanRecord);

    // With nORUM at 3, two runs leave 3 - 2 = 1 to go; the third opens the button.
    RunsSinceVault(2);
    EXPECT_EQ(Manager.StatusOfMultiplayerButton(), MultiplayerButtonStatus::Disabled);
    EXPECT_EQ(Manager.NumberOfRunsLeftToShowMultiplayer(), 1);
    RunsSinceVault(3);
    EXPECT_EQ(Manager.StatusOfMultiplayerButton(), MultiplayerButtonStatus::Enabled);
    EXPECT_EQ(Manager.GetTutorialState(), MultiplayerTutorialState::MultiplayerUnlocked);

    // The run count still stands at 3, so having met it does not keep the button on screen.
    Deliver(R"({"ext": {"gE": {"rME": false, "nORUM": 3}}})");
    EXPECT_EQ(Manager.StatusOfMultiplayerButton(), MultiplayerButtonStatus::Hidden);
    EXPECT_FALSE(Manager.CanRecord);
}

// An opponent comes to the screens with his name as the rule reads it, whatever the pool holds.
TEST_F(MultiplayerManagerTest, AnOpponentsNameIsReadByTheOneRule) {
    // With one entry after the first, the draw is certain. The name is wrapped in a right-to-left
    // override and a zero-width space, both invisible, and both must go.
    Pool.Players = {{"Nobody", ""}, {"\u202Eevil Bob\u200B", "GB"}};
    Manager.LoadRandomBotPlayers();
    EXPECT_EQ(Manager.GetRandomLoadedPlayer(0)->Name, "evil Bob");
    EXPECT_EQ(Manager.GetRandomLoadedPlayer(0)->CountryCode, "GB");
    // U+3164 is a letter that draws as blank; a name of nothing else counts as no name, not as an
    // empty one.
    Pool.Players = {{"Nobody", ""}, {"\u3164\u3164", "GB"}};
    Manager.LoadRandomBotPlayers();
    EXPECT_EQ(Manager.GetRandomLoadedPlayer(1)->Name, std::nullopt);
}

TEST_F(MultiplayerManagerTest, TheTutorialOnlyGoesForwardAndItsEndMarksBothSteps) {
    Manager.Init();
    Manager.SetTutorialState(MultiplayerTutorialState::RaceButton);
    // A step backwards throws, and a step short of Completed has marked nothing as done.
    EXPECT_THROW(Manager.SetTutorialState(MultiplayerTutorialState::MultiplayerYardButton), Engine::ArgumentError);
    EXPECT_FALSE(Tutorials.IsMultiplayerUnlockedTutorialDone());

    Manager.SetTutorialState(MultiplayerTutorialState::Completed);
    EXPECT_TRUE(Tutorials.IsMultiplayerUnlockedTutorialDone());
    EXPECT_TRUE(Tutorials.IsMultiplayerRunTutorialDone());
    EXPECT_EQ(Manager.GetTutorialState(), MultiplayerTutorialState::Completed);
}

TEST_F(MultiplayerManagerTest, OpponentsNeverComeFromThePoolsFirstEntryAndRenamingLeavesThePoolAlone) {
    // The draw is random, so it is repeated: were three entries equally likely, a hundred picks
    // would almost surely hit the first.
    for (int draw = 0; draw < 50; ++draw) {
        Manager.LoadRandomBotPlayers();
        for (const int bot : {0, 1}) EXPECT_NE(Manager.GetRandomLoadedPlayer(bot)->Name, "Nobody");
    }
    // The opponents are numbered 0 and 1; an index past them gives null.
    EXPECT_EQ(Manager.GetRandomLoadedPlayer(2), nullptr);
    EXPECT_EQ(Pool.Players[1].Name, "Ana");
    EXPECT_TRUE(MultiplayerManager::GetRandomName().starts_with("Player"));
}

TEST_F(MultiplayerManagerTest, TheMovesTextIsTheJsonTreesTextAndTheBodyCarriesItInBase64) {
    EXPECT_EQ(MultiplayerManager::MovesText({}), "[  ]");
    const std::vector<RecordedMoveData> moves{{.Time = 1.5f, .Move = 4, .StartLane = 1, .Speed = 12.25f, .ZPos = 30}};
    const std::string text = MultiplayerManager::MovesText(moves);
    EXPECT_EQ(text, R"([ {"t":"1.5", "m":"4", "sl":"1", "sp":"12.25", "zp":"30"} ])");

    // 61.2345 times 1000 is 61234.5, expected as 61234 and not rounded up to 61235.
    const JSONNode body = MultiplayerManager::PrepareBody(*Nickname::Read("Zed"), 2, moves, 61.2345f);
    EXPECT_EQ(body["n"].Value(), "Zed");
    EXPECT_EQ(body["tId"].Value(), "2");
    EXPECT_EQ(body["tT"].Value(), "61234");
    EXPECT_EQ(body["r"].Value(), Enterprise::CryptoUtils::Base64(text));
    // The check above compares the encoder with itself, so this fixed pair pins its output.
    EXPECT_EQ(Enterprise::CryptoUtils::Base64("[  ]"), "WyAgXQ==");
}

TEST_F(MultiplayerManagerTest, OnlyARecordedRaceKeepsMoves) {
    Manager.Init();
    // Races are on but uGRs is off, so the run is a race whose moves must not be kept.
    Deliver(R"({"ext": {"gE": {"rME": true}, "uGRs": false}})");
    Manager.IsMultiplayer = true;
    Manager.StartRun(1);
    Manager.SaveMove(MoveActions::Left, 1, 12, 4);
    EXPECT_TRUE(Manager.MovesRecording->RecordedMoves.empty());

    // The debug flag turns recording on though the configuration still says no.
    Manager.CanRecordDebug = true;
    Manager.StartRun(1);
    Manager.SaveMove(MoveActions::Jump, 1, 12, 4);
    // Exactly one move: the Left of the unrecorded run has not slipped in.
    ASSERT_EQ(Manager.MovesRecording->RecordedMoves.size(), 1u);
    EXPECT_EQ(Manager.MovesRecording->RecordedMoves[0].Move, static_cast<int>(MoveActions::Jump));
    EXPECT_EQ(Manager.CurrentStage, 1);
}

} // namespace
} // namespace Korvalen::Brisklane
