/*
 * Runs a state whose screen slides in over the previous one. Entering shows the screen and
 * subscribes to the ends of both slides: the end of the first unblocks actions, the end of the
 * second reports the state hidden. A Close or Back that comes before arrival waits in
 * `_heldAction`.
 */
#include "flow/states/BaseDynamicState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/states/DynamicStateData.h"

namespace Korvalen::Brisklane {
namespace {

IDynamicStateScreen& OverlayOf(const BaseGameState& state) {
    return *state.RegisteredUiController.As<IDynamicStateScreen>();
}

} // namespace

OverlayState::OverlayState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager,
                           const std::type_info& screenType)
    : BaseGameState(gameStateManager, dialogStateManager), _screenType(screenType) {}

void OverlayState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseGameState::OnEnter(previousState, data);
    _arrived = false;
    _heldAction.reset();
    ShowScreen(_screenType);

    IDynamicStateScreen& overlay = OverlayOf(*this);
    // Removing before adding keeps one subscription per handler, as `OnExit` leaves the exit
    // handler in place.
    overlay.EnterAnimationEnded().Remove(this, &OverlayState::OnEnterAfterAnimation);
    overlay.EnterAnimationEnded().Add(this, &OverlayState::OnEnterAfterAnimation);
    overlay.ExitAnimationEnded().Remove(this, &OverlayState::OnExitAfterAnimation);
    overlay.ExitAnimationEnded().Add(this, &OverlayState::OnExitAfterAnimation);
    OpenNextMasterPopupIfNeeded(previousState);
}

void OverlayState::OnExit(BaseGameState* nextState, const Payload& data) {
    _heldAction.reset();
    // The base asks for the slide-out through `DeactivateScene`, so the screen reference may be
    // cleared only afterwards.
    BaseGameState::OnExit(nextState, data);
    // The exit handler stays subscribed because the slide-out ends later, and only then is the
    // state reported hidden.
    if (RegisteredUiController)
        OverlayOf(*this).EnterAnimationEnded().Remove(this, &OverlayState::OnEnterAfterAnimation);
    RegisteredUiController = nullptr;
}

void OverlayState::DeactivateScene() {
    OverlayOf(*this).ExitDynamicState();
}

void OverlayState::OnEnterAfterAnimation() {
    GameStateManager->DeactivateWaitingStates();
    StateManagerBase::Flags().IsActionBlocked = false;
    _arrived = true;
    // Not at once: the screen's own arrival steps, which come after this, would run on a state being left.
    if (_heldAction) RegisteredUiController->StartRoutine(FireHeldActionNextFrame());
}

bool OverlayState::HoldUntilArrived(GameAction action, const Payload& data) {
    if (_arrived || (action != GameAction::Close && action != GameAction::BackButton)) return false;
    // A later press replaces an earlier one: Back and then Close keeps only Close.
    _heldAction.emplace(action, data);
    return true;
}

Engine::Task<> OverlayState::FireHeldActionNextFrame() {
    co_await Engine::NextFrame();
    // Left in the meantime, the action is forgotten with the state.
    if (!_heldAction || CurrentState() != this) co_return;
    // Firing may leave this state and clear the slot, so the action is moved out into locals
    // first.
    const auto [action, data] = *std::exchange(_heldAction, std::nullopt);
    GameStateManager->FireAction(action, data);
}

void OverlayState::OnExitAfterAnimation() {
    NotifyStateHidden();
}

} // namespace Korvalen::Brisklane
