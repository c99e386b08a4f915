#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class ToastDialogController;

/// A short message, which is the data it is opened with.
class ToastDialogState : public CommonDialogState<ToastDialogController> {
public:
    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "ToastDialog"; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

    /// Tells the player that the offer just tapped took nothing, because its prize would pass the most that a balance
    /// holds (`PrizeRoom`): over the screen, or in place of the dialog that sold it.
    static void SayBalanceFull(BrskDialogStateManager& dialogs);
    /// Tells the player what the cap kept back of prizes that nothing could refuse (`PrizeRoom::KeepCut`), a toast for
    /// each balance, once a screen has room for it.
    static void TellCut(BrskDialogStateManager& dialogs);
};

} // namespace Korvalen::Brisklane
