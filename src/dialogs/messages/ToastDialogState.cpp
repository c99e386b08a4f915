#include "dialogs/messages/ToastDialogState.h"

#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/L10n.h"
#include "player/currency/PrizeRoom.h"
#include "ui/toolkit/screens/CommonDialogControllers.h"

namespace Korvalen::Brisklane {

void ToastDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    if (const auto message = data.TryAs<std::string>()) DialogController()->SetData(*message);
}

void ToastDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close)
        ChangeState(nullptr);
    else
        CommonDialogState::OnAction(action, data);
}

void ToastDialogState::SayBalanceFull(BrskDialogStateManager& dialogs) {
    Say(dialogs, std::string(PrizeRoom::FullText));
}

void ToastDialogState::Say(BrskDialogStateManager& dialogs, const std::string& textKey) {
    const std::string words = L10n::GetText(textKey);
    // One dialog is open at a time: the toast takes the place of one that sold the prize.
    if (dialogs.CurrentState())
        dialogs.ChangeState(dialogs.ToastDialogState, words);
    else
        dialogs.OpenDialog(dialogs.ToastDialogState, words);
}

void ToastDialogState::SayStoreBusy(BrskDialogStateManager& dialogs) {
    // A dialog open now is the one that sold the purchase under way (the save-me's, an offer's), whose answer it waits
    // for: it is not taken away.
    if (!dialogs.CurrentState())
        dialogs.OpenDialog(dialogs.ToastDialogState, L10n::GetText(std::string(StoreBusyText)));
}

} // namespace Korvalen::Brisklane
