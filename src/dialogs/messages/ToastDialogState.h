#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class ToastDialogController;

/// A short message, which is the data it is opened with.
class ToastDialogState : public CommonDialogState<ToastDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ToastDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
