/*
 * Drives the missions dialog from opening to exit: it fills the view from MissionManager, pays
 * claimed rewards and opens the mystery mission for a video or for dynamite. The view's taps
 * arrive in OnAction, which hands them to the private methods. A video is watched in a dialog of
 * its own and its reveal waits for the next OnEnter, while dynamite unlocks at once. OnEnter and
 * OnUpdate both fill the view through ShowMissions.
 */
#include "dialogs/missions/MissionDialogState.h"

#include "data/popups/MasterPopups.h"
#include "dialogs/currency/NoDynamiteCurrencyDialogState.h"
#include "dialogs/messages/AlertDialogState.h"
#include "dialogs/messages/ToastDialogState.h"
#include "dialogs/video/FeatureWatchVideoDialogStates.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Countdown.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "foundation/logging/KvLog.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "modes/missions/MissionManager.h"
#include "player/TutorialManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/run/missions/MissionCellData.h"
#include "ui/run/missions/MissionDialogController.h"

namespace Korvalen::Brisklane {

namespace {

std::string AnalyticsJson(const BaseMissionController& mission) {
    return mission.AnalyticsData().ToJson().ToString();
}

} // namespace

// UnlockWithVideo opens the mystery mission's video dialog without closing this one, so that type
// alone is let through.
bool MissionDialogState::BlockOtherDialogs(BaseDialogState* other) {
    return !Engine::CastTo<MysteryMissionWatchVideoDialogState>(other);
}

void MissionDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    TutorialManager->SetTutorialDone(TutorialSecondaryStage::MissionAutoOpen);
    KvLog::Report.LeaveBreadcrumb("MissionDialogState OnEnter");
    // Copied once per opening, so that each later ShowMissions hands the view the same choice.
    AutoOpenMissionsPanel = MissionManager->AutoOpenMissionsPanel;
    ShowMissions();
    DialogController()->PlayEntrySequence();

    const bool isVideoReady = VideoClipManager->IsEnvironmentReady();
    // A due reveal counts like a ready video, since the mystery mission is already paid for. This
    // must read the flag before the exchange below clears it.
    DialogController()->SetLockedMissionPanel(isVideoReady || PlayUnlockMysteryMissionAnimation);
    // Cleared as it is read, so that one payment plays one reveal. This path returns ahead of the
    // screen-enter and offer reports.
    if (std::exchange(PlayUnlockMysteryMissionAnimation, false)) {
        UnlockMysteryMission();
        return;
    }
    ReportMissions("screen-enter");
    // One offer is reported, the one the player can take: the video when it is ready, otherwise
    // dynamite. An unlocked mystery mission reports neither.
    if (MysteryMission().IsLocked())
        isVideoReady ? ReportVideoOffer("object-show") : ReportDynamiteOffer("object-show");
}

void MissionDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    KvLog::Report.LeaveBreadcrumb("MissionDialogState OnExit");
    ReportMissions("screen-exit");
    const auto popups = BrskMasterPopupManager::Instance();
    popups->TryCloseMasterPopup(popups->MasterPopupStateConfig->MissionDialogPopup);
}

void MissionDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::BackButton:
    case DialogAction::Confirm: ChangeState(nullptr); break;
    case DialogAction::WatchVideo: UnlockWithVideo(); break;
    case DialogAction::Buy: UnlockWithDynamite(); break;
    case DialogAction::Continue: OfferDynamite(); break;
    case DialogAction::Claim:
        // A Claim whose payload holds no MissionDifficulty is dropped.
        if (const auto difficulty = data.TryAs<MissionDifficulty>()) HandleMissionClaim(*difficulty);
        break;
    default: CommonDialogState::OnAction(action, data);
    }
}

void MissionDialogState::OnAppResume() {
    CommonDialogState::OnAppResume();
    DialogController()->UnblockClicks();
}

void MissionDialogState::OnUpdate() {
    CommonDialogState::OnUpdate();
    if (!DialogController() || !MissionManager->ForceNextMissions()) return;
    MissionManager->ForceMissionsTimeout();
    // The old set has to time out before a new one is asked for; the view is refilled only if the
    // manager reports success.
    if (MissionManager->TryCreateNewOrLoadExistingMissions()) ShowMissions();
}

std::string MissionDialogState::CanOpenMasterPopup(const std::string&, const std::string&,
                                                   MasterPopupResolution& resolution) {
    // Set ahead of the checks, so that both refusals carry GameCriteria; an empty string with
    // CanOpen is the go-ahead.
    resolution = MasterPopupResolution::GameCriteria;
    if (!TutorialManager->CanShowMissionButton() || !YardManager->CanShowMissionsButtonOnCurrentYard()) {
        return "Mission Button not shown!";
    }
    if (!MissionManager->AreAllMissionsValid()) return "Missions not valid";
    resolution = MasterPopupResolution::CanOpen;
    return {};
}

void MissionDialogState::ReopenMissionDialogAfterPurchase() {
    MissionManager->SetAndSaveAutoOpenMissionsPanel(true);
}

const BaseMissionController& MissionDialogState::MysteryMission() const {
    return *MissionManager->Slot(MissionDifficulty::Mystery).MissionController;
}

void MissionDialogState::ShowMissions() {
    MissionManager->RefreshMissionsData();
    MissionDialogData data = MakeMissionDialogData(*MissionManager);
    data.AutoOpenMissionsPanel = AutoOpenMissionsPanel;
    DialogController()->SetData(data, false);
}

void MissionDialogState::UnlockMysteryMission() {
    DialogController()->PlayUnlockMysteryMissionAnimation();
    MissionManager->UnlockMysteryMission();
}

void MissionDialogState::UnlockWithVideo() {
    // The click is counted before the readiness test, so taps that end in the no-connection dialog
    // are in the figures too.
    ReportVideoOffer("object-click", MysteryMission().AnalyticsData().Category);
    if (VideoClipManager->IsEnvironmentReady()) {
        DialogStateManager->OpenDialog(DialogStateManager->MysteryMissionWatchVideoDialogState, Name());
        return;
    }
    // BlockOtherDialogs holds back the no-connection dialog while this one is open, so this one
    // has to close first.
    DialogStateManager->CloseCurrentDialogIfPresent();
    DialogStateManager->OpenDialog(DialogStateManager->NoInternetConnectionDialogState);
}

void MissionDialogState::UnlockWithDynamite() {
    ReportDynamiteOffer("object-click");
    CurrencyAccount& dynamite = *CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::DynamiteCurrencyId);
    // Nothing is taken unless the whole price of 3 can be paid; otherwise the player leaves for
    // the shop with the mission still locked.
    if (!dynamite.CanDebit(OfflineMysteryMissionUnlockCost)) {
        OpenShop();
        return;
    }
    // The debit sends no analytics of its own; the "complete" report below stands for it, and goes
    // out only after payment and unlock.
    CurrencyManager->TakeCurrencyWithoutAnalytics(dynamite.Id, OfflineMysteryMissionUnlockCost);
    UnlockMysteryMission();
    ReportDynamiteOffer("complete");
}

void MissionDialogState::OfferDynamite() {
    const int balance = CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::DynamiteCurrencyId);
    const auto pack = PurchaseHelper->SelectAppropriateDynamitePurchasePack(balance);
    if (!pack) {
        OpenShop();
        return;
    }
    // Both outcomes save the auto-open flag, whether or not the pack was bought. The lambda holds
    // this, so the state object must outlive the delegates.
    const auto reopen = [this] { ReopenMissionDialogAfterPurchase(); };
    const NoDynamiteDelegates delegates{.PurchaseSuccessful = reopen, .PurchaseUnsuccessful = reopen};
    ChangeState(DialogStateManager->NoDynamiteCurrencyDialogState,
                std::make_shared<NoDynamiteDialogData>(delegates, pack));
}

void MissionDialogState::OpenShop() {
    DialogStateManager->CloseDialogOnMainStateExit();
    GameStateManager->FireAction(GameAction::Iap);
}

void MissionDialogState::HandleMissionClaim(MissionDifficulty difficulty) {
    const MissionWrapper& slot = MissionManager->Slot(difficulty);
    const BaseMissionController& mission = *slot.MissionController;
    // Stops a second tap from paying again.
    if (mission.MissionStatus == MissionStatus::Claimed) return;
    // A mission is claimed once: a reward that the cap would cut stays to be claimed when the balance has room.
    std::vector<std::pair<std::string_view, int>> rewards;
    for (const auto& reward : slot.MissionRewardData) rewards.emplace_back(reward.Id, reward.Amount);
    // All rewards are tested together before any is paid: if one of two would be cut, neither is
    // granted and the mission stays unclaimed. SayBalanceFull then puts the toast in this dialog's
    // place.
    if (!PrizeRoom::PaysWhole(*CurrencyManager, rewards)) return ToastDialogState::SayBalanceFull(*DialogStateManager);

    DialogController()->HandleClaimRewardAnimation(difficulty);
    // Paid before the mission is marked claimed, because slot and mission are references into data
    // that the claim below may change.
    for (const auto& reward : slot.MissionRewardData) {
        CurrencyManager->GotFreeCurrency(reward.Id, reward.Amount, "missions", mission.MissionLongName(), {},
                                         AnalyticsJson(mission));
    }
    MissionManager->TryClaimMissionByDifficulty(difficulty);
}

void MissionDialogState::ReportMissions(std::string_view eventId) {
    // Worked out once, so that all missions in a batch carry the same value. An end 100 seconds
    // away is about 1.67 minutes and is sent as 2.
    const auto minutesLeft =
        static_cast<float>((Engine::Countdown::Until(MissionManager->MissionEndTime)).TotalMinutes());
    for (const auto& mission : MissionManager->CurrentMissions()) {
        SharedEventsManager->AddEvent("screen-missions", eventId, Tag(), mission->MissionLongNameRanges(), std::nullopt,
                                      Math::RoundToInt(minutesLeft), mission->MissionShortName(),
                                      AnalyticsJson(*mission));
    }
}

void MissionDialogState::ReportVideoOffer(std::string_view eventId, const std::optional<std::string>& customData) {
    SharedEventsManager->AddEvent("video-offers", eventId, "video", "daily-mission", std::nullopt, std::nullopt,
                                  MysteryMission().MissionLongName(), customData);
}

void MissionDialogState::ReportDynamiteOffer(std::string_view eventId) {
    SharedEventsManager->AddEvent("no-video-offers", eventId, "dynamite", "daily-mission", std::nullopt, std::nullopt,
                                  MysteryMission().MissionLongName(), AnalyticsJson(MysteryMission()), true);
}

} // namespace Korvalen::Brisklane
