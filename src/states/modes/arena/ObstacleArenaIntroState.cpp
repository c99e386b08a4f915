/*
 * Introduces the arena and sends the player to its yard or back home. Entering stores the active
 * day, which turns WasAlreadyShown true and so allows home's first tutorial hand. Play passes home
 * a request to open the arena's yard, while closing goes home without one. Two separate checks
 * decide whether it may open as a pop-up or from a link.
 */
#include "states/modes/arena/ObstacleArenaIntroState.h"

#include "backend/persistence/IPreferences.h"
#include "backend/timing/AppTiming.h"
#include "data/popups/MasterPopups.h"
#include "flow/BrskGameStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "meta/collection/YardManager.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "player/TutorialManager.h"
#include "services/analytics/TutorialState.h"
#include "states/home/HomeState.h"
#include "ui/toolkit/screens/DynamicStateAnimator.h"

namespace Korvalen::Brisklane {

int ObstacleArenaIntroState::LastRunningDayWhenIntroShown() {
    // Read from the preferences once and then kept in memory. A missing key gives NeverShown
    // (-999), which no real day count equals.
    if (!_lastActiveDayWhenIntroShown)
        _lastActiveDayWhenIntroShown = Preferences->GetInt(LastActiveDayWhenIntroShownKey, NeverShown);
    return *_lastActiveDayWhenIntroShown;
}

void ObstacleArenaIntroState::SetLastRunningDayWhenIntroShown(int day) {
    // Memory and preferences change together, so later reads agree with what is stored.
    _lastActiveDayWhenIntroShown = day;
    Preferences->Set(LastActiveDayWhenIntroShownKey, day);
    Preferences->Save();
}

void ObstacleArenaIntroState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    // Any entry counts as shown, whether the player then plays or closes.
    SetLastRunningDayWhenIntroShown(AppTiming->ActiveDaysSinceInstall());
}

void ObstacleArenaIntroState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseDynamicState::OnExit(nextState, data);
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("ObstacleArenaIntroPopup"));
}

void ObstacleArenaIntroState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Ok: return HandlePlayAction();
    case GameAction::Close:
    case GameAction::BackButton:
        // A close that comes before the state has arrived is held back instead of changing state
        // in the middle of its entrance.
        if (HoldUntilArrived(action, data)) return;
        ChangeState(GameStateManager->HomeState);
        return;
    default: return BaseDynamicState::OnAction(action, data);
    }
}

void ObstacleArenaIntroState::HandlePlayAction() {
    // Playing from here does what step 1 teaches, so the hand at home's button is no longer
    // needed.
    if (!TutorialManager->IsObstacleArenaYardButtonTutorialDone()) {
        ObstacleArenaBqEvents::AddEventObstacleArenaTutorialStep(TutorialState::Complete, 1);
        TutorialManager->SetTutorialDone(TutorialSecondaryStage::ObstacleArenaYardButtonTutorial);
    }
    auto home = std::make_shared<HomeStateData>();
    // ObstacleArenaHome::OnEntered reads this and moves to the yard.
    home->RefreshObstacleArenaYard = true;
    home->ObstacleArenaOpenSource = "auto-open";
    ChangeState(GameStateManager->HomeState, Payload(home));
}

std::string ObstacleArenaIntroState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                        Enterprise::MasterPopupResolution& resolution) {
    // Set first so the three refusals share it; CanOpen replaces it only after every test has
    // passed, with an empty reason.
    resolution = Enterprise::MasterPopupResolution::GameCriteria;
    if (!ObstacleArenaManager->EnoughRunsCompleted()) return "Not Enough Runs Completed!";
    if (!ObstacleArenaManager->Enabled()) return "Obstacle arena isn't enabled!";
    if (YardManager->IsOnObstacleArenaYard()) return "User is on obstacle arena yard!";
    resolution = Enterprise::MasterPopupResolution::CanOpen;
    return "";
}

bool ObstacleArenaIntroState::CanOpenDeepLink(const std::string&, const std::string&) {
    return !DynamicStateAnimator::InAnimation() && ObstacleArenaManager->IsUnlocked();
}

} // namespace Korvalen::Brisklane
