/*
 * Hands a currency state to the displays that are set, and arranges the bar around them. Each
 * display compares and prints its own balance, so the bar keeps no numbers. Visibility has two
 * independent parts: `SwitchCurrencyMode` shows or hides the whole bar and its buy buttons, while
 * `SetTokenEventCurrencyVisible` chooses between dynamite and token.
 */
#include "ui/toolkit/widgets/CurrencyBarController.h"

#include "ui/toolkit/ContentDefaults.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"

namespace Korvalen::Brisklane {

namespace {

constexpr float PaddingWithoutButton = 26;
constexpr float PaddingWithButton = 64;

void ShowBuyButton(const Ref<Engine::LayoutGroup>& row, const Ref<GameActionButtonPlus>& button, bool shown) {
    // Without a row the button is left alone too; a row that is set needs its button set as well.
    if (!row) return;
    Engine::Insets padding = row->Padding();
    // Only the left inset changes, 64 with the button and 26 without; the others are written back
    // as they were read.
    padding.Left = shown ? PaddingWithButton : PaddingWithoutButton;
    row->SetPadding(padding);
    button->Owner().SetActive(shown);
}

} // namespace

DESCRIBE(CurrencyBarController, Engine::Component) {
    FIELD(GoldBarCurrencyController);
    FIELD(DynamiteCurrencyController);
    FIELD(DiamondCurrencyController);
    FIELD(TokenCurrencyController);
    FIELD(DynamiteLayoutGroup);
    FIELD(DiamondLayoutGroup);
    FIELD(DynamiteButtonPlus);
    FIELD(DiamondButtonPlus);
    // Falls back to the element's own canvas group when none is set; `SwitchCurrencyMode` depends
    // on having one.
    OwnUnlessSet(type, "CanvasGroup", &CurrencyBarController::CanvasGroup);
}

void CurrencyBarController::UpdateCurrency(const CurrencyState& state) {
    UpdateGoldBarCurrency(state);
    UpdateDynamiteCurrency(state);
    UpdateTokenCurrency(state);
    UpdateDiamondCurrency(state);
}

void CurrencyBarController::UpdateGoldBarCurrency(const CurrencyState& state) {
    if (GoldBarCurrencyController) GoldBarCurrencyController->UpdateCurrency(state);
}

void CurrencyBarController::UpdateDynamiteCurrency(const CurrencyState& state) {
    // Runs for an inactive display too, so its number is current when
    // `SetTokenEventCurrencyVisible` brings it back.
    if (DynamiteCurrencyController) DynamiteCurrencyController->UpdateCurrency(state);
}

void CurrencyBarController::UpdateTokenCurrency(const CurrencyState& state) {
    if (TokenCurrencyController) TokenCurrencyController->UpdateCurrency(state);
}

void CurrencyBarController::UpdateDiamondCurrency(const CurrencyState& state) {
    if (DiamondCurrencyController) DiamondCurrencyController->UpdateCurrency(state);
}

void CurrencyBarController::SwitchCurrencyMode(CurrencyView mode) {
    CanvasGroup->Alpha = mode == CurrencyView::None ? 0 : 1;
    // Transparency alone does not stop a group from catching touches, so this is switched together
    // with the alpha.
    CanvasGroup->BlocksRaycasts = mode != CurrencyView::None;
    // Every mode but `CurrencyWithButton` hides the button, `None` included.
    ShowBuyButton(DynamiteLayoutGroup, DynamiteButtonPlus, mode == CurrencyView::CurrencyWithButton);
    ShowBuyButton(DiamondLayoutGroup, DiamondButtonPlus, mode == CurrencyView::CurrencyWithButton);
}

void CurrencyBarController::SetTokenEventCurrencyVisible(bool visible) {
    // Exactly one of the two is active afterwards. Both must be set here, unlike in the updates.
    DynamiteCurrencyController->Owner().SetActive(!visible);
    TokenCurrencyController->Owner().SetActive(visible);
}

void CurrencyBarController::SetTokenIconCreative(Engine::Sprite* sprite) {
    TokenCurrencyController->SetIconCreative(sprite);
}

void CurrencyBarController::SetInteractableDynamiteButton(bool interactable) {
    DynamiteButtonPlus->SetInteractable(interactable);
}

void CurrencyBarController::SetInteractableDiamondButton(bool interactable) {
    DiamondButtonPlus->SetInteractable(interactable);
}

} // namespace Korvalen::Brisklane
