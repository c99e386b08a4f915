/*
 * Moves the player between yards and brings the home screen up to date afterwards. The two arrow
 * handlers refuse to act over a dialog and then pick a target, for which the mode parts can supply
 * yards outside the plain numbering. GoToYardAndRefreshUi surrounds a move with notices to the
 * parts, while GoToYard makes the switch itself.
 */
#include "states/home/HomeState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/YardManager.h"
#include "player/TutorialManager.h"
#include "services/analytics/TutorialState.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/yard/YardUnlockState.h"

namespace Korvalen::Brisklane {

// The first part that claims the yard decides the mode.
RunnerMode HomeState::GetYardRunnerMode() const {
    return ModeButtons.First(&HomePart::YardMode, *this).value_or(RunnerMode::InfiniteRun);
}

int HomeState::PreviousYardIndex() const {
    const int current = YardManager->CurrentSelectedIndex;
    // Yard 3 leads to 2. Yard 0 first asks the parts for a yard to its left, then falls through to
    // the question that special yards get. With no answer the current index comes back, which
    // GoToPreviousYard takes as nowhere to go.
    if (current > 0 && !YardManager->IsOnSpecialModeYard()) return current - 1;
    if (current == 0)
        if (const std::optional<int> yard = ModeButtons.First(&HomePart::YardLeftOfFirst, *this)) return *yard;
    return ModeButtons.First(&HomePart::YardLeftOfStreet, *this).value_or(current);
}

void HomeState::GoToPreviousYard() {
    // A swipe begun just before a dialog opened ends over it, and must not take home away from under it.
    if (!CanSwitchYard || DialogStateManager->CurrentState()) return;
    UiController()->Notifications->HideAllNotifications();
    RestartImpression();
    // Set before the target is known, so a swipe at yard 0 is recorded even if nothing lies
    // further left. OnExit reports and clears it.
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
    // A part's way back replaces the plain step to the next index.
    if (const std::optional<int> back = ModeButtons.First(&HomePart::WayBackFromYard, *this)) target = *back;
    GoToYardAndRefreshUi(target, "arrow-button");
}

// With yard 4 as the highest unlocked, going on from 4 opens the unlock screen, while going on
// from 3 just shows yard 4.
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

void HomeState::GoToYardAndRefreshUi(int index, const std::string& source) {
    ModeButtons.Each(&HomePart::OnYardChosen, *this, index, source);

    GoToYard(index);
    ModeButtons.Each(&HomePart::OnYardReached, *this);
    CheckAndShowCharacterUpgradeAvailable(false, false);
    RefreshUi();
    UiController()->SetGoButtonMode(GetYardRunnerMode());
    const std::optional<HomeYard> yard = ModeButtons.YardShown(*this);
    GameAudioEventMng->SetCrowdState(yard && yard->Crowd ? CrowdState::Quiet : CrowdState::Silent);
}

void HomeState::GoToYard(int index) {
    // Fetched before the switch, because OnYardShown needs the yard left behind and not the new
    // one.
    const Ref<YardController> previousYard = YardManager->CurrentYardController;
    // If the switch is refused the UI stays as it was; the mute check below runs either way.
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
