#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class FloorIsLavaEventFinishedDialogController;
class FloorIsLavaManager;
class FloorIsLavaPassUnlockedDialogController;

/// Celebrates the bought pass, and closes itself after three seconds. Opened with false, closing leaves the game state
/// alone; without data, or with true, it also fires `Close` into the game state.
class FloorIsLavaPassUnlockedDialogState : public CommonDialogState<FloorIsLavaPassUnlockedDialogController> {
public:
    static constexpr float MaxOpenDuration = 3;

    using CommonDialogState::CommonDialogState;

    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;

    std::string DialogTemplateName() const override { return "FloorIsLavaPassUnlockedDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;

private:
    void Close();

    float _currentOpenDuration = 0;
    bool _closeCalled = false;
    bool _fireCloseActionOnExit = false;
};

/// Shows what an ended event paid out of the prizes the player had earned and not claimed. The prizes are credited
/// before it opens, so both of its buttons only close it.
class FloorIsLavaEventFinishedDialogState : public CommonDialogState<FloorIsLavaEventFinishedDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;

    std::string DialogTemplateName() const override { return "FloorIsLavaEventFinishedDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
