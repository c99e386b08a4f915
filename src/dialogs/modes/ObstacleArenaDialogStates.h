#pragma once

#include "data/rewards/Reward.h"
#include "data/shop/IapPack.h"
#include "dialogs/run/PauseDialogStates.h"
#include "dialogs/video/WatchVideoDialogState.h"
#include "flow/dialogs/CommonDialogState.h"
#include "meta/shop/purchasing/PurchaseScreens.h"

#include <memory>

namespace Korvalen::Enterprise {
struct PurchasePack;
}

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskGameStateManager;
class BrskVideoClipManager;
class ObstacleArenaExitTournamentDialogController;
class ObstacleArenaManager;
class ObstacleArenaNoTicketsDialogController;
class ObstacleArenaRewardDialogController;
class PurchaseHelper;
class WatchVideoManager;
struct RewardData;

/// A won stage's rewards, with the offer to double them by video. Open it with an
/// `ObstacleArenaCurrencyRewardDialogData`; its close handler runs once, when the dialog is finally left.
class ObstacleArenaRewardDialogState : public CommonDialogState<ObstacleArenaRewardDialogController> {
public:
    Dep<BrskVideoClipManager> VideoClipManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ObstacleArenaRewardDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    bool BlockOtherDialogs(BaseDialogState* other) override;

private:
    void WatchVideo();
    bool KeepsData(const BaseDialogState* next) const;

    std::shared_ptr<RewardData> _data;
};

struct ObstacleArenaNoTicketsDialogData : Engine::Record {
    /// The dialog to go back to; none closes.
    BaseDialogState* ReturnState = nullptr;
    bool OpenedFromSaveMe = false;
};

/// Offers tickets to a player who has too few: one for a video, the small pack, or the shop.
class ObstacleArenaNoTicketsDialogState : public CommonDialogState<ObstacleArenaNoTicketsDialogController>,
                                          public PurchaseRewardDialog {
public:
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<BrskGameStateManager> GameStateManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ObstacleArenaNoTicketsDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    bool BlockOtherDialogs(BaseDialogState* other) override;

    void PurchaseValidated(const Enterprise::IapPack* pack, const RewardList& boughtRewards) override;

private:
    std::shared_ptr<Enterprise::PurchasePack> MakeTicketPack() const;
    void WatchVideo();
    void Close();
    void TellSaveMeToOpenInstantly() const;

    BaseDialogState* _returnState = nullptr;
    bool _openedFromSaveMe = false;
    std::shared_ptr<Enterprise::PurchasePack> _ticketPurchasePack;
    /// While the game state offers the ticket video, which replaces this dialog.
    bool _offeringTicketVideo = false;
};

/// Asks whether to leave the tournament; it opens only over the tournament's stage map.
class ObstacleArenaExitTournamentDialogState : public CommonDialogState<ObstacleArenaExitTournamentDialogController> {
public:
    Dep<BrskGameStateManager> GameStateManager;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ObstacleArenaExitTournamentDialog"; }
    bool CanOpen() override;
    void OnAction(DialogAction action, const Payload& data) override;
};

/// The pause of an arena stage: how many runners are still in it; giving up leaves the stage.
class ObstacleArenaPauseDialogState : public BasePauseDialogState {
public:
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;

    using BasePauseDialogState::BasePauseDialogState;

    std::string DialogTemplateName() const override { return "ObstacleArenaPauseDialog"; }
    bool CanOpen() override;
    void ClosePauseDialog() { ContinueRun(); }

protected:
    void Show(bool animate) override;
    void CloseRunnerState() override;
};

/// Doubles an arena stage's reward. Open it with an `ObstacleArenaCurrencyRewardDialogData`.
class ObstacleArenaRewardWatchVideoDialogState : public WatchVideoDialogState {
public:
    using WatchVideoDialogState::WatchVideoDialogState;

protected:
    void VideoWatchSuccess() override;
    void VideoWatchFail() override { ShowReward(EnterData); }
    void Report(const VideoEvent& event) override;

private:
    void ShowReward(const Payload& rewardData);
};

} // namespace Korvalen::Brisklane
