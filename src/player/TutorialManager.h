/*
 * Keeps the player's tutorial progress as one 64-bit word with a bit for each step, and answers
 * questions about it. The named getters pass their step to IsTutorialDone, and the inline skips of
 * the developer menu pass theirs to Skip, so a step is named once and its bit is handled in one
 * place. Missions, save-me offers, vaults and yards are reached through the small interfaces of
 * the two included tutorial headers, which keeps the tutorials independent of those managers' own
 * headers.
 */
#pragma once

#include "engine/core/Dep.h"
#include "player/TutorialMissions.h"
#include "player/TutorialSources.h"

#include <cstdint>
#include <initializer_list>

namespace Korvalen::Brisklane {

// Forward declarations are enough here, as a method may be declared to return a VaultItem by value
// while that type is still incomplete. Code that calls GetRiggedVaultItem or
// GetRiggedVaultItemInSequence needs the full definition.
class BrskPersistenceManager;
struct VaultItem;

/// A step of the first-time experience, or a one-time hint. The value is its bit in the saved word: only ever append.
enum class TutorialSecondaryStage {
    // Counting starts at 0, so this step is worth 1 in the word and GameOverBuilderTutorial is
    // worth 2; a player who has done just these two has the word 3. Inserting or removing an
    // enumerator would shift those after it, and words already saved would then stand for other
    // steps.
    RunTutorial,
    GameOverBuilderTutorial,
    CharacterTutorial,
    TutorialVaultPickedUp,
    VaultTutorial,
    YardTutorial,
    LeaderboardTutorial,
    // No named getter covers this step, so a caller asks IsTutorialDone with the enumerator
    // itself.
    CanShowPromo,
    PremiumVaultUnlocked,
    FreeVaultUnlocked,
    HeadStart,
    MissionAutoOpen,
    MissionTutorial,
    PredefinedMissionsDone,
    RaccoonChaseTutorial,
    QuestTutorial,
    QuestButton,
    MultiplayerUnlockedTutorial,
    MultiplayerRunTutorial,
    DailyContestRunTutorial,
    BossFightTutorial,
    CharacterSelectionTutorial,
    FirstGoTutorial,
    SecondGoTutorial,
    ThirdGoTutorial,
    CharacterExitTutorial,
    FTUEMissionsShown,
    CascadeOfferTutorial,
    SaveMeTutorial,
    ScoreProgressionIntroTutorial,
    ScoreProgressionTutorial,
    DiggingEventTutorial,
    // Has the value 32, the first that lies beyond a 32-bit word. A mask for this step or a later
    // one has to be shifted from a 64-bit 1, because shifting a 32-bit int by 32 or more is
    // undefined.
    FloorIsLavaTutorial,
    StartWorldSelectionTutorial,
    ExtractionPointTutorial,
    ExtractionRulesDialogTutorial,
    ExtractionJackpotTutorial,
    ObstacleArenaYardButtonTutorial,
    // Has the value 38. Values up to 62 stay clear of the sign bit of the signed word, which
    // leaves room for 24 more steps.
    ObstacleArenaGoTutorial,
};

/// Remembers which tutorial steps the player has done, and decides which hints may show. Every change is saved at once.
class TutorialManager {
public:
    using TutorialSecondaryStage = Brisklane::TutorialSecondaryStage;
    using Stage = TutorialSecondaryStage;

    Dep<BrskPersistenceManager> PersistenceManager;
    // This and the next three are interfaces with protected destructors, so the manager behind one
    // cannot be deleted through it.
    Dep<TutorialMissions> MissionManager;
    Dep<TutorialSaveMe> SaveMeManager;
    Dep<TutorialVaults> VaultManager;
    Dep<TutorialYards> YardManager;

    /// Engine seconds at which the home screen was last entered; -1 before the first time.
    float LastHomeEnterTime = -1;

    void Init();
    /// Adds the steps of the current record to those already done.
    void Restore(bool saveToPrefs);
    void ResetAllTutorials();

    int64_t TutorialState() const { return _tutorialState; }
    bool IsTutorialDone(Stage step) const;
    void SetTutorialDone(Stage step);
    void UnsetTutorialDone(Stage step);
    /// A player who pays for a character or a yard is spared the opening tutorials.
    void SetTutorialsToDoneOnPurchase();

    bool IsRunTutorialDone() const { return IsTutorialDone(Stage::RunTutorial); }
    bool IsBuilderTutorialDone() const { return IsTutorialDone(Stage::GameOverBuilderTutorial); }
    bool IsCharacterTutorialDone() const { return IsTutorialDone(Stage::CharacterTutorial); }
    // The pickup and the vault tutorial have separate bits, so a player who has the vault but has
    // not finished its tutorial can be told from one who has done both.
    bool IsTutorialVaultPickedUp() const { return IsTutorialDone(Stage::TutorialVaultPickedUp); }
    bool IsVaultTutorialDone() const { return IsTutorialDone(Stage::VaultTutorial); }
    bool IsYardTutorialDone() const { return IsTutorialDone(Stage::YardTutorial); }
    bool IsLeaderboardTutorialDone() const { return IsTutorialDone(Stage::LeaderboardTutorial); }
    bool HasPremiumVaultBeenUnlocked() const { return IsTutorialDone(Stage::PremiumVaultUnlocked); }
    bool HasFreeVaultBeenUnlocked() const { return IsTutorialDone(Stage::FreeVaultUnlocked); }
    bool IsHeadStartEnabled() const { return IsTutorialDone(Stage::HeadStart); }
    bool IsMissionAutoOpenDone() const { return IsTutorialDone(Stage::MissionAutoOpen); }
    bool IsMissionTutorialDone() const { return IsTutorialDone(Stage::MissionTutorial); }
    bool IsRaccoonChaseTutorialDone() const { return IsTutorialDone(Stage::RaccoonChaseTutorial); }
    bool IsMultiplayerUnlockedTutorialDone() const { return IsTutorialDone(Stage::MultiplayerUnlockedTutorial); }
    bool IsMultiplayerRunTutorialDone() const { return IsTutorialDone(Stage::MultiplayerRunTutorial); }
    bool IsBossFightTutorialDone() const { return IsTutorialDone(Stage::BossFightTutorial); }
    bool IsCharacterSelectionTutorialDone() const { return IsTutorialDone(Stage::CharacterSelectionTutorial); }
    // The three go steps are separate bits, not a counter, so a set third bit does not by itself
    // tell that the first two are set.
    bool IsFirstGoTutorialDone() const { return IsTutorialDone(Stage::FirstGoTutorial); }
    bool IsSecondGoTutorialDone() const { return IsTutorialDone(Stage::SecondGoTutorial); }
    bool IsThirdGoTutorialDone() const { return IsTutorialDone(Stage::ThirdGoTutorial); }
    bool IsCharacterExitTutorialDone() const { return IsTutorialDone(Stage::CharacterExitTutorial); }
    bool FTUEMissionsShown() const { return IsTutorialDone(Stage::FTUEMissionsShown); }
    bool IsCascadeOfferTutorialDone() const { return IsTutorialDone(Stage::CascadeOfferTutorial); }
    bool IsSaveMeTutorialDone() const { return IsTutorialDone(Stage::SaveMeTutorial); }
    bool IsDiggingEventTutorialDone() const { return IsTutorialDone(Stage::DiggingEventTutorial); }
    bool IsFloorIsLavaTutorialDone() const { return IsTutorialDone(Stage::FloorIsLavaTutorial); }
    bool IsExtractionPointTutorialDone() const { return IsTutorialDone(Stage::ExtractionPointTutorial); }
    bool IsExtractionRulesDialogTutorialDone() const { return IsTutorialDone(Stage::ExtractionRulesDialogTutorial); }
    bool IsExtractionJackpotTutorialDone() const { return IsTutorialDone(Stage::ExtractionJackpotTutorial); }
    bool IsObstacleArenaYardButtonTutorialDone() const {
        return IsTutorialDone(Stage::ObstacleArenaYardButtonTutorial);
    }
    bool IsObstacleArenaGoTutorialDone() const { return IsTutorialDone(Stage::ObstacleArenaGoTutorial); }

    // Needs both bits: the word 1, with the run done but not the builder step, gives false, and 3
    // gives true.
    bool IsMainTutorialDone() const { return IsRunTutorialDone() && IsBuilderTutorialDone(); }
    bool AreInitialTutorialsDone() const;
    int NumberOfRunsSinceVaultTutorialCompleted() const;
    bool CanShowLeaderboardTutorial() const;
    /// Once the player knows home and has run the races' tutorial, after the first few runs of all.
    bool IsLeaderboardTutorialDue(int numberOfAllRuns) const;
    bool CanShowMissionButton() const;
    bool CanShowFirstGoTutorial() const;
    bool CanShowSecondGoTutorial() const;
    bool CanShowThirdGoTutorial() const;
    bool CanShowGoTutorial() const;
    // The token, digging and roulette intros share one condition, so a change to CanShowEventIntro
    // changes when all three may show.
    bool CanShowTokenIntro() const { return CanShowEventIntro(); }
    bool CanShowDiggingIntro() const { return CanShowEventIntro(); }
    bool CanShowRouletteIntro() const { return CanShowEventIntro(); }

    /// The fixed contents of the player's first two vaults, three items each; further items repeat them.
    VaultItem GetRiggedVaultItem(int itemIndex) const;
    VaultItem GetRiggedVaultItemInSequence(bool sequenceStart);

    // For the developer menu.
    void SkipTutorial();
    void AddOneRun();
    void SkipRunTutorial() { Skip({Stage::RunTutorial}); }
    void SkipBuildTutorial() { Skip({Stage::GameOverBuilderTutorial}); }
    void SkipCharacterSelectionTutorial() { Skip({Stage::CharacterTutorial}); }
    // Sets both vault steps, worth 8 and 16, so that neither the pickup nor the tutorial stays
    // open after the skip.
    void SkipVaultTutorial() { Skip({Stage::TutorialVaultPickedUp, Stage::VaultTutorial}); }
    void SkipYardTutorial() { Skip({Stage::YardTutorial}); }
    void SkipLeaderboardTutorial() { Skip({Stage::LeaderboardTutorial}); }
    void SkipPremiumVaultTutorial() { Skip({Stage::PremiumVaultUnlocked}); }
    void SkipHeadStartTutorial() { Skip({Stage::HeadStart}); }
    void SkipMissionAutoOpen() { Skip({Stage::MissionAutoOpen}); }
    void SkipMissionTutorial() { Skip({Stage::MissionTutorial}); }
    void SkipRaccoonChaseTutorial() { Skip({Stage::RaccoonChaseTutorial}); }
    void SkipMultiplayerTutorial() { Skip({Stage::MultiplayerUnlockedTutorial, Stage::MultiplayerRunTutorial}); }
    void SkipFTUEMissionTutorial() { Skip({Stage::FTUEMissionsShown}); }

private:
    bool CanShowEventIntro() const;
    // The list refers to a temporary array that lives only until the call ends, so it must not be
    // kept.
    void Skip(std::initializer_list<Stage> steps);
    void StoreAndSave(int64_t tutorialState);
    /// Sets the steps that others imply, and gives whether any was missing.
    bool ValidateTutorialState();
    void ValidateAndSaveTutorialState();

    // Has to stay 64 bits wide, since the steps from FloorIsLavaTutorial on would be lost in an
    // int. 0 means that no step is done.
    int64_t _tutorialState = 0;
    // Lies outside the tutorial word, so TutorialState does not carry it.
    int _rewardIndex = 0;
};

} // namespace Korvalen::Brisklane
