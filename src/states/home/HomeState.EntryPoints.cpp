#include "states/home/HomeState.h"

#include "dialogs/modes/RaceDialogStates.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/VaultManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/missions/MissionManager.h"
#include "modes/race/WeeklyRacingManager.h"
#include "player/TutorialManager.h"
#include "ui/events/contest/DailyContestButtonController.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/run/race/MultiplayerHomeButtons.h"

namespace Korvalen::Brisklane {

void HomeState::RefreshUi() {
    BaseHomeState::RefreshUi();
    UpdateMissionsButtonVisibility();
    UpdateWeeklyRacingButtonVisibility();
    UpdateCharacterExclamationMarkVisibility();
    UpdateEventButtons();
    ModeButtons.Each(&HomePart::OnRefresh, *this, *UiController());
    UpdateTransportMetaCollectionButtonVisibility();
    ModeButtons.Each(&HomePart::OnRefreshed, *this, *UiController());
}

// Badges

bool HomeState::HasUndiscoveredCharacter() const {
    return std::ranges::any_of(CustomizationsManager::CharacterIdsNeedNewBadge, [this](std::string_view name) {
        const std::string id(name);
        return CharacterManager->CharacterCustomizationExists(id) && !CustomizationsManager->IsCharacterUnlocked(id) &&
               CharacterSelectionManager->ShouldShowCharacter(id) && !CustomizationsManager->IsCharacterDiscovered(id);
    });
}

void HomeState::UpdateNotifications() {
    using Badge = HomeUiController::NotificationType;
    HomeUiNotificationsController& badges = *UiController()->Notifications;
    const bool canChooseCharacter = TutorialManager->IsVaultTutorialDone() || YardManager->NewestYardIndex() > 0;
    badges.SetNotificationAllowed(Badge::Builder, YardManager->IsNotificationAllowed());
    badges.SetNotificationAllowed(Badge::Character, canChooseCharacter && HasUndiscoveredCharacter());
    badges.SetNotificationAllowed(Badge::Vault, VaultManager->IsNotificationAllowed());
    badges.SetNotificationAllowed(Badge::Transport,
                                  CanShowTransport() && TransportMetaCollectionManager->IsNotificationAllowed());
    ModeButtons.Each(&HomePart::OnBadges, badges);
    badges.UpdateNotificationsVisibility();
}

void HomeState::UpdateCharacterExclamationMarkVisibility() {
    UiController()->UpdateCharacterExclamationMark(HasUndiscoveredCharacter(), false);
}

void HomeState::UpdateMissionsButtonVisibility() {
    const bool isShown = YardManager->CanShowMissionsButtonOnCurrentYard() && TutorialManager->CanShowMissionButton();
    UiController()->SetMissionButtonVisibility(isShown);
    if (isShown && !TutorialManager->IsMissionAutoOpenDone()) MissionManager->TryCreateNewOrLoadExistingMissions();
}

// The race yard

void HomeState::UpdateTimeTrialButtonVisibility() {
    DailyContestButtonOf(*UiController())
        .SetVisibility(DailyContestManager->CanShowDailyContestButtonOnCurrentYard() && YardManager->IsOnRaceYard());
}

void HomeState::UpdateTimeTrialButtonState() {
    DailyContestButtonController& button = DailyContestButtonOf(*UiController());
    if (!button.Owner().IsActiveInHierarchy()) return;
    const auto offer = DailyContestManager->ReadyOffer();
    const bool isOpen = Need(offer).Enabled();
    button.SetDailyContestMode(offer->RunnerMode);
    button.SetEnabled(isOpen);
    button.SetCountdownTimerVisibility(!isOpen);
    if (!isOpen) button.SetCountdownTimer(offer->TimeUntilEnabled());
    button.SetShineVisibility(isOpen);
    button.SetIconAnimatorState(isOpen);
}

void HomeState::UpdateWeeklyRacingButtonVisibility() {
    WeeklyRacingButtonControllerOf(*UiController())
        .SetWeeklyRacingButtonVisibility(YardManager->IsOnRaceYard() && WeeklyRacingManager->IsEnabled());
}

void HomeState::UpdateWeeklyRacingState() {
    if (!YardManager->IsOnRaceYard()) return;
    if (WeeklyRacingManager->IsRewardDue()) {
        const auto claim = WeeklyRacingManager->RewardToClaim();
        if (claim && !claim->Rewards.empty())
            DialogStateManager->OpenDialog(DialogStateManager->Joined<WeeklyRacingRewardDialogState>(), false);
        else if (claim) // every prize of it was refused: it is settled with nothing to show
            WeeklyRacingManager->GiveReward();
        else
            WeeklyRacingManager->ResetRewardState();
    }

    if (!WeeklyRacingManager->IsEnabled()) return UpdateWeeklyRacingButtonVisibility();
    const TimeSpan timeLeft = WeeklyRacingManager->WeeklyRacingTimeLeft();
    if (timeLeft <= TimeSpan::Zero()) WeeklyRacingManager->EndCurrentTournament();
    WeeklyRacingButtonControllerOf(*UiController()).UpdateWeeklyRacingTime(timeLeft);
}

// Timed events

void HomeState::UpdateEventButtons() {
    ModeButtons.RefreshAll(*this, *UiController());
}

// The transport collection

bool HomeState::CanShowTransport() const {
    return _canShowYardUi && TransportMetaCollectionManager->IsEntryPointUnlocked() && !YardManager->IsOnRaceYard() &&
           YardManager->IsCurrentYardUnlockedAndDownloaded();
}

void HomeState::UpdateTransportMetaCollectionButtonVisibility() {
    Brisklane::TransportMetaCollectionManager& transports = *TransportMetaCollectionManager;
    const bool wasUnlocked = transports.IsEntryPointUnlocked();
    transports.TryUnlock();

    const bool isShown = CanShowTransport();
    UiController()->SetTransportMetaCollectionButtonVisuals(
        isShown, isShown && transports.SelectedTransport->TransportType == TransportType::None);
    if (isShown && !wasUnlocked && !transports.IsAnyTransportUnlocked)
        UiController()->TransportButton->ShowPopupNewEvent();
}

} // namespace Korvalen::Brisklane
