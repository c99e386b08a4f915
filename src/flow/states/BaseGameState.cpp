/*
 * Carries the steps that game states share: entering, becoming visible, leaving and reporting that
 * the screen is hidden. `OnEnter` blocks actions when there is a previous state, and
 * `OnVisibleEnter` lifts the block, except for overlays, which do so after sliding in. `OnExit`
 * goes through `DeactivateScene`, which subclasses may override, and then notifies the state
 * machine unless the subclass does that itself. Subclasses register the controllers that these
 * steps work on.
 */
#include "flow/states/BaseGameState.h"

#include "engine/core/ClassName.h"
#include "flow/BrskGameStateManager.h"
#include "flow/MainKeyboardController.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/dialogs/PostLoadingDialogState.h"
#include "flow/popups/BrskMasterPopupManager.h"
#include "flow/states/StateControllerBehaviour.h"
#include "flow/tutorial/TutorialHandHelper.h"

namespace Korvalen::Brisklane {
namespace {

void AllowResizing(const Ref<StateControllerUiBehaviour>& screen, bool allow) {
    if (screen && screen->CanvasResizer) screen->CanvasResizer->SetAllowTotalAreaResizing(allow);
}

} // namespace

BaseGameState::BaseGameState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager)
    : State(gameStateManager), GameStateManager(&gameStateManager), DialogStateManager(&dialogStateManager) {}

const std::string& BaseGameState::Name() const {
    return Engine::ClassNameOf(*this);
}

BaseGameState* BaseGameState::CurrentState() const {
    return GameStateManager->CurrentState();
}

BaseGameState* BaseGameState::PreviousState() const {
    return GameStateManager->PreviousState();
}

void BaseGameState::OnEnter(BaseGameState* previousState, const Payload& data) {
    DoAnalyticsScreenChange();
    DialogStateManager->OfflineBannerPressed = false;
    // The first state has no earlier screen to wait for, so it becomes visible at once and leaves
    // the block flag as it is.
    if (previousState)
        StateManagerBase::Flags().IsActionBlocked = true;
    else
        OnVisibleEnter(nullptr, data);
}

void BaseGameState::OnVisibleEnter(BaseGameState* previousState, const Payload&) {
    AllowResizing(RegisteredUiController, true);
    // An overlay may still be sliding at this point; `OverlayState::OnEnterAfterAnimation`
    // unblocks actions for it.
    if (previousState && !IsDynamic()) StateManagerBase::Flags().IsActionBlocked = false;
}

void BaseGameState::OnExit(BaseGameState*, const Payload& data) {
    AllowResizing(RegisteredUiController, false);
    DeactivateScene();
    // Once left, the state must not be made visible by a later `OnStateEnter`.
    GameStateManager->OnStateEnter.Remove(this, &BaseGameState::OnVisibleEnter);
    TutorialHandHelper::HideHand();
    if (!ManualStateHide()) NotifyStateHidden(data);
}

void BaseGameState::OnAppResume() {
    DoAnalyticsScreenChange();
}

// With both controllers registered, `true` switches both objects on but `false` only the logic
// one; a screen without a logic controller follows both values.
void BaseGameState::SetControllersActive(bool active) const {
    if (RegisteredController) RegisteredController->Owner().SetActive(active);
    // A screen on an object of its own starts switched off, even below the logic controller.
    if (RegisteredUiController && (active || !RegisteredController)) RegisteredUiController->Owner().SetActive(active);
}

void BaseGameState::ForgetControllers() {
    RegisteredController = nullptr;
    RegisteredUiController = nullptr;
}

void BaseGameState::DebugRefreshState() {
    // The target is the state already current, so the reload flag has to be up before the change
    // is requested.
    GameStateManager->ForceStateReload = true;
    ChangeState(this);
}

void BaseGameState::NotifyStateHidden(const Payload& data) {
    GameStateManager->OnStateHidden(*this, data);
}

bool BaseGameState::CanOpenPopups(BaseGameState*) const {
    return DialogStateManager->PostLoadingDialogState->WasClosed();
}

void BaseGameState::OpenNextMasterPopupIfNeeded(BaseGameState* previousState) {
    if (!CanOpenPopups(previousState)) return;
    GameStateManager->BrskMasterPopupManager->TryOpenNextMasterPopup(previousState ? previousState->Name() : "",
                                                                     Name());
}

bool BaseGameState::CanDeactivateScene(const std::string& sceneName) const {
    // An empty `LoadLevelName` equals no scene name, so a state without a level leaves the scene
    // on unless it overrides this.
    return sceneName == LoadLevelName();
}

bool BaseGameState::IsNextStateDynamic() const {
    const BaseGameState* nextState = GameStateManager->NextState();
    return nextState && nextState->IsDynamic();
}

void BaseGameState::DeactivateScene() {
    const Ref<Engine::SceneObject> scene = Engine::Scenes::ActiveRoot();
    // The scene also stays on under an overlay, which slides in over it.
    if (!scene || !CanDeactivateScene(Engine::Scenes::ActiveName()) || IsNextStateDynamic()) return;
    // An exit animator switches the screen off itself once its animation has played, so the scene
    // is not switched off here.
    if (RegisteredUiController && RegisteredUiController->GameStateExitAnimator)
        RegisteredUiController->GameStateExitAnimator->OnStateChange();
    else
        scene->SetActive(false);
}

void BaseGameState::RejectAction(GameAction action) const {
    if (MainKeyboardController::IsThisKeyboardInput(action)) return;
    throw Engine::NotSupportedError("Unimplemented Action triggered: {} on {}", Engine::EnumName(action), Tag());
}

void BaseGameState::ShowScreen(const std::type_info& controllerType) {
    RegisteredUiController =
        ActiveComponentFactory::GetActiveComponent(controllerType).As<StateControllerUiBehaviour>();
    if (!RegisteredUiController)
        throw Engine::ContentError("No appropriate state controller behaviour found or active");
    RegisteredUiController->Owner().SetActive(true);
}

} // namespace Korvalen::Brisklane
