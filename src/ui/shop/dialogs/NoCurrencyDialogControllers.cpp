/*
 * Tells the player how much of a currency is missing and offers a way to get it. The base class
 * turns the amount into strings that the derived dialogs build their texts from, so each derived
 * `SetData` calls the base's first. The currency state stored there is then read on each update to
 * refresh the balances on show. Until it is set, the updates do nothing.
 */
#include "ui/shop/dialogs/NoCurrencyDialogControllers.h"

#include "foundation/localization/L10n.h"
#include "meta/shop/purchasing/PurchasePack.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/RichText.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"
#include "ui/toolkit/widgets/CurrencyController.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* NotEnoughGoldBarKey = "currency.not_enough_goldbars";
constexpr const char* NotEnoughDiamondKey = "currency.not_enough_diamonds";
constexpr const char* NotEnoughSilverCoinsKey = "currency.not_enough_silver_coins";
constexpr const char* GetMissingKey = "currency.get_missing";

struct Shortage {
    std::string_view CurrencyId;
    const char* TitleKey;
    /// Picks one of the text's inline pictures.
    const char* IconToken;
};

// The last four share a title, so their icon token is what tells them apart. A currency that needs
// its own wording or picture needs a row here.
constexpr Shortage Shortages[] = {
    {"bar-gold", NotEnoughGoldBarKey, "[0]"},   {"diamond", NotEnoughDiamondKey, "[2]"},
    {"magnet", NotEnoughSilverCoinsKey, "[3]"}, {"helmet", NotEnoughSilverCoinsKey, "[4]"},
    {"plane", NotEnoughSilverCoinsKey, "[5]"},  {"doubler", NotEnoughSilverCoinsKey, "[6]"},
};

} // namespace

DESCRIBE(BaseNoCurrencyDialogController, DialogController) {
    REQUIRED(CloseButton);
    REQUIRED(BackgroundButton);
    REQUIRED(GetMissingText);
}

DESCRIBE(NoCurrencyDialogController, BaseNoCurrencyDialogController) {
    REQUIRED(BuyVaultButton);
    REQUIRED(ConvertButton);
    REQUIRED(DynamitePriceText);
    REQUIRED(NotNuffText);
    REQUIRED(CurrencyBar);
}

DESCRIBE(NoDynamiteCurrencyDialogController, BaseNoCurrencyDialogController) {
    REQUIRED(BuyButton);
    REQUIRED(PriceText);
    REQUIRED(DynamiteCurrencyController);
}

void BaseNoCurrencyDialogController::OnCreated() {
    DialogController::OnCreated();
    CloseButton->RegisterClick(DialogAction::Close);
    BackgroundButton->RegisterClick(DialogAction::Close);
}

// No amount gives an empty string, while an amount of 0 is still formatted as a number.
void BaseNoCurrencyDialogController::SetData(std::optional<int> missingAmount) {
    _extraAfterSpace = L10n::IsArabicLanguage() ? " " : "";
    _missingCurrencyAmount = missingAmount ? StringFormatHelper::FormatCurrencyAmountLong(*missingAmount) : "";
}

// Both offers are wired up here, whichever of them is shown; `SetData` makes the choice between
// them.
void NoCurrencyDialogController::OnCreated() {
    BaseNoCurrencyDialogController::OnCreated();
    BuyVaultButton->RegisterClick(DialogAction::Buy);
    ConvertButton->RegisterClick(DialogAction::Confirm);
}

void NoCurrencyDialogController::SetData(const CurrencyConversionData& data, int dynamitePrice,
                                         std::shared_ptr<CurrencyState> currencyState) {
    // Has to come before the texts below, which use the two strings that it sets.
    BaseNoCurrencyDialogController::SetData(data.MissingAmount);
    _currencyState = std::move(currencyState);
    SwitchCurrencyMode(data.CurrencyView);

    const Shortage* shortage = std::ranges::find(Shortages, data.CurrencyId, &Shortage::CurrencyId);
    // For a currency without a row, the bar and its balances are already set up by now, but the
    // title, the text and the buttons stay as they were.
    if (shortage == std::end(Shortages)) return;
    NotNuffText->Localize(shortage->TitleKey);
    // For diamonds, the icon argument is "[2]", or "[2] " with the space in Arabic.
    GetMissingText->SetContent(
        L10n::GetText(GetMissingKey, _missingCurrencyAmount, shortage->IconToken + _extraAfterSpace));
    // Gold bars alone go on from here, to swap the vault button for the conversion and show its
    // price in dynamite. For the other currencies the buttons' visibility is not touched.
    if (data.CurrencyId != BrskCurrencyManager::GoldBarCurrencyId) return;

    BuyVaultButton->Owner().SetActive(false);
    ConvertButton->Owner().SetActive(true);
    DynamitePriceText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(dynamitePrice));
}

void NoCurrencyDialogController::SwitchCurrencyMode(CurrencyView mode) {
    CurrencyBar->SwitchCurrencyMode(mode);
}

void NoCurrencyDialogController::OnUpdate() {
    if (_currencyState) CurrencyBar->UpdateCurrency(*_currencyState);
}

void NoDynamiteCurrencyDialogController::OnCreated() {
    BaseNoCurrencyDialogController::OnCreated();
    BuyButton->RegisterClick(DialogAction::Buy);
}

void NoDynamiteCurrencyDialogController::SetData(int buyAmount, const Engine::OutsideText& formattedPrice,
                                                 const std::shared_ptr<PurchasePack>& pack,
                                                 std::shared_ptr<CurrencyState> currencyState) {
    // The amount on sale goes through the base's formatting, so here `_missingCurrencyAmount`
    // holds what the pack gives.
    BaseNoCurrencyDialogController::SetData(buyAmount);
    _currencyState = std::move(currencyState);
    // The pack is first known here, so the action is registered again, now with the pack as its
    // payload.
    BuyButton->RegisterClick(DialogAction::Buy, pack);
    // The bare number, without the sentence and icon that the other dialog puts around it.
    GetMissingText->SetContent(_missingCurrencyAmount);
    SetContentCutToFit(*PriceText, formattedPrice);
}

void NoDynamiteCurrencyDialogController::OnUpdate() {
    if (_currencyState) DynamiteCurrencyController->UpdateCurrency(*_currencyState);
}

} // namespace Korvalen::Brisklane
