#pragma once

#include "data/rewards/RewardData.h"
#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class GenericSfxController;
class RewardDialogController;

/// Shows what the player has received, and closes on a tap or after a while. Open it with a `RewardData`, or with a
/// `RewardDataGroup`, whose rewards follow one another.
class RewardDialogState : public CommonDialogState<RewardDialogController> {
public:
    /// Seconds for the screen with a token event's progress bar.
    static constexpr float ProgressBarEnoughTokensTimeout = 6;
    static constexpr float ProgressBarNotEnoughTokensTimeout = 5.28f;

    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::GenericSfxController> GenericSfxController;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "RewardDialog"; }
    bool SupportsAdBanner() const override { return false; }
    bool BlockOtherDialogs(BaseDialogState* other) override;
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;

private:
    const RewardData& Current() const { return Need(_rewards.at(_currentDataIndex)); }
    bool IsLast() const { return _currentDataIndex + 1 == _rewards.size(); }
    void TakeRewards(const Payload& data);
    void CloseDialog();
    void ShowNext();
    void ShowProgressBar();
    void ResumeWhatNeededThePurchase();

    std::vector<std::shared_ptr<RewardData>> _rewards;
    size_t _currentDataIndex = 0;
    /// Of a token event, until the bar has been shown with the last reward.
    std::optional<ProgressBarControllerInitData> _progressBarData;
    BaseDialogState* _stateToSwitchToOnClose = nullptr;
    float _timer = 0;
    bool _isProgressionBarShown = false;
    /// An exit animation is playing.
    bool _isLeaving = false;
};

} // namespace Korvalen::Brisklane
