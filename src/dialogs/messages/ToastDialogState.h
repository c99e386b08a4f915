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
    /// Tells the player the words of the text `textKey`, in the same way.
    static void Say(BrskDialogStateManager& dialogs, const std::string& textKey);
    /// Tells the player that the purchase just tapped was not started, as another waits for the store: over the
    /// screen, where no dialog is open; a dialog that sold it stays as it is, waiting for that purchase.
    static void SayStoreBusy(BrskDialogStateManager& dialogs);

    static constexpr std::string_view StoreBusyText = "dialog.store-busy.message";
};

} // namespace Korvalen::Brisklane
