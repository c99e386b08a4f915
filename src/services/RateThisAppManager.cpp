/*
 * Answers whether the rating dialog may open now, by checking the remote settings, the screen just
 * left, the tutorials, the network and then the player's progress against a milestone. The count
 * of dialogs shown selects the milestone and, like the rated flag, is read from the preferences in
 * `Init` and saved when it changes. Whoever opens the dialog must call `IncreaseNumberOfShowed`,
 * or the same milestone applies again.
 */
#include "services/RateThisAppManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/persistence/UserEntity.h"
#include "backend/persistence/UserPrefs.h"
#include "config/GameBackendConfiguration.h"
#include "data/run/RunnerMode.h"
#include "flow/BrskGameStateManager.h"
#include "flow/StateIdentity.h"
#include "flow/states/BaseGameState.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/ComplianceManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/ServiceSources.h"
#include "services/debug/MiscDebugSettings.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

constexpr const char* NumberOfShowedKey = "RateThisAppDialogState.NumberOfShowed";
constexpr const char* HasRatedKey = "RateThisAppDialogState.HasRated";

/// Either count is enough to ask.
struct Milestone {
    int YardUpgrades;
    int Runs;
    int RunsUntilNext;
};

// With none shown, 12 upgrades or 10 runs suffice. A yes at run 10 sets the delay to 10 + 30 = 40,
// so the second milestone, though met at 30 runs, waits until run 40.
constexpr std::array Milestones = {Milestone{12, 10, 30}, Milestone{26, 30, 100}, Milestone{100, 100, 0}};

} // namespace

void RateThisAppManager::Init() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &RateThisAppManager::OnGridReloaded);
    _numberOfShowed = UserPrefs::GetInt(NumberOfShowedKey);
    _hasRated = UserPrefs::GetBool(HasRatedKey);
}

void RateThisAppManager::OnGridReloaded(const Config::GameBackendConfiguration& configuration) {
    const auto game = configuration.Ext ? configuration.Ext->GameConfig : nullptr;
    RateThisAppDialogSystem = game ? game->RateThisAppNativeDialog.value_or("") : "";
    // Without an address in the configuration this becomes empty, which `IsRatingReady` takes as
    // not ready.
    Url = configuration.RateAppUrl.value_or("");
}

bool RateThisAppManager::IsRatingReady(bool isHomeUiShown) {
    // The debug switch skips all the checks below and sets no delay.
    if (MiscDebugSettings::Switches().CanOpenRateThisApp) return true;
    if (RateThisAppDialogSystem == "disabled" || !ComplianceManager->IsAppRatingAllowed()) return false;

    // The pop-up opens on the way home, so the run's game-over screen is the state just left.
    const auto isGameOver = [this](const BaseGameState* state) {
        return IsState(state, GameStateManager->GameOverState) ||
               (state && state == GameStateManager->JoinedScreenAfter(RunnerMode::Race));
    };
    if (!isGameOver(GameStateManager->CurrentState()) && !isGameOver(GameStateManager->PreviousState())) return false;
    if (_hasRated || !TutorialManager->AreInitialTutorialsDone()) return false;
    if (!BackendConfigurationManager->Ready() || !AppPlugin::IsNetworkAvailable() || Engine::Trim(Url).empty())
        return false;

    // The milestone check comes last because its yes also moves the delay; asked earlier, it would
    // use up a chance while home's buttons are still hidden.
    return isHomeUiShown && EnoughRunsCompletedOrYardUpgradesDone();
}

bool RateThisAppManager::EnoughRunsCompletedOrYardUpgradesDone() {
    const int runs = PersistenceManager->UserEntity()->NumberOfAllRuns;
    if (_numberOfShowed >= std::ssize(Milestones) || runs < CurrentNumOfRunsDelay) return false;

    // The check above keeps the index below the array's size, and `max` turns a negative stored
    // count into 0.
    const Milestone& milestone = Milestones.at(std::max(_numberOfShowed, 0));
    if (YardManager->GetAllYardUpgradesCount() < milestone.YardUpgrades && runs < milestone.Runs) return false;
    DelayNextShow(milestone.RunsUntilNext);
    return true;
}

void RateThisAppManager::DelayNextShow(int runs) {
    // The delay is kept in memory only, so after a restart it is 0 again.
    CurrentNumOfRunsDelay = PersistenceManager->UserEntity()->NumberOfAllRuns + runs;
}

void RateThisAppManager::IncreaseNumberOfShowed() {
    UserPrefs::SetInt(NumberOfShowedKey, ++_numberOfShowed);
    UserPrefs::Save();
}

void RateThisAppManager::MarkAsRated() {
    _hasRated = true;
    UserPrefs::SetBool(HasRatedKey, true);
    UserPrefs::Save();
}

} // namespace Korvalen::Brisklane
