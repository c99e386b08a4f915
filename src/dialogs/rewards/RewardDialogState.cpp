/*
 * Shows one reward or a series of them in a single dialog. Entering unpacks the payload into a
 * list and displays the first item. A close request, from the player or from the timer, then
 * either plays the exit animation and advances the index, or leaves for the stored target state
 * when the last item is up. A token progress bar can accompany the last item of a series and gets
 * its own exit animation. Leaving the dialog resumes the upgrade or vault that the reward relates
 * to, then runs the reward's own close callback.
 */
#include "dialogs/rewards/RewardDialogState.h"

#include "data/shop/IapPack.h"
#include "dialogs/run/SaveMeDialogState.h"
#include "engine/core/Cast.h"
#include "engine/core/time/Time.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/audio/GenericSfxController.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/run/RunnerState.h"
#include "ui/toolkit/screens/RewardDialogController.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

namespace {

bool IsPackOf(const RewardData& reward, std::string_view currencyId) {
    return reward.IapPack && reward.IapPack->CurrencyId == currencyId;
}

// Looks at the first bought currency alone; a vault further down the list doesn't count.
bool StartsWithVault(const RewardData& reward) {
    const auto& bought = reward.BoughtCurrencies;
    return bought && !bought->empty() && bought->front()->CurrencyType() == CurrencyType::Vault;
}

} // namespace

bool RewardDialogState::BlockOtherDialogs(BaseDialogState* other) {
    return !Engine::CastTo<SaveMeDialogState>(other);
}

void RewardDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    // Runs before the base class enters, so a payload without rewards throws before the dialog is
    // set up, and Current() has a list to read from here on.
    TakeRewards(data);
    CommonDialogState::OnEnter(previousState, data);
    _isProgressionBarShown = _isLeaving = false;
    _timer = static_cast<float>(Current().DialogShowTime);
    DialogController()->SetData(Current(), false);
    if (IsPackOf(Current(), BrskCurrencyManager::GoldBarCurrencyId)) {
        GenericSfxController->Play(GenericSfxController::SoundEffect::GetGoldBars);
    }
}

void RewardDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    CommonDialogState::OnExit(nextState, data);
    _stateToSwitchToOnClose = nullptr;
    // Copied out of the reward, so the callback stays callable even if an action fired below leads
    // to a new list of rewards.
    const std::function<void()> onClose = Current().OnCloseDelegate;
    ResumeWhatNeededThePurchase();
    if (onClose) onClose();
}

void RewardDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::Close || action == DialogAction::BackButton) {
        CloseDialog();
    } else {
        CommonDialogState::OnAction(action, data);
    }
}

void RewardDialogState::OnUpdate() {
    CommonDialogState::OnUpdate();
    // A display time of zero or less means no automatic close, as the countdown never starts. It
    // also stops further calls once the timer has run out.
    if (!Dialog || _timer <= 0) return;
    _timer -= Engine::Time::Delta();
    if (_timer <= 0) CloseDialog();
}

// A single reward takes precedence over a group. Only a single reward can name the state to switch
// to; a group closes to none.
void RewardDialogState::TakeRewards(const Payload& data) {
    const auto single = data.Shared<RewardData>();
    const auto group = data.Shared<RewardDataGroup>();
    if (!single && (!group || group->RewardDatas.empty()))
        throw Engine::ArgumentError("The reward dialog needs a reward");

    _rewards = single ? std::vector{single} : group->RewardDatas;
    _currentDataIndex = 0;
    _stateToSwitchToOnClose = single ? single->StateToSwitchToOnClose : nullptr;
    const ProgressBarControllerInitData* bar = group ? group->ProgressBar() : nullptr;
    _progressBarData = bar ? std::optional(*bar) : std::nullopt;
}

void RewardDialogState::CloseDialog() {
    // The flag makes a second tap, or the timer running out during the exit animation, do nothing.
    // ShowNext clears it once the next reward is up.
    if (std::exchange(_isLeaving, true)) return;

    if (!IsLast()) {
        ExitSequence->Play(this, [this] { ShowNext(); });
    } else if (_isProgressionBarShown) {
        DialogController()->PlayProgressBarExit([this] { ChangeState(_stateToSwitchToOnClose); });
    } else {
        ChangeState(_stateToSwitchToOnClose);
    }
}

void RewardDialogState::ShowNext() {
    // Another dialog may have taken over while the exit played.
    if (!Dialog || !_isLeaving || IsLast()) return;
    _isLeaving = false;
    ++_currentDataIndex;
    const bool showsBar = _progressBarData && IsLast();
    _timer = static_cast<float>(Current().DialogShowTime);
    DialogController()->SetData(Current(), showsBar);
    DialogController()->PlayEntry();
    // Comes after the timer was set from the reward, because the bar replaces that time with its
    // own.
    if (showsBar) ShowProgressBar();
}

void RewardDialogState::ShowProgressBar() {
    // Emptying the member as it is read makes the bar a one-time screen.
    const ProgressBarControllerInitData bar = *std::exchange(_progressBarData, std::nullopt);
    // Reaching the goal exactly counts: 50 tokens of 50 stay up for 6 seconds, 49 of 50 for 5.28.
    const bool isGoalReached = bar.CurrentTokensAmount >= bar.RungTokensGoalAmount;
    _timer = isGoalReached ? ProgressBarEnoughTokensTimeout : ProgressBarNotEnoughTokensTimeout;
    DialogController()->InitProgressBarValues(bar.PreviousTokensAmount, bar.RungTokensGoalAmount);
    DialogController()->PlayProgressBarEntry(bar, Current().DoubleReward);
    _isProgressionBarShown = true;
}

void RewardDialogState::ResumeWhatNeededThePurchase() {
    const auto* builder = Engine::CastTo<YardUpgradeState>(GameStateManager->CurrentState());
    // The player wanted an upgrade but had to buy diamonds first, so the upgrade of the same track
    // is asked for again.
    if (builder && builder->WasPurchaseRequested && IsPackOf(Current(), BrskCurrencyManager::DiamondCurrencyId)) {
        GameStateManager->FireAction(GameAction::Upgrade, builder->TrackUpgradeIndex);
    }
    // The state is read afresh, since the upgrade action above may have changed it. During a run
    // the vault isn't opened.
    if (!Engine::CastTo<RunnerState>(GameStateManager->CurrentState()) && StartsWithVault(Current())) {
        GameStateManager->FireAction(GameAction::Vault);
    }
}

} // namespace Korvalen::Brisklane
