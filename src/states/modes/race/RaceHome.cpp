/*
 * Answers home's questions about the race yard and keeps the races' buttons, introduction and
 * weekly race up to date there. Most of the yard queries check IsOnRaceYard() first and come back
 * empty or false elsewhere. The introduction moves forward in two places: choosing the race yard
 * takes it from MultiplayerYardButton to RaceButton, and opening the lobby takes it from
 * RaceButton to OverdriveSelectButton. RefreshMultiplayerButtons shows the hand for whichever of
 * the first two steps is current, while the mid-update handles due rewards, the tournament's end
 * and its timer.
 */
#include "states/modes/race/RaceHome.h"

#include "character/animation/MainCharacterAnimationController.h"
#include "dialogs/modes/RaceDialogStates.h"
#include "engine/core/Cast.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/GoControllers.h"
#include "meta/collection/YardManager.h"
#include "modes/race/MultiplayerManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "states/home/HomeState.h"
#include "states/modes/race/RaceConsumableSelectionState.h"
#include "ui/events/race/MultiplayerHomeButtons.h"
#include "ui/events/race/RaceGoButton.h"

namespace Korvalen::Brisklane {

// The race yard

std::optional<RunnerMode> RaceHome::YardMode(const HomeState& home) const {
    if (!home.YardManager->IsOnRaceYard()) return std::nullopt;
    return RunnerMode::Race;
}

std::optional<int> RaceHome::WayBackFromYard(const BaseHomeState& home) const {
    if (!home.YardManager->IsOnRaceYard()) return std::nullopt;
    return home.YardManager->SelectedYardBeforeGoingToRaceYardIndex;
}

std::optional<HomeYard> RaceHome::YardShown(const BaseHomeState& home) const {
    if (!home.YardManager->IsOnRaceYard()) return std::nullopt;
    // A stadium: no robber, no ride, nothing that opens by itself and no timed modes; the rankings are its own.
    return HomeYard{.Robber = false,
                    .IdleActions = false,
                    .ParkedRide = false,
                    .Popups = false,
                    .TimedModes = false,
                    .Rankings = true,
                    .Crowd = true};
}

// Depends on the multiplayer button's status and not on the yard being shown: any status other
// than Enabled leaves the place left of the street empty.
std::optional<int> RaceHome::YardLeftOfStreet(const BaseHomeState& home) const {
    if (MultiplayerManager->StatusOfMultiplayerButtonOnCurrentYard() != MultiplayerButtonStatus::Enabled)
        return std::nullopt;
    return home.YardManager->RaceYardIndex();
}

bool RaceHome::KeepsCharacterStanding(const BaseGameState* screen) const {
    return Engine::CastTo<const RaceConsumableSelectionState>(screen);
}

// An empty result means that the yard has no score of its own to give, which differs from a score
// of 0. With 120 weekly points and 900 race points, the yard shows 120 while the weekly race is
// enabled and 900 otherwise.
std::optional<int> RaceHome::YardScore(const BaseHomeState& home) const {
    if (!home.YardManager->IsOnRaceYard()) return std::nullopt;
    const BrskUser& user = *home.PersistenceManager->UserEntity();
    return WeeklyRacingManager->IsEnabled() ? user.WeeklyRacePoints : user.RacePoints;
}

// True tells the caller that the button now carries the race image; on false the button has not
// been touched.
bool RaceHome::DressGoButton(const BaseHomeState& home, BuilderGoController& go) const {
    if (!home.YardManager->IsOnRaceYard()) return false;
    RaceGoButton::Of(go).SetRaceImage();
    return true;
}

// Only asks for the move. Hiding the robber and advancing the introduction belong to OnYardChosen,
// which recognises the race yard by its index.
void RaceHome::GoToRaceYard(HomeState& home) {
    home.RestartImpression();
    home.GoToYardAndRefreshUi(home.YardManager->RaceYardIndex(), "auto-open");
}

void RaceHome::OnYardChosen(HomeState& home, int index, const std::string&) {
    if (index == home.YardManager->RaceYardIndex()) PrepareRaceYard(home);
}

void RaceHome::PrepareRaceYard(HomeState& home) {
    home.LogicController()->HideRobber();
    WeeklyRacingManager->SyncRewardState();
    home.UiController()->DismissTutorialHands();
    // Only the yard button's step may advance here. A later visit, with the introduction already
    // at RaceButton or beyond, leaves by this return and so cannot set the step back.
    if (MultiplayerManager->MultiplayerTutorialState() != MultiplayerTutorialState::MultiplayerYardButton) return;
    StopMultiplayerButtonWobble(*home.UiController());
    MultiplayerManager->SetTutorialState(MultiplayerTutorialState::RaceButton);
}

void RaceHome::OnCharacterAnimation(HomeState&, MainCharacterAnimationController& character) {
    character.SetAnimationMultiplayerSearch(false);
}

// The races' buttons and their introduction

void RaceHome::RefreshMultiplayerButtons(BaseHomeState& home, HomeUiController& screen) {
    const MultiplayerButtonStatus status = MultiplayerManager->StatusOfMultiplayerButtonOnCurrentYard();
    SetMultiplayerButtonVisibility(screen, status, !home.TutorialManager->IsMultiplayerUnlockedTutorialDone());
    screen.SetSingleplayerButtonVisibility(MultiplayerManager->CanShowSingleplayerButtonOnCurrentYard());

    // The step is read after this refresh, so the hand chosen below follows the refreshed step and
    // not the one left from before.
    MultiplayerManager->RefreshTutorialState();
    const MultiplayerTutorialState step = MultiplayerManager->MultiplayerTutorialState();
    // Each hand needs both its step and a button to point at: the race button's hand waits for the
    // race yard, the yard button's hand for an enabled button. In every other combination neither
    // a hand nor its analytics is triggered.
    if (step == MultiplayerTutorialState::RaceButton && home.YardManager->IsOnRaceYard()) {
        MultiplayerManager->DoTutorialShowAnalytics();
        ShowTutorialHandOnMultiplayerRaceButton(screen);
    } else if (step == MultiplayerTutorialState::MultiplayerYardButton && status == MultiplayerButtonStatus::Enabled) {
        MultiplayerManager->DoTutorialShowAnalytics();
        ShowTutorialHandOnMultiplayerYardButton(screen);
    }
}

void RaceHome::OnOpenLobby(BaseHomeState& home) {
    // Opening the lobby at any other step leaves both the hands and the introduction as they are.
    if (MultiplayerManager->MultiplayerTutorialState() == MultiplayerTutorialState::RaceButton) {
        home.UiController()->DismissTutorialHands();
        MultiplayerManager->SetTutorialState(MultiplayerTutorialState::OverdriveSelectButton);
    }
}

// The weekly race

void RaceHome::OnRefreshButtons(HomeState& home, HomeUiController&) {
    UpdateWeeklyRacingButtonVisibility(home);
}

void RaceHome::UpdateWeeklyRacingButtonVisibility(HomeState& home) {
    WeeklyRacingButtonControllerOf(*home.UiController())
        .SetWeeklyRacingButtonVisibility(home.YardManager->IsOnRaceYard() && WeeklyRacingManager->IsEnabled());
}

void RaceHome::UpdateWeeklyRacingState(HomeState& home) {
    if (!home.YardManager->IsOnRaceYard()) return;
    // Comes before the IsEnabled() check, so a reward still due is dealt with even when the weekly
    // race is no longer enabled. A claim with two prizes opens the dialog, a claim with none is
    // given at once, and no claim at all resets the reward state.
    if (WeeklyRacingManager->IsRewardDue()) {
        const auto claim = WeeklyRacingManager->RewardToClaim();
        if (claim && !claim->Rewards.empty())
            home.DialogStateManager->OpenDialog(home.DialogStateManager->Joined<WeeklyRacingRewardDialogState>(),
                                                false);
        else if (claim) // every prize of it was refused: it is settled with nothing to show
            WeeklyRacingManager->GiveReward();
        else
            WeeklyRacingManager->ResetRewardState();
    }

    // With the weekly race disabled there is no time to show, so the update ends by refreshing the
    // button's visibility, which the same check turns off.
    if (!WeeklyRacingManager->IsEnabled()) return UpdateWeeklyRacingButtonVisibility(home);
    const TimeSpan timeLeft = WeeklyRacingManager->WeeklyRacingTimeLeft();
    // Exactly zero counts as over. The button below still gets the value read before the
    // tournament was ended.
    if (timeLeft <= TimeSpan::Zero()) WeeklyRacingManager->EndCurrentTournament();
    WeeklyRacingButtonControllerOf(*home.UiController()).UpdateWeeklyRacingTime(timeLeft);
}

} // namespace Korvalen::Brisklane
