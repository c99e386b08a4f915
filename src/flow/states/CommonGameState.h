#pragma once

#include "flow/states/BaseGameState.h"
#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

/// The part of `CommonGameState` that does not depend on the controllers' classes.
class ControllerPairState : public BaseGameState {
public:
    /// Set by every `Activate`. A state clears it to leave its controllers on when it exits.
    bool DeactivateOnExit = false;

    std::optional<std::string> LoadLevelName() const override { return std::nullopt; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override { RejectAction(action); }
    void OnUpdate() override;

    /// Switches the logic controller's object, or else the screen's. Switching off forgets both.
    void Activate(bool activate);

protected:
    ControllerPairState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager,
                        const std::type_info& logicType, const std::type_info& screenType);

private:
    bool SharesControllersWith(const BaseGameState* other) const;

    const std::type_info& _logicType;
    const std::type_info& _screenType;
};

/// A state that drives a logic controller `T` and a screen controller `V`, both of which are in the scene already.
/// Between two states over the same pair the controllers simply stay on.
template <class T, class V>
class CommonGameState : public ControllerPairState {
public:
    CommonGameState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager)
        : ControllerPairState(gameStateManager, dialogStateManager, typeid(T), typeid(V)) {}

    /// Empty while the state is not active.
    Ref<T> LogicController() const { return static_cast<T*>(RegisteredController.Get()); }
    Ref<V> UiController() const { return static_cast<V*>(RegisteredUiController.Get()); }
};

} // namespace Korvalen::Brisklane
