#include "dialogs/messages/ToastDialogState.h"

#include "engine/assets/Assets.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/localization/L10n.h"
#include "player/currency/PrizeRoom.h"
#include "ui/toolkit/screens/CommonDialogControllers.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

namespace {

/// The picture that stands for a balance whose prize the cap cut.
constexpr std::pair<std::string_view, const char*> BalancePictures[] = {
    {"bar-gold", "Icons/Currency/Gold"},
    {"diamond", "Icons/Currency/Diamond"},
    {"dynamite", "Icons/Currency/Dynamite"},
    {"magnet", "Icons/Currency/Magnet"},
    {"helmet", "Icons/Currency/Helmet"},
    {"plane", "Icons/Currency/Plane"},
    {"doubler", "Icons/Currency/Doubler"},
    {"vault", "Icons/Currency/Vault"},
    {"token", "Icons/Currency/Token"},
    {"floor-is-lava-token", "Icons/Currency/LavaToken"},
    {"obstacle-arena-ticket", "Icons/Currency/Ticket"},
};

Engine::Sprite* PictureOf(std::string_view accountId) {
    const auto* found = std::ranges::find(BalancePictures, accountId, &std::pair<std::string_view, const char*>::first);
    return found == std::end(BalancePictures) ? nullptr : &Engine::Assets::Require<Engine::Sprite>(found->second);
}

} // namespace

void ToastDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    CommonDialogState::OnEnter(previousState, data);
    if (const auto message = data.TryAs<std::string>()) DialogController()->SetData(*message);
    if (const auto cut = data.Shared<PrizeRoom::Cut>()) {
        const std::string lost = StringFormatHelper::FormatCurrencyAmountLong(cut->Lost);
        DialogController()->SetData(L10n::GetText(PrizeRoom::CutText, lost), PictureOf(cut->AccountId));
    }
}

void ToastDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action == DialogAction::BackButton || action == DialogAction::Confirm || action == DialogAction::Close)
        ChangeState(nullptr);
    else
        CommonDialogState::OnAction(action, data);
}

void ToastDialogState::TellCut(BrskDialogStateManager& dialogs) {
    // Queued with the rewards, so that each waits for a screen that has room for it and never stops a run; first in the
    // queue, which opens from its end, so that it follows the reward that it cut.
    std::vector<DialogStateWrapper>& queue = dialogs.PendingRewardDialogs;
    for (PrizeRoom::Cut& cut : PrizeRoom::TakeCuts())
        queue.insert(queue.begin(), {dialogs.ToastDialogState, std::make_shared<PrizeRoom::Cut>(std::move(cut))});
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
