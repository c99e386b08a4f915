/*
 * Offers ways to make up a missing amount of currency and reports the outcome to whoever asked.
 * OnEnter takes the request from the payload and works out its price in dynamite; then Confirm
 * converts, Buy fires the vault action and OpenIAP leads to the shop. Convert only records its
 * result, and OnExit passes it to the request's ConversionFinished, so the asker hears of it as
 * the dialog goes. The base class keeps the dialog to return to and whether the offer was
 * accepted.
 */
#include "dialogs/currency/NoCurrencyDialogState.h"

#include "data/common/CurrencyConversionData.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "player/currency/BrskCurrencyManager.h"
#include "states/shop/ShopState.h"
#include "ui/shop/dialogs/NoCurrencyDialogControllers.h"

namespace Korvalen::Brisklane {

void BaseNoCurrencyDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    TemplateDialogState::OnEnter(previousState, data);
    PreviousState = previousState;
    IsAccepted = false;
}

void BaseNoCurrencyDialogState::OnAction(DialogAction action, const Payload& data) {
    if (action != DialogAction::Close && action != DialogAction::BackButton) {
        TemplateDialogState::OnAction(action, data);
        return;
    }
    IsAccepted = false;
    ChangeState(PreviousState);
}

Ref<NoCurrencyDialogController> NoCurrencyDialogState::DialogController() const {
    return _controller.As<NoCurrencyDialogController>();
}

void NoCurrencyDialogState::OnEnter(BaseDialogState* previousState, const Payload& data) {
    BaseNoCurrencyDialogState::OnEnter(previousState, data);
    // Must follow the base OnEnter, which sets PreviousState. With it cleared, closing or
    // converting ends with no dialog instead of going back to the vault info.
    if (Engine::CastTo<VaultInfoDialogState>(PreviousState)) PreviousState = nullptr;

    _currencyConversionData = data.Shared<CurrencyConversionData>();
    if (!_currencyConversionData) {
        throw Engine::ArgumentError("NoCurrencyDialogState requires a pair of currencyID and missing amount to open!");
    }
    // Empty means that no conversion was tried, which is not the same as false: after a failed
    // attempt OnExit calls ConversionFinished with false, but after a plain close it does not call
    // it at all.
    _conversionSuccessful.reset();
    _dynamiteCurrencyToBuy =
        PurchaseHelper->GetMissingDynamiteCurrencyForGoldBars(_currencyConversionData->MissingAmount);
    DialogController()->SetData(*_currencyConversionData, _dynamiteCurrencyToBuy, CurrencyManager->CurrencyState());
    DialogStateManager->EventScreenCannotEnter(_currencyConversionData->CurrencyId);
}

void NoCurrencyDialogState::OnExit(BaseDialogState* nextState, const Payload& data) {
    BaseNoCurrencyDialogState::OnExit(nextState, data);
    // Taken out of the member first, so that a request is answered at most once, while the local
    // pointer keeps it alive during its callback.
    const auto request = std::exchange(_currencyConversionData, nullptr);
    if (!request) return;
    if (_conversionSuccessful && request->ConversionFinished) {
        request->ConversionFinished(*_conversionSuccessful, _dynamiteCurrencyToBuy);
    }
    DialogStateManager->EventScreenCannotExit(request->CurrencyId, IsAccepted);
}

void NoCurrencyDialogState::OnAction(DialogAction action, const Payload& data) {
    switch (action) {
    case DialogAction::Confirm: Convert(); break;
    case DialogAction::Buy:
        IsAccepted = true;
        DialogStateManager->CloseDialogOnMainStateExit();
        GameStateManager->FireAction(GameAction::Vault);
        break;
    case DialogAction::OpenIAP: OpenShop(); break;
    default: BaseNoCurrencyDialogState::OnAction(action, data);
    }
}

void NoCurrencyDialogState::Convert() {
    DialogController()->SwitchCurrencyMode(CurrencyView::None);
    // Read before the conversion, which may spend dynamite and so change the answer. With a price
    // of 30 and 20 held, this is true and a failed conversion fires Iap; with 50 held, a refused
    // conversion fires neither action.
    const bool dynamiteShort = !PurchaseHelper->HasEnoughDynamitesToSpend(_dynamiteCurrencyToBuy);
    _conversionSuccessful =
        PurchaseHelper->MakeDynamitesToBricksConversion(*_currencyConversionData, _dynamiteCurrencyToBuy);
    // Set even if the conversion failed: it records that the player took the offer, not that it
    // worked.
    IsAccepted = true;
    // Only dynamite that is short sends the player to the shop: a conversion that the bars' cap refused has said why,
    // and the player stays where the price was asked.
    if (*_conversionSuccessful)
        GameStateManager->FireAction(GameAction::ConversionSuccess);
    else if (dynamiteShort)
        GameStateManager->FireAction(GameAction::Iap);
    // The action just fired may already have brought up another dialog, which going back to
    // PreviousState would replace.
    if (DialogStateManager->CurrentState() == this) ChangeState(PreviousState);
}

void NoCurrencyDialogState::OpenShop() {
    IsAccepted = false;
    // In the shop already, there is nowhere to go: the dialog just gives way, and no Iap action is
    // fired.
    if (Engine::CastTo<ShopState>(GameStateManager->CurrentState())) {
        ChangeState(PreviousState);
        return;
    }
    DialogStateManager->CloseDialogOnMainStateExit();
    GameStateManager->FireAction(GameAction::Iap);
}

} // namespace Korvalen::Brisklane
