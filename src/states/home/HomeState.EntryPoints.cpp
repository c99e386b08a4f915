/*
 * Keeps the buttons and badges of the home screen in step with what the player may open on the
 * yard in view. RefreshUi runs the visibility updates in a fixed order and lets the parts in
 * ModeButtons act between them, so a later step can override an earlier one. The transport button
 * has an unlock check of its own, and the contest button switches between an open look and a
 * countdown.
 */
#include "states/home/HomeState.h"

#include "meta/collection/CharacterManager.h"
#include "meta/collection/CharacterSelectionManager.h"
#include "meta/collection/CustomizationsManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/VaultManager.h"
#include "modes/contest/DailyContestManager.h"
#include "modes/missions/MissionManager.h"
#include "player/TutorialManager.h"
#include "ui/events/contest/DailyContestButtonController.h"
#include "ui/home/HomeEntryButtons.h"

namespace Korvalen::Brisklane {

void HomeState::RefreshUi() {
    BaseHomeState::RefreshUi();
    UpdateMissionsButtonVisibility();
    ModeButtons.Each(&HomePart::OnRefreshButtons, *this, *UiController());
    UpdateCharacterExclamationMarkVisibility();
    UpdateEventButtons();
    ModeButtons.Each(&HomePart::OnRefresh, *this, *UiController());
    UpdateTransportMetaCollectionButtonVisibility();
    ModeButtons.Each(&HomePart::OnRefreshed, *this, *UiController());
}

// Badges

bool HomeState::HasUndiscoveredCharacter() const {
    // One match is enough. The character must be on the badge list, exist, still be locked, be
    // allowed to show and not be discovered yet.
    return std::ranges::any_of(CustomizationsManager::CharacterIdsNeedNewBadge, [this](std::string_view name) {
        const std::string id(name);
        return CharacterManager->CharacterCustomizationExists(id) && !CustomizationsManager->IsCharacterUnlocked(id) &&
               CharacterSelectionManager->ShouldShowCharacter(id) && !CustomizationsManager->IsCharacterDiscovered(id);
    });
}

void HomeState::UpdateNotifications() {
    using Badge = HomeUiController::NotificationType;
    HomeUiNotificationsController& badges = *UiController()->Notifications;
    // While the vault tutorial is open the character badge depends on the newest yard: with index
    // 0 it stays off, with index 1 it may show.
    const bool canChooseCharacter = TutorialManager->IsVaultTutorialDone() || YardManager->NewestYardIndex() > 0;
    badges.SetNotificationAllowed(Badge::Builder, YardManager->IsNotificationAllowed());
    badges.SetNotificationAllowed(Badge::Character, canChooseCharacter && HasUndiscoveredCharacter());
    badges.SetNotificationAllowed(Badge::Vault, VaultManager->IsNotificationAllowed());
    badges.SetNotificationAllowed(Badge::Transport,
                                  CanShowTransport() && TransportMetaCollectionManager->IsNotificationAllowed());
    ModeButtons.Each(&HomePart::OnBadges, badges);
    // Comes last, after the permissions above and those that the parts set in OnBadges.
    badges.UpdateNotificationsVisibility();
}

void HomeState::UpdateCharacterExclamationMarkVisibility() {
    UiController()->UpdateCharacterExclamationMark(HasUndiscoveredCharacter(), false);
}

void HomeState::UpdateMissionsButtonVisibility() {
    const bool isShown = YardManager->CanShowMissionsButtonOnCurrentYard() && TutorialManager->CanShowMissionButton();
    UiController()->SetMissionButtonVisibility(isShown);
    // Missions are loaded or created here just while their first automatic opening is still due,
    // and not for a hidden button.
    if (isShown && !TutorialManager->IsMissionAutoOpenDone()) MissionManager->TryCreateNewOrLoadExistingMissions();
}

// The daily contest's button, on the yard that it shares

void HomeState::UpdateTimeTrialButtonVisibility() {
    DailyContestButtonOf(*UiController()).SetVisibility(DailyContestManager->CanShowDailyContestButtonOnCurrentYard());
}

void HomeState::UpdateTimeTrialButtonState() {
    DailyContestButtonController& button = DailyContestButtonOf(*UiController());
    // OnUpdate calls this on every frame, so an inactive button costs no more than this test.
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

// Timed events

void HomeState::UpdateEventButtons() {
    ModeButtons.RefreshAll(*this, *UiController());
}

// The transport collection

bool HomeState::CanShowTransport() const {
    const std::optional<HomeYard> yard = ModeButtons.YardShown(*this);
    // _canShowYardUi is false from a yard switch until the swipe ends, which hides the ride
    // meanwhile. If the parts name no yard the ride is allowed; a yard that they do name must have
    // ParkedRide set.
    return _canShowYardUi && TransportMetaCollectionManager->IsEntryPointUnlocked() && (!yard || yard->ParkedRide) &&
           YardManager->IsCurrentYardUnlockedAndDownloaded();
}

void HomeState::UpdateTransportMetaCollectionButtonVisibility() {
    // The member has the same name as its class, so the type must be qualified here.
    Brisklane::TransportMetaCollectionManager& transports = *TransportMetaCollectionManager;
    // Read before TryUnlock, which may change the answer. The comparison further down limits the
    // pop-up to the call in which the entry point opens.
    const bool wasUnlocked = transports.IsEntryPointUnlocked();
    transports.TryUnlock();

    const bool isShown = CanShowTransport();
    UiController()->SetTransportMetaCollectionButtonVisuals(
        isShown, isShown && transports.SelectedTransport->TransportType == TransportType::None);
    if (isShown && !wasUnlocked && !transports.IsAnyTransportUnlocked)
        UiController()->TransportButton->ShowPopupNewEvent();
}

} // namespace Korvalen::Brisklane
