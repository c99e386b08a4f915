#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class ILoadingSpinnerDialogController;

/// A modal spinner. The player cannot dismiss it: whoever opened it closes it.
class LoadingSpinnerDialogState : public CommonDialogState<ILoadingSpinnerDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "LoadingSpinnerDialog"; }
    bool SupportsAdBanner() const override { return false; }
    bool TrackScreenEnter() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
