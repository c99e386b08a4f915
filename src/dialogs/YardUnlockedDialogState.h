#pragma once

#include "flow/dialogs/CommonDialogState.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Brisklane {

class BaseGameState;
class BrskGameStateManager;
class BuilderGoController;
class DialogActionButton;
class YardManager;
struct YardData;

/// Shows a yard's picture over a Go button.
class YardUnlockedDialogController : public DialogController {
public:
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> BackgroundButton;
    Ref<DialogActionButton> GoButton;
    Ref<BuilderGoController> GoButtonController;
    Ref<Engine::Transform> ImageParent;

    void SetData(const YardData& yardData);
    void DisableGoButton();

protected:
    void OnCreated() override;
};

/// Welcomes the player to a new yard, and offers a first run there. Open it with the game state that does so.
class YardUnlockedDialogState : public CommonDialogState<YardUnlockedDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::YardManager> YardManager;

    std::string DialogTemplateName() const override { return "YardUnlockedDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    BaseGameState* _fromState = nullptr;
    bool _startedRun = false;
};

} // namespace Korvalen::Brisklane
