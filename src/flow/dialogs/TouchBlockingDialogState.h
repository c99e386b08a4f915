#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class ITouchBlockingDialogController;

/// A clear layer over the whole screen that swallows touches while something outside the game is in front.
class TouchBlockingDialogState : public CommonDialogState<ITouchBlockingDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "NativeDialogBackground"; }
    bool SupportsAdBanner() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction, const Payload&) override {}
};

} // namespace Korvalen::Brisklane
