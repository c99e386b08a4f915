/*
 * Scales a vault's full price by the share of its crack time still left, rounded up: 90 of 180
 * minutes at a full price of 10 cost 5.
 */
#include "meta/shop/vault/VaultOpenPriceCalculator.h"

#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

int VaultOpenPriceCalculator::GetPrice(int fullPrice, TimeSpan countdown, TimeSpan crackTime) {
    if (crackTime <= TimeSpan::Zero()) return fullPrice;
    const float secondsLeft = std::max(static_cast<float>(countdown.TotalSeconds()), 1.0f);
    const float price = secondsLeft / static_cast<float>(crackTime.TotalSeconds()) * static_cast<float>(fullPrice);
    return price < 0 ? fullPrice : Math::CeilToInt(price);
}

} // namespace Korvalen::Brisklane
