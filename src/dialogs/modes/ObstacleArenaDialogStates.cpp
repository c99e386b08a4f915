/*
 * Leads the player through the arena's dialogs for rewards, missing tickets, leaving and pausing.
 * The reward dialog hands its data to the video dialog, which comes back with the doubled reward
 * after a success and with the same data after a failure. The no-tickets dialog takes one of two
 * routes for its video, depending on whether the save-me dialog opened it, and on that route it
 * works through the save-me dialog's arena part. What a dialog keeps between entries matters here,
 * because alerts and videos interrupt it and then lead back.
 */
#include "dialogs/modes/ObstacleArenaDialogStates.h"

#include "data/modes/ObstacleArenaTournament.h"
#include "data/rewards/RewardData.h"
#include "data/run/RunnerMode.h"
#include "data/run/RunnerStateData.h"
#include "data/shop/IapPacks.h"
#include "data/shop/ShopConfiguration.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/modes/ObstacleArenaSaveMeDialogPart.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "dialogs/run/SaveMeDialogState.h"
#include "dialogs/video/RewardWatchVideoDialogState.h"
#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "modes/arena/ObstacleArenaBqEvents.h"
#include "modes/arena/ObstacleArenaManager.h"
#include "modes/arena/ObstacleArenaRun.h"
#include "platform/native/AppPlugin.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/CurrencyState.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/ads/WatchVideoManager.h"
#include "ui/events/arena/ObstacleArenaDialogControllers.h"
#include "ui/events/arena/ObstacleArenaWidgets.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* TicketVideo = "obstacle-arena-ticket";
constexpr const char* DoublerVideo = "obstacle-arena-doubler";

void VideoOffer(std::string_view eventId, std::string_view videoType) {
    ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent("video-offers", eventId, videoType);
}

} // namespace

// Rewards

void ObstacleArenaRewardDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    // Coming back from an alert or the video, it keeps what it showed unless it is given something new.
    if (auto reward = data.Shared<RewardData>()) _data = std::move(reward);
    // Nothing was handed in and nothing was kept, so there is no reward to show and the controller
    // is left alone.
    if (!_data) {
        ChangeState(nullptr);
        return;
    }
    DialogController()->SetData(*_data);
}

// Tells a detour from a real leave. The doubling video and the two alerts can lead back here, so
// OnExit keeps the data for them and BlockOtherDialogs lets them through. A plain close has a null
// next and gives false, which releases the data.
bool ObstacleArenaRewardDialogState::KeepsData(const BaseDialogState* next) const {
    return next && (Engine::CastTo<const ObstacleArenaRewardWatchVideoDialogState>(next) ||
                    next == DialogStateManager->NoInternetConnectionDialogState.Get() ||
                    next == DialogStateManager->NoVideoFillDialogState.Get());
}

void ObstacleArenaRewardDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    if (KeepsData(nextState)) return;
    // The data leaves the field before its handler runs, and the handler leaves the data before it
    // is called. A handler that leads back into this dialog therefore finds neither, and cannot
    // run a second time.
    const auto reward = std::exchange(_data, nullptr);
    if (reward && reward->OnCloseDelegate) std::exchange(reward->OnCloseDelegate, nullptr)();
}

bool ObstacleArenaRewardDialogState::BlockOtherDialogs(BaseDialogState* other) {
    return !KeepsData(other);
}

void ObstacleArenaRewardDialogState::OnAction(DialogAction action, const Payload& data) {
    // The cast gives null for a plain RewardData: such a reward can be shown and closed, but has
    // no cosmetic to equip and nothing to double.
    const auto arena = std::dynamic_pointer_cast<ObstacleArenaCurrencyRewardDialogData>(_data);
    switch (action) {
    // Back is ignored here, while the no-tickets and exit dialogs below close on it.
    case DialogAction::BackButton: return;
    case DialogAction::Confirm:
        // Only Confirm equips a won cosmetic; Close leaves without doing so.
        if (arena && arena->HasCosmeticReward() && arena->OnEquipCosmeticReward) arena->OnEquipCosmeticReward();
        ChangeState(nullptr);
        return;
    case DialogAction::Close: ChangeState(nullptr); return;
    case DialogAction::WatchVideo: return WatchVideo();
    default: CommonDialogState::OnAction(action, data);
    }
}

void ObstacleArenaRewardDialogState::WatchVideo() {
    const auto arena = std::dynamic_pointer_cast<ObstacleArenaCurrencyRewardDialogData>(_data);
    if (!arena || !arena->CanDoubleReward()) return;
    // The click counts before the network and the video are checked. An offline click is thus
    // reported as object-click alone, and a click with no video to show as object-click followed
    // by object-no-fill.
    VideoOffer("object-click", DoublerVideo);
    if (!AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    } else if (VideoClipManager->CanShowVideoForReward()) {
        // The whole record goes along, as the video dialog needs its DoubledRewardData on success
        // and hands the record itself back on failure.
        ChangeState(DialogStateManager->Joined<ObstacleArenaRewardWatchVideoDialogState>(), Payload(arena));
    } else {
        VideoOffer("object-no-fill", DoublerVideo);
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
    }
}

// No tickets

std::shared_ptr<Enterprise::PurchasePack> ObstacleArenaNoTicketsDialogState::MakeTicketPack() const {
    // Null when the shop has no such pack. OnEnter passes that on to the controller as it is, and
    // Buy tries again.
    const BrskIapPack* pack = IapPacks::Instance().ObstacleArenaTicketsS;
    return pack ? PurchaseHelper->CreateValidPurchasePack(pack->IapPack()) : nullptr;
}

void ObstacleArenaNoTicketsDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    if (const auto request = data.Shared<ObstacleArenaNoTicketsDialogData>()) {
        _returnState = request->ReturnState;
        // Either sign is enough: a request that merely names the save-me dialog as its ReturnState
        // also counts as opened from it.
        _openedFromSaveMe =
            request->OpenedFromSaveMe || request->ReturnState == DialogStateManager->SaveMeDialogState.Get();
    } else if (previousState != DialogStateManager->NoInternetConnectionDialogState.Get() &&
               previousState != DialogStateManager->NoVideoFillDialogState.Get()) {
        // A fresh opening without a request has no dialog to go back to. On the way back from an
        // alert this branch is skipped and both fields stay, or closing would no longer lead to
        // the save-me dialog.
        _returnState = nullptr;
        _openedFromSaveMe = false;
    }
    _ticketPurchasePack = MakeTicketPack();
    DialogController()->SetData(
        _ticketPurchasePack,
        CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::ObstacleArenaTicketCurrencyId),
        !_openedFromSaveMe);
    VideoOffer("popup-show", TicketVideo);
}

// Three cases: while the game state offers the ticket video, the reward video and both alerts may
// come in; otherwise, when opened from save-me, just the alerts may; when opened from elsewhere,
// everything is blocked.
bool ObstacleArenaNoTicketsDialogState::BlockOtherDialogs(BaseDialogState* other) {
    const bool isAlert = other == DialogStateManager->NoInternetConnectionDialogState.Get() ||
                         other == DialogStateManager->NoVideoFillDialogState.Get();
    if (_offeringTicketVideo) return !isAlert && other != DialogStateManager->RewardWatchVideoDialogState.Get();
    return !_openedFromSaveMe || !isAlert;
}

void ObstacleArenaNoTicketsDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Close: return Close();
    case DialogAction::WatchVideo: return WatchVideo();
    case DialogAction::Buy:
        // A pack that could not be made on entry gets another try at the click. If it is still
        // null, the click does nothing.
        if (!_ticketPurchasePack) _ticketPurchasePack = MakeTicketPack();
        if (_ticketPurchasePack) PurchaseHelper->ProcessPurchase(_ticketPurchasePack, Name());
        return;
    case DialogAction::OpenIAP: {
        // Opened from save-me, a run is still waiting to be continued or ended, so the way to the
        // shop stays shut.
        if (_openedFromSaveMe) return;
        ChangeState(nullptr);
        auto shop = std::make_shared<ShopStateData>();
        shop->ScrollToScrollSection = ShopScrollSection::Top;
        GameStateManager->FireAction(GameAction::Iap, Payload(shop));
        return;
    }
    default: CommonDialogState::OnAction(action, data);
    }
}

void ObstacleArenaNoTicketsDialogState::WatchVideo() {
    VideoOffer("popup-click", TicketVideo);
    if (!_openedFromSaveMe) {
        // The game state offers the video, which takes this dialog's place; a closing that played first would
        // still block it. Where the state starts the tournament instead, the dialog closes.
        _offeringTicketVideo = true;
        GameStateManager->FireAction(GameAction::WatchVideo, Payload(RunnerMode::ObstacleArena));
        // The exception covers just the call above. A dialog that the action opened after
        // returning would meet the ordinary blocking rule again.
        _offeringTicketVideo = false;
        if (DialogStateManager->CurrentState() == this) ChangeState(nullptr);
        return;
    }
    if (!AppPlugin::IsNetworkAvailable()) {
        DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
    } else if (VideoClipManager->CanShowVideoForReward() && WatchVideoManager->CanContinueRunByWatchingVideo()) {
        // The save-me part does the continuing, since the run's status and the offer's events are
        // handled there. This dialog only checks beforehand that a video can be shown.
        Need(DialogStateManager->SaveMeDialogState->FindPart<ObstacleArenaSaveMeDialogPart>())
            .TryContinueObstacleArenaSaveMeWithWatchVideoFromNoTickets();
    } else {
        VideoOffer("object-no-fill", TicketVideo);
        DialogStateManager->OpenDialog(DialogStateManager->NoVideoFillDialogState);
    }
}

// Sets the flag that the save-me part copies in Fill and clears in OnEnter. It has to be set
// before the state change that leads back, or the panel would play its opening animation again.
void ObstacleArenaNoTicketsDialogState::TellSaveMeToOpenInstantly() const {
    if (_openedFromSaveMe) {
        Need(DialogStateManager->SaveMeDialogState->FindPart<ObstacleArenaSaveMeDialogPart>())
            .OpenObstacleArenaFromInstantBookmarkOnNextEnter = true;
    }
}

void ObstacleArenaNoTicketsDialogState::Close() {
    TellSaveMeToOpenInstantly();
    ChangeState(_returnState);
}

// A purchase leads to the reward dialog first, which is given the stored return dialog as its next
// stop. Bought from save-me, the path is no-tickets, reward, save-me, and the flag set here waits
// through the middle step.
void ObstacleArenaNoTicketsDialogState::PurchaseValidated(const Enterprise::IapPack* pack,
                                                          const RewardList& boughtRewards) {
    TellSaveMeToOpenInstantly();
    const auto reward = std::make_shared<RewardData>(pack, boughtRewards);
    reward->StateToSwitchToOnClose = _returnState;
    ChangeState(DialogStateManager->RewardDialogState, Payload(reward));
}

// Exit tournament

bool ObstacleArenaExitTournamentDialogState::CanOpen() {
    // The tournament's map is the screen that follows the arena's runs.
    return GameStateManager->CurrentState() == GameStateManager->JoinedScreenAfter(RunnerMode::ObstacleArena);
}

void ObstacleArenaExitTournamentDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Close: ChangeState(nullptr); return;
    case DialogAction::Confirm:
        // Requested before Home is fired, because it must be in place by the time the main state
        // exits.
        DialogStateManager->CloseDialogOnMainStateExit();
        GameStateManager->FireAction(GameAction::Home);
        return;
    default: CommonDialogState::OnAction(action, data);
    }
}

// The mode check keeps this pause to arena runs, whose ObstacleArenaData is what Show reads.
bool ObstacleArenaPauseDialogState::CanOpen() {
    return BasePauseDialogState::CanOpen() && Run().Mode == RunnerMode::ObstacleArena;
}

// Ignores the animate argument. The counts are read once, as the field stood when the pause was
// shown: 7 runners left of 20 gives SetPlayersCount(7, 20).
void ObstacleArenaPauseDialogState::Show(bool) {
    const ObstacleArenaData& field = Run().ObstacleArenaData;
    _controller.As<ObstacleArenaPauseDialogController>()->SetPlayersCount(field.AlivePlayersCount(),
                                                                          field.InitialAlivePlayersCount);
    ReportEnter();
}

// Giving up takes the arena's own way out, which needs both the arena manager and the game state.
void ObstacleArenaPauseDialogState::CloseRunnerState() {
    ObstacleArenaRun::Leave(*ObstacleArenaManager, *GameStateManager);
}

void ObstacleArenaRewardWatchVideoDialogState::VideoWatchSuccess() {
    const auto reward = EnterData.Shared<ObstacleArenaCurrencyRewardDialogData>();
    const auto doubled = reward ? reward->DoubledRewardData : nullptr;
    // The handler is taken out of the record before it is called, so the doubled reward is not
    // granted again if the same record comes through here twice.
    if (doubled && doubled->OnRewardsEarned) std::exchange(doubled->OnRewardsEarned, nullptr)();
    ShowReward(doubled);
}

// The type string must match DoublerVideo above, so that the reward dialog's clicks and the
// video's own events are counted under one type.
void ObstacleArenaRewardWatchVideoDialogState::Report(const VideoEvent& event) {
    ObstacleArenaBqEvents::AddObstacleArenaVideoOfferEvent("video-offers", event.Id, "obstacle-arena-doubler",
                                                           event.CustomData());
}

// Success and failure both end here. A payload with arena reward data reopens the reward dialog,
// whose OnEnter replaces what it had kept; a missing doubled reward closes instead.
void ObstacleArenaRewardWatchVideoDialogState::ShowReward(const Payload& rewardData) {
    if (rewardData.Shared<ObstacleArenaCurrencyRewardDialogData>()) {
        ChangeState(DialogStateManager->Joined<ObstacleArenaRewardDialogState>(), rewardData);
    } else {
        ChangeState(nullptr);
    }
}

} // namespace Korvalen::Brisklane
