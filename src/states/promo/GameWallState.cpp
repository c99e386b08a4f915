/*
 * Runs the wall of offers: entering mutes the game, fills the screen with what it needs and starts
 * it, and leaving undoes the muting and the subscription. A tapped tile arrives as a GameWall
 * action, and OnCellClick sorts it by offer type. Rewards, ads and the hub have their own
 * branches, while the remaining offers share the path through the installed app, the network check
 * and the click. HubMapState listens for the opened event to learn when its own scene can go.
 */
#include "states/promo/GameWallState.h"

#include "backend/net/DownloadManager.h"
#include "data/rewards/RewardData.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/native/VideoGalleryDialogState.h"
#include "engine/core/Enum.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "hubmap/core/HubMapManager.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "promo/crosspromo/CrossPromoManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "services/gamewall/BrskGameWallHelper.h"
#include "states/home/HomeState.h"
#include "states/promo/HubMapState.h"
#include "ui/promo/GameWallActionData.h"

namespace Korvalen::Brisklane {

using Enterprise::GameWallOfferType;

void GameWallState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    CrossPromoManager->SetHubOfferActive(Enterprise::HubMapManager::IsHubAvailable());
    GameWallUiController& screen = *UiController();
    // The screen gets its collaborators before OnStart, so that they are in place when it starts.
    screen.CrossPromoManager = CrossPromoManager.Get();
    screen.DownloadManager = DownloadManager.Get();
    screen.Preferences = Preferences.Get();
    screen.GameWallHelper = BrskGameWallHelper.Get();
    // StateData may be absent, and the currency state goes in as a raw pointer that does not keep
    // it alive.
    if (screen.StateData) screen.StateData->CurrencyState = CurrencyManager->CurrencyState().get();
    screen.OnStart();
    Mute(true);
    CrossPromoManager->OnOffersUpdated.Add(this, &GameWallState::OnOffersUpdated);
}

void GameWallState::OnEnterAfterAnimation() {
    BaseDynamicState::OnEnterAfterAnimation();
    // HubMapState may be waiting for this with its scene still loaded under the wall, so the event
    // must not come before the wall covers the screen.
    OnGameWallFullyOpened.Raise();
}

void GameWallState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseDynamicState::OnExit(nextState, data);
    CrossPromoManager->OnOffersUpdated.RemoveAll(this);
    Mute(false);
}

void GameWallState::Mute(bool mute) {
    GameAudioEventMng->SetGameMuteMusic(mute);
    GameAudioEventMng->SetGameMuteSfx(mute);
}

void GameWallState::OnOffersUpdated() {
    if (const auto screen = UiController()) screen->ReloadOffers();
}

void GameWallState::OnAction(GameAction action, const Payload& data) {
    switch (action) {
    case GameAction::Close:
    case GameAction::BackButton: ChangeState(GameStateManager->HomeState); return;
    // OnCellClick dereferences the offer without a check of its own, so a payload of another type
    // or one without an offer has to stop here.
    case GameAction::GameWall:
        if (const auto tapped = data.Shared<GameWallActionData>(); tapped && tapped->GameWallOfferData)
            OnCellClick(*tapped);
        return;
    default: return RejectAction(action);
    }
}

void GameWallState::OnCellClick(const GameWallActionData& data) {
    const auto& offer = data.GameWallOfferData;
    // The casts in these cases are unchecked and rely on OfferType() matching the offer's real
    // class. Types without a case of their own leave the switch and go on to the shared path
    // below.
    switch (offer->OfferType()) {
    case GameWallOfferType::MINI_GAME: return;
    case GameWallOfferType::REWARD:
        if (BrskGameWallHelper->IsRewardAvailable())
            GiveReward(static_cast<const Enterprise::GameWallOfferReward&>(*offer).RewardAmount);
        return;
    case GameWallOfferType::AD:
        CrossPromoManager->ShowAd(static_cast<const Enterprise::GameWallAd&>(*offer));
        UiController()->HideAd(*offer);
        return;
    case GameWallOfferType::HUB:
        // The entry point travels with the change of state and makes the hub return to this wall,
        // not to home, when it is closed.
        ChangeState(GameStateManager->HubMapState, Enterprise::HubMapEntryPoint::GameWall);
        return;
    default: break;
    }
    // An installed app opens before the network check, so it works offline, and it returns before
    // the click event is tracked.
    if (CrossPromoManager->TryOpenInstalledApp(offer)) return;
    // Offline, the tap ends in the dialog: no click is tracked and no offer is followed.
    if (!Enterprise::AppPlugin::IsNetworkAvailable()) return OpenNoInternetConnectionDialog();
    CrossPromoManager->TrackOfferClickEvent(
        Enterprise::PromoOfferEventData(offer, Enterprise::PromoSurface::GameWall, data.Index.x, data.Index.y));
    CrossPromoManager->OnOfferClick(offer);
    // The gallery's tile opens the gallery, as the home screen's button does.
    if (offer->OfferType() == GameWallOfferType::VIDEO_GALLERY)
        DialogStateManager->OpenDialog(
            DialogStateManager->VideoGalleryDialogState,
            std::make_shared<VideoGalleryDialogState::VideoGalleryDialogStateData>("GameWall"));
}

// The balance is checked before anything is given, so a reward is credited in full or not at all.
// For an amount of 5, either 5 bars are added and the dialog shows those 5, or the toast appears
// and RewardConsumed is never reached, which leaves the reward unspent on the screen.
void GameWallState::GiveReward(int amount) {
    if (amount <= 0) return;
    // Bars that the balance could not take whole are not given: the reward waits, and the player hears why.
    if (!PrizeRoom::PaysWhole(*CurrencyManager, "bar-gold", amount))
        return ToastDialogState::SayBalanceFull(*DialogStateManager);
    CurrencyManager->GotFreeCurrency("bar-gold", amount, "reward-gw", "free");
    DialogStateManager->AutoOpenRewardDialog(
        std::make_shared<RewardData>(std::make_shared<Reward>("bar-gold", amount, RewardType::Currency)));
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
    UiController()->RewardConsumed();
}

void GameWallState::OpenNoInternetConnectionDialog() {
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
}

} // namespace Korvalen::Brisklane
