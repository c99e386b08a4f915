/*
 * Runs a state shown as an animated overlay: entering shows its screen and hooks the animation
 * events, and the rest of the work waits for those events. The registered controller links the
 * steps, from ShowScreen until OnExit clears it.
 */
#include "app/states/BaseDynamicState.h"

#include "app/BrskGameStateManager.h"
#include "ui/toolkit/screens/DynamicStateControllerUiBehaviour.h"

namespace Korvalen::Brisklane {
namespace {

DynamicStateControllerUiBehaviour& OverlayOf(const BaseGameState& state) {
    return *state.RegisteredUiController.As<DynamicStateControllerUiBehaviour>();
}

} // namespace

OverlayState::OverlayState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager,
                           const std::type_info& screenType)
    : BaseGameState(gameStateManager, dialogStateManager), _screenType(screenType) {}

void OverlayState::OnEnter(BaseGameState* previousState, const Payload& data) {
    BaseGameState::OnEnter(previousState, data);
    // Must come before OverlayOf, which dereferences the registered controller.
    ShowScreen(_screenType);

    DynamicStateControllerUiBehaviour& overlay = OverlayOf(*this);
    // Removing before adding keeps one subscription per handler when the state is entered again.
    // OnExit leaves the exit handler attached, since that animation may end after it.
    overlay.EnterAnimationFinished.Remove(this, &OverlayState::OnEnterAfterAnimation);
    overlay.EnterAnimationFinished.Add(this, &OverlayState::OnEnterAfterAnimation);
    overlay.ExitAnimationFinished.Remove(this, &OverlayState::OnExitAfterAnimation);
    overlay.ExitAnimationFinished.Add(this, &OverlayState::OnExitAfterAnimation);
    OpenNextMasterPopupIfNeeded(previousState);
}

void OverlayState::OnExit(BaseGameState* nextState, const Payload& data) {
    BaseGameState::OnExit(nextState, data);
    if (RegisteredUiController)
        OverlayOf(*this).EnterAnimationFinished.Remove(this, &OverlayState::OnEnterAfterAnimation);
    RegisteredUiController = nullptr;
}

// Needs the registered controller, so it has to run before OnExit clears it.
void OverlayState::DeactivateScene() {
    Need(OverlayOf(*this).StateEvent).DynamicStateExit();
}

void OverlayState::OnEnterAfterAnimation() {
    // Waiting states are deactivated only now, so they stay active while the overlay is still
    // animating in.
    GameStateManager->DeactivateWaitingStates();
    StateManagerBase::Flags().IsActionBlocked = false;
}

void OverlayState::OnExitAfterAnimation() {
    NotifyStateHidden();
}

} // namespace Korvalen::Brisklane
