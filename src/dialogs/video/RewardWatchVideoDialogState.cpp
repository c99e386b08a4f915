/*
 * Pays for a video by firing the game action named in the WatchVideoDialogData that the dialog was
 * opened with. The base calls VideoWatchSuccess in each frame until the dialog has closed, so
 * _isRewardGiven marks the payment as made, and AnswerTaken hands that mark back to the base. The
 * same data chooses the analytics event, the action after a failure and the moment of closing.
 */
#include "dialogs/video/RewardWatchVideoDialogState.h"

#include "data/common/DialogEnterData.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

namespace {

// CustomData writes keys into the node it is given, so an unset one is replaced by an empty
// object.
JSONNode OrEmptyObject(const JSONNode& data) {
    return data ? data : JSONClass();
}

} // namespace

int64_t& RewardWatchVideoDialogState::VideoOfferSeqNum() {
    return SharedEventsManager::VideoOfferSeqNum();
}

void RewardWatchVideoDialogState::VideoWatchSuccess() {
    // While it waits for the game state to exit, the dialog must not pay again.
    if (_isRewardGiven) return;
    // A copy, not a reference: the action may reopen this dialog with other data, and
    // CloseOnMainStateExit is read after it.
    const auto offer = Need(EnterData.Shared<WatchVideoDialogData>());
    // When refused, the flag stays false, AnswerTaken says so, and the base tries again next
    // frame.
    if (!GameStateManager->FireAction(offer.SuccessAction, offer.SuccessActionData)) return;

    _isRewardGiven = true;
    VideoClipManager->WatchedVideoForRandomReward();
    // The action may have closed this dialog or opened another, which must not be closed in its
    // place.
    if (DialogStateManager->CurrentState() != this) return;
    if (offer.CloseOnMainStateExit) {
        DialogStateManager->CloseDialogOnMainStateExit();
    } else {
        Close();
    }
}

void RewardWatchVideoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    // A flag left over from an earlier opening would make this video pay nothing.
    _isRewardGiven = false;
    WatchVideoDialogState::OnEnter(previousState, data);
}

void RewardWatchVideoDialogState::VideoWatchFail() {
    // Closes first, so that a dialog opened by the fail action isn't the one that gets closed.
    CloseIfPresent();
    if (Offer().FailAction != GameAction::None) GameStateManager->FireAction(Offer().FailAction);
}

void RewardWatchVideoDialogState::Report(const VideoEvent& event) {
    const WatchVideoDialogData& offer = Offer();
    if (offer.UseRentItemAnalytics) {
        ReportRentItem(event);
        return;
    }
    const bool hasOwnData = event.Id == "complete" && offer.SuccessEventCustomData;
    const JSONNode data =
        event.CustomData(OrEmptyObject(hasOwnData ? offer.SuccessEventCustomData : offer.EventCustomData));
    if (offer.AnalyticsOfferType.empty()) {
        SharedEventsManager->AddRandomVideoOfferEvent(event.Id, offer.AnalyticsEntryPoint, event.Rewarded, true, data);
    } else {
        // An explicit number wins; without one the shared counter is sent, so a counter at 3 gives
        // 3.
        SharedEventsManager->AddVideoOfferEvent(event.Id, offer.AnalyticsOfferType,
                                                offer.AnalyticsSeqNumOrVideo.value_or(VideoOfferSeqNum()),
                                                event.Rewarded, offer.AnalyticsEntryPoint, data, true);
    }
}

// Sent at the moment of the cancel. The exit later sends a "fail" of its own with NativeCancel as
// the reason.
void RewardWatchVideoDialogState::CancelAnalytics(const Text& providerId) {
    FailToGetRewardAnalytics(providerId, WatchVideoFailReason::NoReward);
}

const WatchVideoDialogData& RewardWatchVideoDialogState::Offer() const {
    return Need(EnterData.Shared<WatchVideoDialogData>());
}

void RewardWatchVideoDialogState::ReportRentItem(VideoEvent event) {
    // Tests whether Rewarded is present, not its value: a late answer of false gets the timeout
    // reason as well. The event is taken by value so that it can be changed here.
    if (event.Rewarded)
        event.FailReason = AnalyticsHelper::WatchVideoFailReasonToBqId(WatchVideoFailReason::EngineTimeout);
    const JSONNode data = event.CustomData(OrEmptyObject(Offer().EventCustomData));
    if (!Offer().AnalyticsScreenId.empty()) data["screenId"] = Offer().AnalyticsScreenId;
    SharedEventsManager->AddRentItemVideoOfferEvent(event.Id, Offer().AnalyticsItemId, std::nullopt, data, true);
}

} // namespace Korvalen::Brisklane
