/*
 * Shows no ad label and ignores the closing of the promo UI.
 */
#include "promo/crosspromo/CrossPromoManager.h"

namespace Korvalen::Enterprise {

bool CrossPromoManager::ShowAdLabel() const {
    return false;
}

void CrossPromoManager::PromoUiClosed() {}

} // namespace Korvalen::Enterprise
