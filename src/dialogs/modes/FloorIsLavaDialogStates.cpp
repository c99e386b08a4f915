/*
 * Drives two lava event dialogs, one that times out by itself and one that shows paid-out prizes.
 * Both fill their controller in OnEnter from the manager, apply a theme only when one is found,
 * and leave by changing to a null state. In the first, the player's action and the timer in
 * OnUpdate both end in Close.
 */
#include "dialogs/modes/FloorIsLavaDialogStates.h"

#include "data/events/GlobalFloorIsLavaConfig.h"
#include "engine/core/time/Time.h"
#include "events/lava/FloorIsLavaManager.h"
#include "flow/BrskGameStateManager.h"
#include "ui/events/lava/FloorIsLavaDialogControllers.h"

namespace Korvalen::Brisklane {

void FloorIsLavaPassUnlockedDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    // Both start over on each entry: a flag left true by an earlier opening would make Close
    // return at once.
    _currentOpenDuration = 0;
    _closeCalled = false;
    if (data.IsNone())
        _fireCloseActionOnExit = true;
    else if (const auto fire = data.TryAs<bool>())
        _fireCloseActionOnExit = *fire;

    FloorIsLavaPassUnlockedDialogController& screen = *DialogController();
    if (const FloorIsLavaThemeConfig* theme = FloorIsLavaManager->FloorIsLavaThemeConfig()) screen.ApplyTheme(*theme);
    if (const auto end = FloorIsLavaManager->EndMilestone(); end && end->SecondReward)
        screen.SetRewardImage(*end->SecondReward);
    screen.SetNoAdsPanelActive(FloorIsLavaManager::CanShowAds());
}

void FloorIsLavaPassUnlockedDialogState::OnUpdate() {
    CommonDialogState::OnUpdate();
    _currentOpenDuration += Engine::Time::Delta();
    if (_currentOpenDuration >= MaxOpenDuration) Close();
}

void FloorIsLavaPassUnlockedDialogState::OnAction(DialogAction action, const Payload&) {
    if (action == DialogAction::Close) Close();
}

void FloorIsLavaPassUnlockedDialogState::Close() {
    // The exchange returns the old value, so one call per opening gets through. The timer stays
    // past its limit, and a further update would otherwise fire the action again.
    if (std::exchange(_closeCalled, true)) return;
    if (_fireCloseActionOnExit) GameStateManager->FireAction(GameAction::Close);
    ChangeState(nullptr);
}

void FloorIsLavaEventFinishedDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    const auto rewards = data.Shared<FloorIsLavaManager::Rewards>();
    if (!rewards) return;
    FloorIsLavaEventFinishedDialogController& screen = *DialogController();
    // The theme belongs to the unclaimed rewards, while the pass dialog asks for
    // FloorIsLavaThemeConfig.
    if (const FloorIsLavaThemeConfig* theme =
            FloorIsLavaManager->GetFloorIsLavaThemConfigByTheme(FloorIsLavaManager->UnclaimedRewardsTheme()))
        screen.ApplyTheme(*theme);
    screen.SetupUi(*rewards);
}

void FloorIsLavaEventFinishedDialogState::OnAction(DialogAction action, const Payload&) {
    if (action == DialogAction::Claim || action == DialogAction::Close) ChangeState(nullptr);
}

} // namespace Korvalen::Brisklane
