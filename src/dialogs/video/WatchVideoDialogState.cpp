/*
 * Runs a rewarded video from opening to closing. OnEnter clears the flags and shows the clip; the
 * ad's callbacks and the timeout merely set flags, and OnUpdate acts on them in the next frame by
 * calling the subclass's success or failure hook. That hook closes the dialog, and OnExit then
 * picks the analytics event from the same flags. Payment and analytics thus differ on purpose: a
 * timeout pays, yet is reported as a failure.
 */
#include "dialogs/video/WatchVideoDialogState.h"

#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "services/ads/BrskAdManager.h"
#include "services/ads/BrskVideoClipManager.h"
#include "services/analytics/AnalyticsHelper.h"

namespace Korvalen::Brisklane {

WatchVideoDialogState* WatchVideoDialogState::LastWatchVideoState() {
    return LastTimedOut().As<WatchVideoDialogState>().Get();
}

void WatchVideoDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    // Stored before ClickAnalytics, whose Report may read it in a subclass.
    EnterData = data;
    // Cleared before the clip is shown, so that an answer arriving during ShowVideoClip itself
    // isn't wiped out.
    _canCloseDialog = _failedToGetReward = _failedToGetRewardInTimeProcessed = _canceledByNative = false;
    _takingAnswer = _answerTaken = false;
    ArmTimeout();

    AdManager->SetAdStartTime(BrskAdManager::AdType::Video);
    LoadingSpinnerDialogState::OnEnter(previousState, data);
    ClickAnalytics();
    VideoClipManager->ShowVideoClip();
}

void WatchVideoDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    AdManager->SetAdDurationSum(BrskAdManager::AdType::Video);
    LoadingSpinnerDialogState::OnExit(nextState, data);
    // Closed before its video's end came: that end, should it come late, pays nothing and is no answer of the next
    // video's.
    VideoClipManager->StopWaiting();
    VideoClipManager->LoadRewardedAd();

    const Text providerId = VideoClipManager->LastProviderId;
    // The narrower causes are tested first. A timeout and a cancel set _failedToGetReward too, so
    // testing that one earlier would report both as NoReward.
    if (_failedToGetRewardInTimeProcessed) {
        LastTimedOut() = this;
        FailToGetRewardAnalytics(providerId, WatchVideoFailReason::EngineTimeout);
    } else if (_canceledByNative) {
        FailToGetRewardAnalytics(providerId, WatchVideoFailReason::NativeCancel);
    } else if (_failedToGetReward) {
        FailToGetRewardAnalytics(providerId, WatchVideoFailReason::NoReward);
    } else {
        SuccessAnalytics(providerId);
    }
}

void WatchVideoDialogState::OnAppResume() {
    LoadingSpinnerDialogState::OnAppResume();
    // Time spent away doesn't count: back at second 100, the dialog waits until second 105, even
    // if the old limit passed meanwhile.
    ArmTimeout();
}

void WatchVideoDialogState::OnUpdate() {
    if (Engine::Time::Now() > _timeoutBarrier) FailedToGetRewardInTime();
    if (!_canCloseDialog) return;

    // A plain refusal has just _failedToGetReward set and gives true. A cancel sets
    // _canceledByNative as well, which gives false and leads to VideoWatchSuccess; a timeout goes
    // the same way.
    const bool wasRefusedByAd = _failedToGetReward && !_canceledByNative && !_failedToGetRewardInTimeProcessed;
    // What the answer leads to may leave the screen; until it is taken, the screen stays.
    _takingAnswer = true;
    try {
        if (wasRefusedByAd) {
            VideoWatchFail();
        } else {
            VideoWatchSuccess();
        }
    } catch (...) {
        // HoldsScreen must be true again after a throw: the answer hasn't been taken, and
        // _canCloseDialog stays set for another try.
        _takingAnswer = false;
        throw;
    }
    _takingAnswer = false;
    // A refusal counts as taken at once. After a success the subclass decides: while its action is
    // refused, the screen stays held.
    _answerTaken = wasRefusedByAd || AnswerTaken();
}

void WatchVideoDialogState::GotReward(const Text& providerId) {
    VideoClipManager->LastProviderId = providerId;
    _canCloseDialog = true;
}

void WatchVideoDialogState::RewardWasCanceled(const Text& providerId) {
    VideoClipManager->LastProviderId = providerId;
    _failedToGetReward = _canCloseDialog = true;
}

void WatchVideoDialogState::OnCancel() {
    _canceledByNative = _failedToGetReward = _canCloseDialog = true;
    // The cancel brings no provider of its own, so the last one known is reported.
    CancelAnalytics(VideoClipManager->LastProviderId);
}

void WatchVideoDialogState::FailedToGetRewardInTime() {
    _failedToGetRewardInTimeProcessed = _failedToGetReward = _canCloseDialog = true;
}

void WatchVideoDialogState::GotCallbackAfterEngineTimeoutAnalytics(const Text& providerId, bool rewarded) {
    // Rewarded is filled in even when false, since its presence is what marks a late answer.
    // Nothing is paid here.
    Report({.Id = "callback-fail", .ProviderId = providerId, .Rewarded = rewarded});
}

JSONNode WatchVideoDialogState::VideoEvent::CustomData(JSONNode data) const {
    if (FailReason) data["failReason"] = *FailReason;
    // An empty provider id is left out like a missing one, whereas a reason is written whenever it
    // is set.
    if (ProviderId && !ProviderId->empty()) data["providerId"] = *ProviderId;
    return data;
}

void WatchVideoDialogState::SuccessAnalytics(const Text& providerId) {
    Report({.Id = "complete", .ProviderId = providerId});
}

void WatchVideoDialogState::FailToGetRewardAnalytics(const Text& providerId, WatchVideoFailReason reason) {
    Report({.Id = "fail", .ProviderId = providerId, .FailReason = AnalyticsHelper::WatchVideoFailReasonToBqId(reason)});
}

void WatchVideoDialogState::Close() {
    if (!ChangeState(nullptr)) throw Engine::InvalidOperationError("State was not changed to null!");
}

void WatchVideoDialogState::CloseIfPresent() {
    DialogStateManager->CloseCurrentDialogIfPresent();
}

void WatchVideoDialogState::FireAndClose(GameAction action, Payload data) {
    // The action may have closed this dialog already, or opened another.
    if (GameStateManager->FireAction(action, std::move(data)) && DialogStateManager->CurrentState() == this) Close();
}

void WatchVideoDialogState::ArmTimeout() {
    _timeoutBarrier = Engine::Time::Now() + RewardTimeOut;
}

} // namespace Korvalen::Brisklane
