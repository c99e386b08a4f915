#include "states/home/HomeState.h"

#include "dialogs/modes/RaceDialogStates.h"
#include "events/lava/FloorIsLavaManager.h"
#include "events/signin/SevenDaysSignInManager.h"
#include "events/token/TokenEventManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/L10n.h"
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
#include "ui/events/lava/FloorIsLavaHomeButtonController.h"
#include "ui/events/signin/SignInEntryButtonController.h"
#include "ui/home/HomeEntryButtons.h"
#include "ui/home/HomeWidgets.h"
#include "ui/run/race/MultiplayerHomeButtons.h"

namespace Korvalen::Brisklane {

void HomeState::RefreshUi() {
    BaseHomeState::RefreshUi();
    UpdateMissionsButtonVisibility();
    UpdateWeeklyRacingButtonVisibility();
    UpdateCharacterExclamationMarkVisibility();
    UpdateEventButtons();
    SignInConfigUpdate(SevenDaysSignInManager->Config());
    UpdateTransportMetaCollectionButtonVisibility();
    UpdateObstacleArenaButtonVisibility();
    UpdateObstacleArenaYardUiVisuals();
    TryShowObstacleArenaTutorial();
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
    badges.SetNotificationAllowed(Badge::TokenEvent, TokenEventManager->IsNotificationAllowed());
    badges.SetNotificationAllowed(Badge::Transport,
                                  CanShowTransport() && TransportMetaCollectionManager->IsNotificationAllowed());
    badges.SetNotificationAllowed(Badge::FloorIsLava, FloorIsLavaManager->IsNotificationAllowed());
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
    UpdateFloorIsLavaOfferButtonVisibility();
    TryShowFloorIsLavaNewEventBubble();
    ModeButtons.RefreshAll(*this, *UiController());
}

void HomeState::UpdateFloorIsLavaOfferButtonVisibility() {
    const FloorIsLavaThemeConfig* theme = FloorIsLavaManager->FloorIsLavaThemeConfig();
    if (!FloorIsLavaManager->CanShowEntryButton())
        return SetFloorIsLavaOfferButtonVisuals(*UiController(), false, theme, {});

    FloorIsLavaManager->TrySendStartEvent();
    const auto event = FloorIsLavaManager->FloorIsLavaConfig();
    SetFloorIsLavaOfferButtonVisuals(
        *UiController(), true, theme,
        {Need(event).RequiredNumberOfRuns, FloorIsLavaManager->EnoughRunsCompleted(), L10n::IsArabicLanguage()});
    FloorIsLavaOfferButtonOf(*UiController()).SetTimerEndTime(event->EndTime);
}

void HomeState::TryShowFloorIsLavaNewEventBubble() {
    if (!FloorIsLavaManager->CanShowNewEventPopup()) return;
    FloorIsLavaManager->SetNextNewEventPopupShowTime(Engine::Clock::Now().AddHours(24));
    FloorIsLavaOfferButtonOf(*UiController()).ShowPopupNewEvent();
}

void HomeState::SignInConfigUpdate(const std::shared_ptr<BaseLiveOpsEventConfig>& config) {
    if (!config || YardManager->IsOnSpecialModeYard() || !SevenDaysSignInManager->IsAvailable())
        SignInEntryButtonOf(*UiController()).SetVisibility(false);
    else if (config->Enabled())
        ApplySignInConfig(*config);
    else
        _pendingSignInConfig = config;
}

void HomeState::ApplySignInConfig(const BaseLiveOpsEventConfig& config) {
    SignInEntryButtonOf(*UiController()).SetTimerEndTime(config.EndTime);
    SignInEntryButtonOf(*UiController()).SetVisibility(true);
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
