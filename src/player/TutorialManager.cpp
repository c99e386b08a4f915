/*
 * Keeps the player's tutorial progress as one 64-bit mask, a bit per step, and answers from it
 * which tutorials and buttons may show. The mask is held in `_tutorialState` and in the user's
 * record; changes go through `StoreAndSave`, which writes both and saves to disk. `Init` must come
 * first, as it loads the mask from the record. Validation then adds steps that others imply. Run
 * counts come from the record, and vault, mission and yard state from their managers.
 */
#include "player/TutorialManager.h"

#include "backend/persistence/UserPrefs.h"
#include "data/shop/VaultConfig.h"
#include "engine/core/Log.h"
#include "foundation/util/BuildConfig.h"
#include "foundation/util/collections/BitUtils.h"
#include "player/record/BrskPersistenceManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TutorialSecondaryStage, RunTutorial, GameOverBuilderTutorial, CharacterTutorial, TutorialVaultPickedUp,
              VaultTutorial, YardTutorial, LeaderboardTutorial, CanShowPromo, PremiumVaultUnlocked, FreeVaultUnlocked,
              HeadStart, MissionAutoOpen, MissionTutorial, PredefinedMissionsDone, RaccoonChaseTutorial, QuestTutorial,
              QuestButton, MultiplayerUnlockedTutorial, MultiplayerRunTutorial, DailyContestRunTutorial,
              BossFightTutorial, CharacterSelectionTutorial, FirstGoTutorial, SecondGoTutorial, ThirdGoTutorial,
              CharacterExitTutorial, FTUEMissionsShown, CascadeOfferTutorial, SaveMeTutorial,
              ScoreProgressionIntroTutorial, ScoreProgressionTutorial, DiggingEventTutorial, FloorIsLavaTutorial,
              StartWorldSelectionTutorial, ExtractionPointTutorial, ExtractionRulesDialogTutorial,
              ExtractionJackpotTutorial, ObstacleArenaYardButtonTutorial, ObstacleArenaGoTutorial);

namespace {

using enum TutorialSecondaryStage;

/// Whoever has done the first step must have done the second. The order matters: later rows build on earlier ones.
constexpr std::pair<TutorialSecondaryStage, TutorialSecondaryStage> ImpliedSteps[] = {
    {VaultTutorial, GameOverBuilderTutorial}, {VaultTutorial, TutorialVaultPickedUp},
    {GameOverBuilderTutorial, RunTutorial},   {FTUEMissionsShown, MissionAutoOpen},
    {FTUEMissionsShown, MissionTutorial},     {MissionTutorial, MissionAutoOpen},
};

constexpr std::array StepsSkippedByPurchase{RunTutorial,           GameOverBuilderTutorial, CharacterTutorial,
                                            TutorialVaultPickedUp, VaultTutorial,           YardTutorial,
                                            PremiumVaultUnlocked,  FreeVaultUnlocked};

using RiggedVault = std::array<std::pair<CurrencyType, int>, 3>;
constexpr RiggedVault FirstVault{
    {{CurrencyType::Dynamite, 20}, {CurrencyType::Magnet, 10}, {CurrencyType::Diamond, 5}}};
constexpr RiggedVault SecondVault{
    {{CurrencyType::GoldBar, 200}, {CurrencyType::Plane, 10}, {CurrencyType::Diamond, 10}}};

int BitOf(TutorialSecondaryStage step) {
    // The enum's value is the bit's position, and the mask is stored in the record. Renumbering a
    // step would make saved bits stand for other steps, and a value must stay below 64.
    return static_cast<int>(step);
}

} // namespace

void TutorialManager::Init() {
    // `Restore` only adds bits, so without this, steps held from before would survive a second
    // `Init`.
    _tutorialState = 0;
    Restore(true);
    if (!IsRunTutorialDone()) SaveMeManager->EnableTutorial();
}

void TutorialManager::Restore(bool saveToPrefs) {
    _tutorialState |= PersistenceManager->UserEntity()->TutorialState;
    // Validation stands on the left so that it runs even when `saveToPrefs` is false; the steps
    // that it adds still reach the record and the disk, and only the preferences are not saved.
    if (ValidateTutorialState() && saveToPrefs) UserPrefs::Save();
}

void TutorialManager::ResetAllTutorials() {
    StoreAndSave(0);
}

bool TutorialManager::IsTutorialDone(Stage step) const {
    return BitUtils::IsBitSet(_tutorialState, BitOf(step));
}

void TutorialManager::SetTutorialDone(Stage step) {
    // A step already done costs no write, so callers may repeat this freely.
    if (!IsTutorialDone(step)) StoreAndSave(BitUtils::SetBit(_tutorialState, BitOf(step)));
}

void TutorialManager::UnsetTutorialDone(Stage step) {
    // A cleared step comes back at the next validation if a step that implies it is still done, as
    // `RunTutorial` does while `GameOverBuilderTutorial` is set.
    if (IsTutorialDone(step)) StoreAndSave(BitUtils::UnsetBit(_tutorialState, BitOf(step)));
}

void TutorialManager::StoreAndSave(int64_t tutorialState) {
    _tutorialState = tutorialState;
    PersistenceManager->UserEntity()->TutorialState = tutorialState;
    PersistenceManager->Save(PersistenceType::Disk);
}

void TutorialManager::SetTutorialsToDoneOnPurchase() {
    for (const Stage step : StepsSkippedByPurchase) SetTutorialDone(step);
    // A strict check, but a warning only: thrown, it would stop the purchase that called it from being delivered. New
    // missions alone, which imply their tutorial only from the next launch, are enough to trip it.
    if (ValidateTutorialState() && BuildConfig::IsProdOrDevel) Engine::Log::Warning("Invalid tutorial state!");
}

bool TutorialManager::ValidateTutorialState() {
    const int64_t before = _tutorialState;
    // A vault cracked but not yet claimed counts as its tutorial done. This comes before the table
    // so that the steps it implies are added in the same pass.
    if (!IsVaultTutorialDone() && VaultManager->IsVaultCrackedButPrizeHasntBeenClaimed())
        SetTutorialDone(VaultTutorial);
    // One pass is enough thanks to the rows' order. With `VaultTutorial` alone set, the first two
    // rows add `GameOverBuilderTutorial` and `TutorialVaultPickedUp`, and the third, seeing the
    // former, adds `RunTutorial`.
    for (const auto& [step, implied] : ImpliedSteps) {
        if (IsTutorialDone(step)) SetTutorialDone(implied);
    }
    return _tutorialState != before;
}

void TutorialManager::ValidateAndSaveTutorialState() {
    if (ValidateTutorialState()) UserPrefs::Save();
}

bool TutorialManager::AreInitialTutorialsDone() const {
    return IsMainTutorialDone() && IsTutorialVaultPickedUp() && IsVaultTutorialDone() && IsCharacterTutorialDone();
}

int TutorialManager::NumberOfRunsSinceVaultTutorialCompleted() const {
    const auto user = PersistenceManager->UserEntity();
    // With 7 runs in all and 4 when the vault was completed, this gives 3.
    return user->NumberOfAllRuns - user->NumberOfRunsWhenVaultCompleted;
}

bool TutorialManager::CanShowLeaderboardTutorial() const {
    return !IsLeaderboardTutorialDone() && IsMissionTutorialDone() && IsCharacterTutorialDone();
}

bool TutorialManager::IsLeaderboardTutorialDue(int numberOfAllRuns) const {
    // The fifth run is the first that passes.
    return AreInitialTutorialsDone() && numberOfAllRuns > 4 && IsMultiplayerRunTutorialDone();
}

bool TutorialManager::CanShowMissionButton() const {
    // Once missions have opened by themselves the button stays, whatever the run count says.
    if (IsMissionAutoOpenDone()) return true;
    return AreInitialTutorialsDone() &&
           NumberOfRunsSinceVaultTutorialCompleted() >= MissionManager->NumberOfRunsToShowMissions();
}

bool TutorialManager::CanShowFirstGoTutorial() const {
    return !IsFirstGoTutorialDone() && !IsRunTutorialDone();
}

bool TutorialManager::CanShowSecondGoTutorial() const {
    // An exact count, not a minimum: the chance passes with the next run, even if the tutorial was
    // not shown. The third one's count of 2 works alike, so the two cannot be due together.
    return !IsSecondGoTutorialDone() && IsBuilderTutorialDone() &&
           PersistenceManager->UserEntity()->NumberOfAllRuns == 1;
}

bool TutorialManager::CanShowThirdGoTutorial() const {
    return !IsThirdGoTutorialDone() && IsCharacterSelectionTutorialDone() &&
           PersistenceManager->UserEntity()->NumberOfAllRuns == 2;
}

bool TutorialManager::CanShowGoTutorial() const {
    return CanShowFirstGoTutorial() || CanShowSecondGoTutorial() || CanShowThirdGoTutorial();
}

bool TutorialManager::CanShowEventIntro() const {
    return IsYardTutorialDone() && YardManager->IsCurrentYardUnlocked();
}

VaultItem TutorialManager::GetRiggedVaultItem(int itemIndex) const {
    const RiggedVault& vault = VaultManager->OpenVaultCount() == 0 ? FirstVault : SecondVault;
    // The index wraps round the three prizes: in the first vault, 4 gives 4 % 3 = 1, which is 10
    // magnets. The second table serves for every vault after the first.
    const auto [currency, amount] = vault[itemIndex % vault.size()];
    return VaultItem(currency, amount, 0);
}

VaultItem TutorialManager::GetRiggedVaultItemInSequence(bool sequenceStart) {
    // Start with true, then pass false for each further prize. The table is chosen anew at each
    // call, so the sequence changes tables if the count of open vaults leaves 0 midway.
    _rewardIndex = sequenceStart ? 0 : _rewardIndex + 1;
    return GetRiggedVaultItem(_rewardIndex);
}

void TutorialManager::SkipTutorial() {
    // The bits are gathered in a local and stored once, where `SetTutorialDone` would save to disk
    // for each step.
    int64_t tutorialState = _tutorialState;
    for (const Stage step : Engine::EnumValues<Stage>()) tutorialState = BitUtils::SetBit(tutorialState, BitOf(step));
    StoreAndSave(tutorialState);
}

void TutorialManager::AddOneRun() {
    // Raised first, so that the count already includes this run when missions are created. It also
    // moves the go tutorials on: from 1 to 2 ends the second one's turn and opens the third's.
    ++PersistenceManager->UserEntity()->NumberOfAllRuns;
    MissionManager->TryCreateNewOrLoadExistingMissions();
}

void TutorialManager::Skip(std::initializer_list<Stage> steps) {
    for (const Stage step : steps) SetTutorialDone(step);
    // The given steps may imply others, which are filled in now rather than at the next launch.
    ValidateAndSaveTutorialState();
}

} // namespace Korvalen::Brisklane
