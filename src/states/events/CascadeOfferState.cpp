/*
 * Runs the screen on which a player works along a road of deals, paid for with nothing, with
 * dynamite or with watched videos. A claim goes through in two steps: the deal is first paid out
 * by the manager, then presented as a card animation, a reward dialog, or a trip to the shop or
 * the card reveal that comes back here to play the animation. Members carry what must outlive one
 * call: the leave granted before a video, the deal waiting for the video dialog to go, and the
 * reward dialog waiting for the late update. Back button and touches are blocked while an
 * animation runs.
 */
#include "states/events/CascadeOfferState.h"

#include "data/common/DialogEnterData.h"
#include "data/events/CascadeOfferData.h"
#include "data/popups/MasterPopups.h"
#include "data/rewards/GachaConfig.h"
#include "data/rewards/RewardData.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "events/cascade/CascadeOfferBqEvents.h"
#include "events/cascade/CascadeOfferManager.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/json/JSONNode.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "platform/native/AppPlugin.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "player/currency/PrizeRoom.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/audio/GameAudioEventManager.h"
#include "states/home/HomeState.h"
#include "states/shop/GachaState.h"
#include "states/shop/ShopState.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

bool Has(const CascadeOfferDeal& deal, RewardType type) {
    return std::ranges::any_of(deal.Rewards, [type](const auto& reward) { return reward->Type == type; });
}

} // namespace

void CascadeOfferState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseDynamicState::OnEnter(previousState, data);
    _showsEnd = false;
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(true);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(true);

    _config = CascadeOfferManager->CascadeOfferConfig();
    // An index of 0 or more means that at least one deal has been claimed, so the player no longer
    // needs teaching.
    if (_config && _config->LastClaimedIndex >= 0 && !TutorialManager->IsCascadeOfferTutorialDone())
        TutorialManager->SetTutorialDone(TutorialManager::Stage::CascadeOfferTutorial);
    ResetInactivityTime();
    // The flag is set only when the entry carries this screen's own data, as on the way back from
    // the vault or the lucky cards. On a plain entry it keeps the false that OnExit left.
    if (const auto given = data.Shared<CascadeOfferStateData>())
        _replayRewardClaimAnimOnStateEnter = given->ReplayRewardClaimAnimation;

    UiController()->ShuffleAnimationFinished.Add(this, &CascadeOfferState::OnShuffleAnimationFinished);
    UiController()->EnableTouchesBlock(false);
    _isBackButtonPrevented = false;
    DialogStateManager->OnStateExit.Add(this, &CascadeOfferState::OnDialogStateExit);
    _pendingCascadeOfferDeal = nullptr;
    _pendingRewardDialogStateData = {};

    // The step back must surround SetUi and the show events, since both read the deals through
    // LastClaimedIndex. With an index of 4, the cards are built at 3 and the index is 4 again
    // before the animation asks for the deals that follow.
    const bool replay = _replayRewardClaimAnimOnStateEnter;
    // The deal just claimed shows once more as the first card, so that the claim can be seen.
    if (replay && _config) --_config->LastClaimedIndex;
    SetUi();
    CascadeOfferManager->TrySendStartEvent();
    // On a replay the first card is the deal already claimed, so a video on it is not counted as
    // shown again.
    TriggerBqEventVideoShow(false, replay);
    if (_config) UiController()->SetOffersTheme(_config->RewardBackgroundColor);
    if (replay) {
        _replayRewardClaimAnimOnStateEnter = false;
        if (_config) ++_config->LastClaimedIndex;
        PlayAfterRewardClaimAnimation();
    }
}

// Undoes what OnEnter set up. The pending deal, dialog and replay flag are dropped here, so that a
// later plain entry does not present an old claim.
void CascadeOfferState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseDynamicState::OnExit(nextState, data);
    DialogStateManager->OnStateExit.RemoveAll(this);
    // The screen's controller may already be gone by now, hence the check that OnEnter does
    // without.
    if (const auto screen = UiController()) {
        screen->ShuffleAnimationFinished.RemoveAll(this);
        screen->HideTutorialHand();
    }
    _pendingCascadeOfferDeal = nullptr;
    _pendingRewardDialogStateData = {};
    _replayRewardClaimAnimOnStateEnter = false;
    // The shop and the card reveal can hand control back to this screen, so the video numbering
    // runs on across them. Any other exit starts it again at 1.
    const bool detour = nextState && (nextState == GameStateManager->ShopState.Get() ||
                                      nextState == GameStateManager->GachaState.Get());
    if (!detour) _bqEventVideoSeqNum = 1;
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoice(false);
    GameAudioEventMng->SetGameMuteSfxGameOneshotVoiceBuilder(false);
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(
        popups->MasterPopupStateConfig->Joined.Find<Enterprise::MasterPopup>("CascadeOfferPopup"));
}

void CascadeOfferState::OnAction(GameAction action, const Payload& data) {
    const auto deal = data.Shared<CascadeOfferDeal>();
    switch (action) {
    case GameAction::BackButton:
        if (_isBackButtonPrevented) return;
        [[fallthrough]];
    case GameAction::Close: return GoBack();
    case GameAction::WatchVideo:
        // Room for the rewards is checked before the video starts, so that nobody watches one for
        // a deal that would not fit.
        if (deal && !LandsWhole(*deal)) return;
        // The leave is taken now and kept until the reward arrives, which is what lets a video
        // finished after the offer's end still pay.
        if (deal) _videoLeave = CascadeOfferManager->Allows("video");
        if (deal && _videoLeave) HandleWatchVideoAction(deal);
        return;
    case GameAction::VideoReward:
        if (deal) HandleVideoRewardAction(deal);
        return;
    case GameAction::Locked:
        if (deal) UiController()->EnableLockedOverlay(deal);
        return;
    case GameAction::Free:
        // A full balance is reported by LandsWhole before the manager is asked for leave.
        if (deal && !LandsWhole(*deal)) return;
        if (const auto leave = deal ? CascadeOfferManager->Allows("deal") : std::nullopt)
            HandleFreeAction(*leave, deal);
        return;
    case GameAction::BuyWithDynamite:
        if (deal && LandsWhole(*deal)) HandleBuyWithDynamiteAction(deal);
        return;
    default: return BaseDynamicState::OnAction(action, data);
    }
}

void CascadeOfferState::OnUpdate() {
    BaseDynamicState::OnUpdate();
    AdjustTutorialHandVisibility();
    // A road left open across the end shows it on every card, beside the countdown's "Over".
    if (!_showsEnd && _config && !CascadeOfferManager->Enabled()) {
        // Set before the call so that the end is shown once per visit; OnEnter clears it.
        _showsEnd = true;
        UiController()->ShowOfferOver();
    }
}

void CascadeOfferState::OnLateUpdate() {
    BaseDynamicState::OnLateUpdate();
    // The reward dialog opens from here and not from PresentClaim, which can run while the video
    // dialog is still on its way out. The exchange empties the member, so the dialog opens once.
    if (_pendingRewardDialogStateData.IsNone()) return;
    DialogStateManager->AutoOpenRewardDialog(std::exchange(_pendingRewardDialogStateData, {}));
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
}

void CascadeOfferState::Exit() {
    GoBack();
}

void CascadeOfferState::GoBack() {
    ChangeState(GameStateManager->HomeState);
}

std::string CascadeOfferState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                  Enterprise::MasterPopupResolution& resolution) {
    // The manager answers with a reason for refusal; an empty one means that the popup can open.
    std::string reason = CascadeOfferManager->CanShowPopUp();
    resolution =
        reason.empty() ? Enterprise::MasterPopupResolution::CanOpen : Enterprise::MasterPopupResolution::GameCriteria;
    return reason;
}

// The screen.

void CascadeOfferState::SetUi() {
    if (!_config) return;
    const CascadeOfferConfig& offer = *_config;
    CascadeOfferUiController& screen = *UiController();
    screen.SetBackground(offer.BackgroundCreative);
    screen.SetHeaderBackground(offer.HeaderBackgroundCreative);
    screen.SetHeaderBorder(offer.HeaderBorderPatternCreative);
    screen.SetHeaderTitleBackground(offer.HeaderTitleBackgroundCreative);
    screen.SetHeaderTitleText(offer.HeaderTitleTextLocKey, offer.HeaderTitleTextTopColor,
                              offer.HeaderTitleTextBottomColor);
    screen.SetHeaderTitleTextOutline(offer.HeaderTitleTextOutlineColor, offer.HeaderTitleTextOutlineDistance);
    screen.SetHeaderTitleTextShadow(offer.HeaderTitleTextShadowColor, offer.HeaderTitleTextShadowDistance);
    screen.SetTimer(offer.OfferExpiredTextColor, offer.OfferExpiredTextOutlineColor, offer.EndTime);
    screen.SetRoadIcons(offer.RoadStraightCreative, offer.RoadCornerCreative, offer.RoadEndCreative);
    screen.SetClaimParticleEffect(offer.ClaimParticleEffectIndex);
    screen.SetBackgroundParticleEffect(offer.BackgroundParticleEffectIndex);
    // The cells get their deals first, then are initialised, and the first one's footer is filled
    // in last. OnShuffleAnimationFinished keeps the same order.
    UpdateOfferCells();
    screen.InitOfferCells();
    screen.UpdateFirstCellFooter(CascadeOfferManager->ActiveOfferCurrentVideosWatched);
}

void CascadeOfferState::UpdateOfferCells() {
    if (_config) UiController()->SetOfferCells(CascadeOfferManager->GetDealsToDisplay(*_config));
}

void CascadeOfferState::TriggerBqEventVideoShow(bool checkOnlyLastDeal, bool ignoreFirstDeal) {
    if (!_config) return;
    // With four cards the loop visits 2, 1 and 0. With ignoreFirstDeal it stops before 0, and with
    // checkOnlyLastDeal it looks at card 2 and no further, whether or not that is a video. The
    // signed size matters: an empty or single-card list starts below zero and sends nothing.
    const auto deals = CascadeOfferManager->GetDealsToDisplay(*_config);
    // The last card is only glimpsed, so it is never counted as shown.
    for (int i = std::ssize(deals) - 2; i >= 0; --i) {
        if (i == 0 && ignoreFirstDeal) break;
        if (deals[i]->Type == CascadeOfferRewardType::Video) SendVideoOffer("object-show", *deals[i]);
        if (checkOnlyLastDeal) break;
    }
}

void CascadeOfferState::SendVideoOffer(const std::string& eventId, const CascadeOfferDeal& deal) {
    // Reads _config unchecked, so callers must have made sure that there is one.
    CascadeOfferBqEvents::AddBqEventVideoOffers(*_config, eventId, _bqEventVideoSeqNum, deal.DealPosition,
                                                CascadeOfferManager->ActiveOfferCurrentVideosWatched,
                                                deal.VideosRequired);
}

void CascadeOfferState::PlayAfterRewardClaimAnimation() {
    // The back button and touches stay blocked until OnShuffleAnimationFinished lifts both, so
    // this must be followed by an animation that ends in that event.
    _isBackButtonPrevented = true;
    CascadeOfferUiController& screen = *UiController();
    screen.EnableTouchesBlock(true);
    screen.SetClaimedRewardPrices();
    // Hands over the deals as they stand after the claim. InitOfferCells is left for the end of
    // the shuffle.
    UpdateOfferCells();
    screen.TriggerClaimRewardAnimation();
}

void CascadeOfferState::OnShuffleAnimationFinished() {
    UpdateOfferCells();
    UiController()->InitOfferCells();
    UiController()->UpdateFirstCellFooter(CascadeOfferManager->ActiveOfferCurrentVideosWatched);
    UiController()->EnableTouchesBlock(false);
    // The shuffle has brought one more card fully into view, the last but one, so that one alone
    // is checked for a video.
    TriggerBqEventVideoShow(true, false);
    if (const auto next = CascadeOfferManager->GetNextDeal(); next && _config)
        CascadeOfferBqEvents::AddBqEventRewardReady(*_config, *next);
    _isBackButtonPrevented = false;
}

// Paying for a deal.

bool CascadeOfferState::LandsWhole(const CascadeOfferDeal& deal) {
    // The rewards must fit together as a whole. The toast is shown from here, so a caller that
    // gets false just stops.
    if (PrizeRoom::PaysWhole(*CurrencyManager, deal.Rewards)) return true;
    ToastDialogState::SayBalanceFull(*DialogStateManager);
    return false;
}

void CascadeOfferState::HandleFreeAction(const Brisklane::CascadeOfferManager::Leave& leave,
                                         const std::shared_ptr<CascadeOfferDeal>& deal) {
    // Also the last step of a dynamite purchase, once the price is taken. Paying out comes before
    // presenting, because presenting may leave this screen.
    ClaimDealRewards(leave, deal, false);
    PresentClaim(deal);
}

void CascadeOfferState::HandleBuyWithDynamiteAction(const std::shared_ptr<CascadeOfferDeal>& deal) {
    // Asked again after a detour to the store for dynamite, which stays the player's if the offer ended meanwhile.
    const auto leave = deal->DynamitesRequired < 1 ? std::nullopt : CascadeOfferManager->Allows("deal");
    // Leave is also empty for a price below 1, so a deal without a dynamite price cannot be had
    // through this path.
    if (!leave) return;
    const int balance = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::DynamiteCurrencyId);
    if (balance >= deal->DynamitesRequired) {
        CurrencyManager->TakeCurrency(*leave, BrskCurrencyManager::DynamiteCurrencyId, deal->DynamitesRequired,
                                      TrackingEventId, BrskCurrencyManager::DynamiteCurrencyId);
        return HandleFreeAction(*leave, deal);
    }
    // The pack is chosen for the shortfall: a deal at 50 with a balance of 30 asks for one to
    // cover 20. A balance of exactly 50 has already been enough above.
    const auto pack = PurchaseHelper->SelectAppropriateDynamitePurchasePack(deal->DynamitesRequired - balance);
    if (!pack) return;
    NoDynamiteDelegates delegates;
    delegates.PurchaseSuccessful = [this, deal] {
        // The purchase may succeed after the player has left this screen. If not, the whole check
        // runs again with the new balance and a fresh leave.
        if (GameStateManager->CurrentState() == this) HandleBuyWithDynamiteAction(deal);
    };
    DialogStateManager->OpenDialog(DialogStateManager->NoDynamiteCurrencyDialogState,
                                   std::make_shared<NoDynamiteDialogData>(delegates, pack));
}

void CascadeOfferState::HandleWatchVideoAction(const std::shared_ptr<CascadeOfferDeal>& deal) {
    if (!_config) return;
    // The click is recorded before the network and the video supply are checked, so it counts even
    // when no video starts.
    SendVideoOffer("object-click", *deal);
    if (!Enterprise::AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
        return;
    }
    if (!VideoClipManager->VideoClipAvailable()) {
        SendVideoOffer("object-no-fill", *deal);
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
        return;
    }
    // Lifted by the video's reward or, if the video fails, by the dialog's exit.
    _isBackButtonPrevented = true;
    auto video = std::make_shared<WatchVideoDialogData>();
    video->SuccessAction = GameAction::VideoReward;
    // The deal travels with the dialog and comes back through OnAction as the data of VideoReward.
    video->SuccessActionData = Payload(deal);
    video->FailAction = GameAction::None;
    JSONClass custom;
    custom["cascadeOfferEventId"] = _config->Id;
    video->EventCustomData = custom;
    video->AnalyticsOfferType = TrackingEventId;
    video->AnalyticsEntryPoint = std::to_string(deal->DealPosition);
    video->AnalyticsSeqNumOrVideo = _bqEventVideoSeqNum;
    DialogStateManager->OpenDialog(DialogStateManager->RewardWatchVideoDialogState, video);
    // Raised after the dialog has taken its number, so the click and its video share one. An
    // attempt without network or fill does not use a number up.
    ++_bqEventVideoSeqNum;
}

void CascadeOfferState::HandleVideoRewardAction(const std::shared_ptr<CascadeOfferDeal>& deal) {
    _isBackButtonPrevented = false;
    // A reference to the manager's own counter, so the changes below are what SaveVideosWatched
    // stores.
    int& watched = CascadeOfferManager->ActiveOfferCurrentVideosWatched;
    ++watched;
    const bool paid = watched >= deal->VideosRequired;
    if (paid) watched = 0;
    CascadeOfferManager->SaveVideosWatched();
    // With three videos required, the third sets the stored count to 0 while the footer still
    // reads 3, as the paid card stays in view until it is presented.
    UiController()->UpdateFirstCellFooter(paid ? deal->VideosRequired : watched);
    if (!paid) return;
    // The last video pays for the deal: it is claimed now, and shown once the video's dialog has gone. A video that was
    // started while the offer ran has been watched, and pays whenever it ends.
    const auto leave = std::exchange(_videoLeave, std::nullopt);
    // The exchange uses the leave up, so one grant cannot claim twice.
    if (!leave) return;
    ClaimDealRewards(*leave, deal, true);
    _pendingCascadeOfferDeal = deal;
}

void CascadeOfferState::OnDialogStateExit(BaseDialogState* nextDialog, const Payload&) {
    const BaseDialogState* leaving = DialogStateManager->CurrentState();
    // Another dialog about to follow, or one other than the video's leaving, changes nothing here.
    // CurrentState still names the dialog that is leaving.
    if (nextDialog || !Engine::CastTo<const RewardWatchVideoDialogState>(leaving)) return;
    _isBackButtonPrevented = false;
    // Empty when the video failed or more videos are needed; then just the back button is
    // released.
    if (const auto deal = std::exchange(_pendingCascadeOfferDeal, nullptr)) PresentClaim(deal);
}

void CascadeOfferState::ClaimDealRewards(const Brisklane::CascadeOfferManager::Leave& leave,
                                         const std::shared_ptr<CascadeOfferDeal>& deal, bool paidWithVideos) {
    // Read before the claim, which moves the road on; the claim event below needs the deal as it
    // stood before.
    const auto next = CascadeOfferManager->GetNextDeal();
    CascadeOfferManager->ClaimDeal(leave, *deal, paidWithVideos);
    if (!TutorialManager->IsCascadeOfferTutorialDone())
        TutorialManager->SetTutorialDone(TutorialManager::Stage::CascadeOfferTutorial);
    ResetInactivityTime();
    if (next && _config) CascadeOfferBqEvents::AddBqEventRewardClaim(*_config, *next);
    // What the deal paid is the player's; a character that it unlocked is the one shown from now on.
    for (const auto& reward : deal->Rewards)
        if (reward->Type == RewardType::Character) CharacterManager->SelectCharacter(reward->CurrencyId, true);
}

void CascadeOfferState::PresentClaim(const std::shared_ptr<CascadeOfferDeal>& deal) {
    // The first match wins: a deal with both lucky cards and a character goes to the cards.
    // Whichever way is taken, it is meant to end in the claim animation.
    if (Has(*deal, RewardType::LuckyCards)) return OpenLuckyCards();
    if (Has(*deal, RewardType::DiamondVault) || Has(*deal, RewardType::FreeVault)) return TryToOpenVault();
    const auto character =
        std::ranges::find_if(deal->Rewards, [](const auto& reward) { return reward->Type == RewardType::Character; });
    if (character == deal->Rewards.end()) return PlayAfterRewardClaimAnimation();
    auto dialog = std::make_shared<CharacterRewardData>((*character)->Sprite);
    dialog->OnCloseDelegate = [this] {
        if (GameStateManager->CurrentState() == this) PlayAfterRewardClaimAnimation();
    };
    _pendingRewardDialogStateData = Payload(std::shared_ptr<RewardData>(dialog));
}

void CascadeOfferState::TryToOpenVault() {
    auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    shop->StateAfterOpeningVault = this;
    // Handed back to this screen by way of the shop, it makes OnEnter show the claimed card again
    // and play the animation missed here.
    auto replay = std::make_shared<CascadeOfferStateData>();
    replay->ReplayRewardClaimAnimation = true;
    shop->StateDataAfterOpeningVault = replay;
    DialogStateManager->CloseCurrentDialogIfPresent();
    ChangeState(GameStateManager->ShopState, shop);
}

void CascadeOfferState::OpenLuckyCards() {
    if (!_config) return;
    auto replay = std::make_shared<CascadeOfferStateData>();
    replay->ReplayRewardClaimAnimation = true;
    // The reveal takes its look from the offer, and is given the offer's own character and skin
    // rewards as ones to exclude.
    auto config = std::make_shared<GachaConfig>(GachaConfig{
        .Background = _config->GachaBackgroundCreative,
        .TitleTextColor = _config->GachaTitleTextColor,
        .CardBackIcon = _config->GachaBackIconCreative,
        .CardBack = _config->GachaCardBackCreative,
        .ExcludedRewardSkins = CascadeOfferManager->GetCascadeOfferRewardsCharactersSkinsIds(),
        .StateAfterCardsReveal = this,
        .StateDataAfterCardsReveal = replay,
    });
    auto data = std::make_shared<GachaStateData>();
    data->Config = std::move(config);
    DialogStateManager->CloseCurrentDialogIfPresent();
    ChangeState(GameStateManager->GachaState, data);
}

// The hint hand.

void CascadeOfferState::ResetInactivityTime() {
    // At time 100 with a limit of 8 seconds, the hand is due from 108. Entering and claiming
    // restart the wait; the other actions handled here do not.
    _nextMaxInactivityTime =
        Engine::Time::Now() +
        static_cast<float>(CascadeOfferManager->GlobalCascadeOfferConfig->MaxScreenInactivitySeconds);
}

void CascadeOfferState::AdjustTutorialHandVisibility() {
    CascadeOfferUiController& screen = *UiController();
    // The hand points at a free deal while the offer runs, so it goes away when the offer ends.
    const bool free = CascadeOfferManager->Enabled() && CascadeOfferManager->IsNextDealFree();
    // Until the tutorial is done the hand does not wait for the player to be idle.
    const bool due = !TutorialManager->IsCascadeOfferTutorialDone() || Engine::Time::Now() >= _nextMaxInactivityTime;
    if (free && due)
        screen.ShowTutorialHand();
    else
        screen.HideTutorialHand();
}

} // namespace Korvalen::Brisklane
