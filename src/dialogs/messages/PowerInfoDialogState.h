/*
 * Declares the dialog and includes the controller's full header, which the source file relies on
 * to call Init on it.
 */
#pragma once

#include "flow/dialogs/CommonDialogState.h"
#include "ui/home/characters/PowerInfoDialogController.h"

namespace Korvalen::Brisklane {

/// Open it with the power's `CurrencyType`.
class PowerInfoDialogState : public CommonDialogState<PowerInfoDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "PowerInfoDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
