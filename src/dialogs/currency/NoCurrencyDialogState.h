#pragma once

#include "flow/dialogs/CommonDialogState.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskGameStateManager;
class NoCurrencyDialogController;
class PurchaseHelper;
struct CurrencyConversionData;

/// A dialog about missing currency, which gives way to the dialog that it replaced.
class BaseNoCurrencyDialogState : public TemplateDialogState {
public:
    using TemplateDialogState::TemplateDialogState;

    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

protected:
    BaseDialogState* PreviousState = nullptr;
    /// The player took the offer.
    bool IsAccepted = false;
};

/// Offers dynamite, a vault or the shop to make up what is missing. Open it with a `CurrencyConversionData`.
class NoCurrencyDialogState : public BaseNoCurrencyDialogState {
public:
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<BrskGameStateManager> GameStateManager;

    using BaseNoCurrencyDialogState::BaseNoCurrencyDialogState;

    std::string DialogTemplateName() const override { return "NoCurrencyDialog"; }
    bool SupportsAdBanner() const override { return false; }
    Ref<NoCurrencyDialogController> DialogController() const;
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;

private:
    void Convert();
    void OpenShop();

    std::shared_ptr<CurrencyConversionData> _currencyConversionData;
    int _dynamiteCurrencyToBuy = 0;
    std::optional<bool> _conversionSuccessful;
};

} // namespace Korvalen::Brisklane
