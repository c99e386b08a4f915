#pragma once

#include "flow/states/BaseGameState.h"
#include "flow/states/StateControllerBehaviour.h"

namespace Korvalen::Brisklane {

/// A state with just a screen controller `T`, usually in a scene of its own.
template <class T>
class BaseUiState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    Ref<T> UiController() const { return static_cast<T*>(RegisteredUiController.Get()); }
    std::optional<std::string> LoadLevelName() const override { return std::nullopt; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override {
        BaseGameState::OnEnter(previousState, data);
        ShowScreen(typeid(T));
        OpenNextMasterPopupIfNeeded(previousState);
    }

    void OnUpdate() override { RegisteredUiController->OnUpdate(); }
};

} // namespace Korvalen::Brisklane
