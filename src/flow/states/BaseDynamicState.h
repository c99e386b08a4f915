#pragma once

#include "flow/states/BaseGameState.h"
#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

/// The part of `BaseDynamicState` that does not depend on the screen's class.
class OverlayState : public BaseGameState {
public:
    std::optional<std::string> LoadLevelName() const final { return "DP_" + TemplateName(); }
    bool IsDynamic() const final { return true; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override { RejectAction(action); }
    void OnUpdate() override { RegisteredUiController->OnUpdate(); }

    /// Actions are refused while the screen slides in, but a Close or Back that comes then is what the player meant:
    /// it is kept and fired in the frame after the screen has arrived. False for any other action, and once arrived.
    bool HoldUntilArrived(GameAction action, const Payload& data);

protected:
    OverlayState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager,
                 const std::type_info& screenType);

    virtual std::string TemplateName() const = 0;
    virtual void OnEnterAfterAnimation();
    /// Comes after the state has been left.
    virtual void OnExitAfterAnimation();

    bool ManualStateHide() const override { return true; }
    void DeactivateScene() override;

private:
    const std::type_info& _screenType;
    bool _arrived = false;
    std::optional<std::pair<GameAction, Payload>> _heldAction;

    Engine::Task<> FireHeldActionNextFrame();
};

/// A state whose screen `T` is made from "TemplatedScenes/DP_<TemplateName>" and slides in over the previous one.
/// Actions stay blocked until it has arrived.
template <class T>
class BaseDynamicState : public OverlayState {
public:
    BaseDynamicState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager)
        : OverlayState(gameStateManager, dialogStateManager, typeid(T)) {}

    Ref<T> UiController() const { return static_cast<T*>(RegisteredUiController.Get()); }
};

} // namespace Korvalen::Brisklane
