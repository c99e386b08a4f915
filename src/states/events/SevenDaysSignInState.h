#pragma once

#include "flow/popups/IMasterPopupState.h"
#include "flow/states/BaseDynamicState.h"
#include "player/currency/LiveAct.h"
#include "ui/events/signin/SevenDaysSignInUiController.h"

namespace Korvalen::Brisklane {

class BaseLiveOpsEventConfig;
class BrskCurrencyManager;
class BrskVideoClipManager;
class SevenDaysSignInConfig;
class SevenDaysSignInManager;
class SharedEventsManager;

/// The seven-day sign-in's calendar: the player claims each unlocked day for free and, on currency days, once more
/// for a video. Progress is saved before a reward is handed out. It leaves as soon as the event is no longer
/// available.
class SevenDaysSignInState : public BaseDynamicState<SevenDaysSignInUiController>, public IMasterPopupState {
public:
    using BaseDynamicState::BaseDynamicState;

    Dep<Brisklane::SevenDaysSignInManager> SevenDaysSignInManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    void OnUpdate() override;
    void Exit();

    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;

    /// The seven cards from the running event and the player's progress in it.
    std::vector<SignInDayData> BuildDaysData();
    static ClaimStatus ParseClaimStatus(bool unlocked, bool free, bool ad, const Reward& reward);

protected:
    std::string TemplateName() const override { return "SevenDaysSignIn"; }

private:
    void OnSignInEventConfigChanged(std::shared_ptr<BaseLiveOpsEventConfig> config);
    void ApplyNewConfig(const std::shared_ptr<SevenDaysSignInConfig>& config);
    void HandleSignIn(const LiveActOf<Brisklane::SevenDaysSignInManager>& leave, int day);
    void HandleWatchVideo(const LiveActOf<Brisklane::SevenDaysSignInManager>& leave, int day);
    /// A day's gift that a video is watched for, with the calendar that offered it and the leave asked at the tap.
    struct WatchedGift {
        LiveActOf<Brisklane::SevenDaysSignInManager> Leave;
        int Day = 0;
        std::shared_ptr<SevenDaysSignInConfig> Calendar;
    };

    void HandleVideoReward(const WatchedGift& gift);
    /// Shows what the manager paid for a day's gift.
    void ShowGift(const Reward& paid);
    void OpenVault();
    void CheckVideoAvailability();
    void GoBack();

    std::shared_ptr<SevenDaysSignInConfig> _pendingConfig;
    /// The event whose pictures the screen shows, so that they are dropped from it if the event is disposed.
    std::shared_ptr<SevenDaysSignInConfig> _shownConfig;
    bool _videoAvailable = false;
};

} // namespace Korvalen::Brisklane
