#include "states/home/HomeState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/YardManager.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "player/TutorialManager.h"
#include "services/analytics/TutorialState.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/yard/YardUnlockState.h"
#include "ui/run/race/MultiplayerHomeButtons.h"

namespace Korvalen::Brisklane {

RunnerMode HomeState::GetYardRunnerMode() const {
    if (YardManager->IsOnRaceYard()) return RunnerMode::Race;
    return ModeButtons.First(&HomePart::YardMode, *this).value_or(RunnerMode::InfiniteRun);
}

int HomeState::PreviousYardIndex() const {
    const int current = YardManager->CurrentSelectedIndex;
    if (current > 0 && !YardManager->IsOnSpecialModeYard()) return current - 1;
    if (current == 0)
        if (const std::optional<int> yard = ModeButtons.First(&HomePart::YardLeftOfFirst, *this)) return *yard;
    const bool canRace =
        MultiplayerManager->StatusOfMultiplayerButtonOnCurrentYard() == MultiplayerButtonStatus::Enabled;
    return canRace ? YardManager->RaceYardIndex() : current;
}

void HomeState::GoToPreviousYard() {
    // A swipe begun just before a dialog opened ends over it, and must not take home away from under it.
    if (!CanSwitchYard || DialogStateManager->CurrentState()) return;
    UiController()->Notifications->HideAllNotifications();
    RestartImpression();
    if (YardManager->CurrentSelectedIndex == 0) _rightSwipeOnOrrin1 = true;

    const int target = PreviousYardIndex();
    if (target == YardManager->CurrentSelectedIndex) return;
    UiController()->DismissTutorialHands();
    GoToYardAndRefreshUi(target, "arrow-button");
}

void HomeState::GoToNextYard() {
    if (!CanSwitchYard || DialogStateManager->CurrentState()) return;
    UiController()->Notifications->HideAllNotifications();
    TryToSetYardTutorialToDone();
    UiController()->DismissTutorialHands();
    if (CanGoToYardUnlockScreen()) {
        ChangeState(GameStateManager->YardUnlockState);
        return;
    }

    RestartImpression();
    int target = YardManager->CurrentSelectedIndex + 1;
    if (YardManager->IsOnRaceYard()) target = YardManager->SelectedYardBeforeGoingToRaceYardIndex;
    if (const std::optional<int> back = ModeButtons.First(&HomePart::WayBackFromYard, *this)) target = *back;
    GoToYardAndRefreshUi(target, "arrow-button");
}

bool HomeState::CanGoToYardUnlockScreen() const {
    return YardManager->YardUnlockScreenEnabled && !YardManager->IsOnSpecialModeYard() &&
           YardManager->CurrentSelectedIndex >= YardManager->HighestUnlockedYardIndex();
}

void HomeState::TryToSetYardTutorialToDone() {
    if (TutorialManager->IsYardTutorialDone()) return;
    YardManager->AddEventYardTutorialStep(TutorialState::Complete, 1);
    YardManager->AddEventYardTutorialStep(TutorialState::Finished, 1);
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::YardTutorial);
}

void HomeState::GoToRaceYard() {
    RestartImpression();
    GoToYardAndRefreshUi(YardManager->RaceYardIndex(), "auto-open");
}

void HomeState::GoToYardAndRefreshUi(int index, const std::string& source) {
    if (index == YardManager->RaceYardIndex()) PrepareRaceYard();
    ModeButtons.Each(&HomePart::OnYardChosen, *this, index, source);

    GoToYard(index);
    ModeButtons.Each(&HomePart::OnYardReached, *this);
    CheckAndShowCharacterUpgradeAvailable(false, false);
    RefreshUi();
    UiController()->SetGoButtonMode(GetYardRunnerMode());
    GameAudioEventMng->SetCrowdState(YardManager->IsOnRaceYard() ? CrowdState::Quiet : CrowdState::Silent);
}

void HomeState::PrepareRaceYard() {
    LogicController()->HideRobber();
    WeeklyRacingManager->SyncRewardState();
    UiController()->DismissTutorialHands();
    if (MultiplayerManager->MultiplayerTutorialState() != MultiplayerTutorialState::MultiplayerYardButton) return;
    StopMultiplayerButtonWobble(*UiController());
    MultiplayerManager->SetTutorialState(MultiplayerTutorialState::RaceButton);
}

void HomeState::GoToYard(int index) {
    const Ref<YardController> previousYard = YardManager->CurrentYardController;
    if (LogicController()->GoToYard(index)) {
        UpdateTimeTrialButtonVisibility();
        UpdateArrowsVisibility();
        UpdateGoButtonImage();
        UpdateUi(true, false);
        ModeButtons.Each(&HomePart::OnYardShown, *this, previousYard);
        _canShowYardUi = false;
    }
    CheckAndSetCharacterAudioMute();
}

} // namespace Korvalen::Brisklane
