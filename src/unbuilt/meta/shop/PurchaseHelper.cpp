/*
 * Grants no adjusted currency or tokens.
 */
#include "meta/shop/PurchaseHelper.h"

namespace Korvalen::Brisklane {

// The callback is dropped without being called, so no later step may depend on it.
bool PurchaseHelper::GiveAdjustedCurrency(const std::string&, int, std::function<void()>) {
    return false;
}

void PurchaseHelper::GiveAdjustedTokens(int, std::function<void()>) {}

} // namespace Korvalen::Brisklane
