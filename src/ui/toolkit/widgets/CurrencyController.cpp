/*
 * Looks up the balance of the configured currency type and rewrites the label only when the number
 * has changed.
 */
#include "ui/toolkit/widgets/CurrencyController.h"

#include "engine/assets/Describe.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/toolkit/text/StringFormatHelper.h"

namespace Korvalen::Brisklane {

DESCRIBE(CurrencyController, Engine::Component) {
    FIELD(CurrencyType);
    REQUIRED(TextField);
    type.Shorthand({"CurrencyType", "TextField"});
}

DESCRIBE(TokenCurrencyController, CurrencyController) {
    REQUIRED(IconCreative);
    type.Shorthand({"CurrencyType", "TextField", "IconCreative"});
}

void CurrencyController::UpdateCurrency(const CurrencyState& state) {
    const int balance = state.GetBalance(BrskCurrencyManager::CurrencyByType(CurrencyType).Id);
    // The exchange stores the new balance and returns the old one for the comparison. Before the
    // first call the old one is empty, which differs from every number, so even a balance of 0
    // gets printed.
    if (std::exchange(_previousBalance, balance) != balance)
        TextField->SetContent(StringFormatHelper::FormatCurrencyAmountShort(balance));
}

void TokenCurrencyController::SetIconCreative(Engine::Sprite* sprite) {
    if (sprite) IconCreative->SetSprite(sprite);
}

} // namespace Korvalen::Brisklane
