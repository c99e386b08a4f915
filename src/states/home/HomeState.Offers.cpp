/*
 * Runs the offers that home puts before the player: the chest with its reward video, and the
 * notification banner, during which the ad banner is switched off. OnUpdate keeps both current, so
 * the chest's look and the ad switch are compared with a stored value and touched on a change. A
 * tap on the chest leads to the roulette for a free spin, or else to the video dialog. The banner
 * goes when a dialog opens or home is left.
 */
#include "states/home/HomeState.h"

#include "backend/timing/AppSession.h"
#include "data/common/DialogEnterData.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "events/EventTokens.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "platform/native/AppPlugin.h"
#include "platform/native/UserSupportManager.h"
#include "player/TutorialManager.h"
#include "player/record/BrskPersistenceManager.h"
#include "promo/ads/BannerAdManager.h"
#include "promo/banner/NotificationBannerManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/shop/RouletteState.h"
#include "ui/toolkit/screens/NotificationBannerController.h"

namespace Korvalen::Brisklane {

// The chest

void HomeState::CheckDeliveryPackageType() {
    DeliveryPackageController& chest = *LogicController()->DeliveryPackageController;
    if (BrskAdManager::AdLabelsAreParsed())
        chest.EnableAdLabel(HasFlag(BrskAdManager::AdLabelEnabledFlags(), AdLabelButtons::RewardChest));

    const std::optional<EventChestItem> eventItem = EventTokens->ChestItem();
    DeliveryPackageType type{.Premium = PremiumRouletteEventManager->IsEnabled(),
                             .Doubler = DoublerRouletteEventManager->IsActive()};
    // An event's item wins over the crown. Premium alone gives the crown; premium with the doubler
    // active and no event item sets no item here.
    if (eventItem)
        type.ItemId = eventItem->ItemId;
    else if (type.Premium && !type.Doubler)
        type.ItemId = "crown";
    // The exchange stores the new type and yields the old one, so ChangeType runs when something
    // differs and not on every frame.
    if (std::exchange(_deliveryPackageType, type) != type)
        chest.ChangeType(type.Premium, type.Doubler, eventItem ? eventItem->Event.get() : nullptr);
}

void HomeState::UpdateDeliveryPackageState(bool playFallDownEvenIfAlreadyPlayed) {
    if (!LogicController()) return;
    DeliveryPackageController& chest = *LogicController()->DeliveryPackageController;
    VideoClipManager->UpdateTimeOutsForRandomRewards();
    // A yard that is being unlocked hides the chest too, whatever the video timers allow.
    if (!VideoClipManager->CanShowDeliveryPackageAndVideoForRandomReward() || LogicController()->IsNewYardUnlocking() ||
        !YardManager->CanShowDeliveryPackage())
        return chest.Hide();

    // OnUpdate passes true on every frame, and with a visible chest that skips this block, so the
    // show event is not sent over and over. Passing false starts a new offer even for a visible
    // chest.
    if (!playFallDownEvenIfAlreadyPlayed || !chest.Visible()) {
        RewardWatchVideoDialogState::VideoOfferSeqNum() = 1;
        AddVideoOfferEvent("object-show");
    }
    if (chest.Visible()) return;
    // The stored id is replaced as it is compared. The first show of a session finds another id
    // and plays the fall; a later one in that session plays it just if the caller asks.
    const bool isFirstOfSession =
        std::exchange(_deliveryPackageFallDownSessionId, AppSession->SessionId()) != AppSession->SessionId();
    chest.SetYard(YardManager->CurrentYardController);
    chest.Show(isFirstOfSession || playFallDownEvenIfAlreadyPlayed);
}

JSONNode HomeState::VideoOfferCustomData() const {
    JSONClass data;
    // Premium is asked first, so with both events active the offer is reported as premium.
    data["offerType"] = PremiumRouletteEventManager->IsActive()   ? "premium"
                        : DoublerRouletteEventManager->IsActive() ? "doubler"
                                                                  : "normal";
    data["tokenEvent"] = EventTokens->AnalyticsId();
    return data;
}

void HomeState::AddVideoOfferEvent(const std::string& eventId) {
    SharedEventsManager->AddRandomVideoOfferEvent(eventId, YardManager->AnalyticsCurrentRunMode(), {}, false,
                                                  VideoOfferCustomData());
}

void HomeState::ActionWatchVideo(bool fromInfoDialog) {
    // Logged ahead of the network check, so a tap made offline counts as well.
    if (!fromInfoDialog) AddVideoOfferEvent("object-click");
    if (!RequireNetwork()) return;
    if (!PremiumRouletteEventManager->IsActive() || !PremiumRouletteEventManager->FreeSpin()) return DirectWatchVideo();
    ChangeState(GameStateManager->RouletteState);
    // Cleared after ChangeState, so whatever runs within that call still finds the free spin set.
    PremiumRouletteEventManager->SetFreeSpin(false);
}

void HomeState::DirectWatchVideo() {
    const auto video = std::make_shared<WatchVideoDialogData>();
    video->SuccessAction = GameAction::VideoReward;
    video->CloseOnMainStateExit = true;
    video->EventCustomData = VideoOfferCustomData();
    video->AnalyticsEntryPoint = YardManager->AnalyticsCurrentRunMode();
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, video);
}

// The notification banner

bool HomeState::IsNotificationBannerUp() const {
    // IsShown can still hold while the banner is on its way out, so hiding is tested as well.
    return UiController()->NotificationBanner->IsShown() && !UiController()->NotificationBanner->IsHiding();
}

void HomeState::TryShowNotificationBanner() {
    if (DialogStateManager->IsActive() || !DialogStateManager->PostLoadingDialogState->WasClosed()) return;
    // A banner that is still hiding also blocks the next one. The test keeps the handler below
    // from being added twice for one showing.
    if (!UiController()->IsUIInteractable() || UiController()->NotificationBanner->IsShown()) return;
    const auto banner = NotificationBannerManager->GetActiveItem();
    if (!banner) return;

    UiController()->NotificationBanner->ShowBanner(*banner);
    NotificationBannerManager->OnMustHide.Add(this, &HomeState::HideNotificationBanner);
    NotificationBannerManager->Shown();
}

void HomeState::HideNotificationBanner() {
    // Undoes the Add in TryShowNotificationBanner. An answer, a pause and the manager's own signal
    // all end here.
    NotificationBannerManager->OnMustHide.Remove(this, &HomeState::HideNotificationBanner);
    UiController()->NotificationBanner->HideBanner();
}

void HomeState::AnswerNotificationBanner(bool clicked) {
    // A second tap while the banner is hiding is ignored, so it is not counted as another answer.
    if (!IsNotificationBannerUp()) return;
    if (clicked)
        NotificationBannerManager->Clicked();
    else
        NotificationBannerManager->Closed();
    HideNotificationBanner();
}

void HomeState::TryPauseAndHideNotificationBannerShowing() {
    if (!IsNotificationBannerUp()) return;
    // The player gave no answer here, so neither Clicked nor Closed is reported.
    NotificationBannerManager->StopShowing();
    HideNotificationBanner();
}

void HomeState::HideAdBannerForNotificationBanner() {
    if (!BannerAdManager->IsBannerAllowedInState(Name())) return;
    const bool isOpen = UiController()->NotificationBanner->IsShown();
    // Acts when the banner has come or gone since the last call and returns on the frames between.
    // OnExit sets the stored value back to false.
    if (std::exchange(_previousNotificationBannerIsOpen, isOpen) == isOpen) return;

    if (isOpen) {
        BannerAdManager->SetBannerEnabled(false);
    } else if (TutorialManager->AreInitialTutorialsDone()) {
        // Before the initial tutorials are done, a closing banner does not bring the ads on.
        BannerAdManager->SetBannerEnabled(true);
        BrskAdManager->SetBannerPosition(AdBannerPosition());
    }
}

// Rewards and messages

void HomeState::CheckIfUserSupportMessagePending() {
    // While there is no network, a dialog is open or a restore is pending, the message waits;
    // OnUpdate asks again on the next frame.
    if (UserSupportManager->IsMessagePending() && AppPlugin::IsNetworkAvailable() && !DialogStateManager->IsActive() &&
        PersistenceManager->GetValidPendingRestoreTypes() == PersistenceType::None)
        UserSupportManager->ShowPendingMessage();
}

} // namespace Korvalen::Brisklane
