#pragma once

#include "flow/dialogs/LoadingSpinnerDialogState.h"
#include "foundation/json/JSONNode.h"
#include "meta/shop/purchasing/PurchaseScreens.h"

namespace Korvalen::Brisklane {

class BrskAdManager;
class BrskGameStateManager;
class BrskVideoClipManager;
class SharedEventsManager;
enum class GameAction;
enum class WatchVideoFailReason;

/// Base of the dialogs that play a rewarded video behind a spinner. Only an ad that reports "no reward" is a failure:
/// a cancel by the platform, or no answer in time, pays. Open one only when a video is ready.
class WatchVideoDialogState : public LoadingSpinnerDialogState, public RewardedVideoDialog {
public:
    using Text = RewardedVideoDialog::Text;

    /// Seconds to wait for the ad's answer, after opening and after each return from the background.
    static constexpr float RewardTimeOut = 5;

    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskAdManager> AdManager;
    Dep<BrskGameStateManager> GameStateManager;

    using LoadingSpinnerDialogState::LoadingSpinnerDialogState;

    /// The last dialog that closed because its time ran out, if any.
    static WatchVideoDialogState* LastWatchVideoState();

    std::string DialogTemplateName() const override { return "VideoLoadingSpinnerDialog"; }
    bool TrackScreenEnter() const override { return true; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAppResume() override;
    void OnUpdate() override;

    void GotReward(const Text& providerId) override;
    void RewardWasCanceled(const Text& providerId) override;
    void OnCancel();
    void FailedToGetRewardInTime();
    /// Reports an answer that came after the dialog had closed.
    void GotCallbackAfterEngineTimeoutAnalytics(const Text& providerId, bool rewarded) override;
    /// True from the opening until the video's answer has been taken: the screen that offered the video stays in
    /// place meanwhile, so that what the video pays reaches the offer that the player watched it for, even where an
    /// event that the screen shows ends while it plays.
    bool HoldsScreen() const { return !_takingAnswer && !_answerTaken; }

protected:
    /// One step of a video, as analytics hear of it.
    struct VideoEvent {
        std::string_view Id;
        Text ProviderId;
        Text FailReason;
        /// Known for a late answer only.
        std::optional<bool> Rewarded;
        bool ForceActive = true;

        /// The provider and the reason, added to `data`.
        JSONNode CustomData(JSONNode data = JSONClass()) const;
    };

    /// One of these two runs in every frame from the answer on, until the dialog has closed.
    virtual void VideoWatchSuccess() = 0;
    virtual void VideoWatchFail() { CloseIfPresent(); }
    /// Whether the answer handed to `VideoWatchSuccess` has been dealt with, or is to be handed again next frame.
    virtual bool AnswerTaken() const { return true; }

    /// Sends one event in the feature's own shape. The hooks below go through it.
    virtual void Report(const VideoEvent& event) = 0;
    virtual void ClickAnalytics() {}
    virtual void SuccessAnalytics(const Text& providerId);
    virtual void CancelAnalytics(const Text& providerId) {}
    virtual void FailToGetRewardAnalytics(const Text& providerId, WatchVideoFailReason reason);
    void ReportClick() { Report({.Id = "object-click", .ForceActive = false}); }

    /// Throws when that is refused, which would pay the reward twice.
    void Close();
    void CloseIfPresent();
    /// Stays open, to try again, when the action is refused.
    void FireAndClose(GameAction action, Payload data);

    /// What the dialog was opened with.
    Payload EnterData;

private:
    void ArmTimeout();

    float _timeoutBarrier = std::numeric_limits<float>::max();
    bool _canCloseDialog = false;
    bool _failedToGetReward = false;
    bool _failedToGetRewardInTimeProcessed = false;
    bool _canceledByNative = false;
    bool _takingAnswer = false;
    bool _answerTaken = false;
};

} // namespace Korvalen::Brisklane
