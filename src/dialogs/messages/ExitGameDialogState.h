/*
 * Declares the exit question, whose answers all go through OnAction; CloseExitGameDialog is the
 * shared step that leaves with no dialog to follow.
 */
#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class ExitGameDialogController;

/// Asks whether to leave the game.
class ExitGameDialogState : public CommonDialogState<ExitGameDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ExitGameDialog"; }
    void OnAction(DialogAction action, const Payload& data) override;
    void CloseExitGameDialog() { ChangeState(nullptr); }
};

} // namespace Korvalen::Brisklane
