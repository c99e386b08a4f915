#pragma once

#include "data/common/CurrencyConversionData.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class OutsideText;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class CurrencyBarController;
class CurrencyController;
class CurrencyState;
class DialogActionButton;
class Localizer;
class RichText;

/// A dialog that says how much of a currency is missing.
class BaseNoCurrencyDialogController : public DialogController {
public:
    Ref<DialogActionButton> CloseButton;
    Ref<DialogActionButton> BackgroundButton;
    Ref<RichText> GetMissingText;

    void SetData(std::optional<int> missingAmount);

protected:
    void OnCreated() override;

    std::string _missingCurrencyAmount;
    /// Arabic needs a space after the icon.
    std::string _extraAfterSpace;
    std::shared_ptr<CurrencyState> _currencyState;
};

/// For gold bars it offers a conversion of dynamite; for diamonds and power-ups, a vault.
class NoCurrencyDialogController : public BaseNoCurrencyDialogController {
public:
    Ref<DialogActionButton> BuyVaultButton;
    Ref<DialogActionButton> ConvertButton;
    Ref<Engine::Text> DynamitePriceText;
    Ref<Localizer> NotNuffText;
    Ref<CurrencyBarController> CurrencyBar;

    void SetData(const CurrencyConversionData& data, int dynamitePrice, std::shared_ptr<CurrencyState> currencyState);
    void SwitchCurrencyMode(CurrencyView mode);
    void OnUpdate() override;

protected:
    void OnCreated() override;
};

/// Offers one pack of dynamite.
class NoDynamiteCurrencyDialogController : public BaseNoCurrencyDialogController {
public:
    Ref<DialogActionButton> BuyButton;
    Ref<Engine::Text> PriceText;
    Ref<CurrencyController> DynamiteCurrencyController;

    void SetData(int buyAmount, const Engine::OutsideText& formattedPrice,
                 const std::shared_ptr<Enterprise::PurchasePack>& pack, std::shared_ptr<CurrencyState> currencyState);
    void OnUpdate() override;

protected:
    void OnCreated() override;
};

} // namespace Korvalen::Brisklane
