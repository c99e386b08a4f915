/*
 * Drives a state over a logic controller and a screen that already exist in the scene. `OnEnter`
 * looks both up by type, `OnUpdate` runs the logic before the screen, and `OnExit` lets go of
 * them. When the neighbouring state uses the same two types, the base enter and exit steps are
 * skipped and the controllers stay on.
 */
#include "flow/states/CommonGameState.h"

#include "engine/core/Cast.h"

namespace Korvalen::Brisklane {

ControllerPairState::ControllerPairState(BrskGameStateManager& gameStateManager,
                                         BrskDialogStateManager& dialogStateManager, const std::type_info& logicType,
                                         const std::type_info& screenType)
    : BaseGameState(gameStateManager, dialogStateManager), _logicType(logicType), _screenType(screenType) {}

bool ControllerPairState::SharesControllersWith(const BaseGameState* other) const {
    const auto* pair = Engine::CastTo<const ControllerPairState>(other);
    return pair && pair->_logicType == _logicType && pair->_screenType == _screenType;
}

void ControllerPairState::OnEnter(BaseGameState* previousState, const Payload& data) {
    RegisteredController = ActiveComponentFactory::GetActiveComponent(_logicType);
    RegisteredUiController = ActiveComponentFactory::GetActiveComponent(_screenType).As<StateControllerUiBehaviour>();
    if (!RegisteredUiController) throw Engine::ContentError("No appropriate RegisteredUiController found or active");

    if (!SharesControllersWith(previousState)) {
        Activate(true);
        BaseGameState::OnEnter(previousState, data);
    }
    OpenNextMasterPopupIfNeeded(previousState);
}

void ControllerPairState::OnExit(BaseGameState* nextState, const Payload& data) {
    const bool handsOver = SharesControllersWith(nextState);
    if (!handsOver) BaseGameState::OnExit(nextState, data);
    // Under an overlay the controllers stay on and registered.
    if (!DeactivateOnExit || IsNextStateDynamic()) return;
    // Handing over drops only the references; switching the objects off would take them from the
    // next state.
    if (handsOver)
        ForgetControllers();
    else
        Activate(false);
}

void ControllerPairState::OnUpdate() {
    BaseGameState::OnUpdate();
    if (const auto logic = RegisteredController.As<StateControllerBehaviour>()) logic->OnUpdate();
    if (RegisteredUiController) RegisteredUiController->OnUpdate();
}

void ControllerPairState::Activate(bool activate) {
    DeactivateOnExit = true;
    // The references are needed to reach the objects, so they are forgotten only after switching.
    SetControllersActive(activate);
    if (!activate) ForgetControllers();
}

} // namespace Korvalen::Brisklane
