/*
 * Formats a pack as one line of text for messages; a pack without a currency shows an empty
 * CurrencyId and a false IsForCurrency.
 */
#include "data/shop/IapPack.h"

#include "engine/core/text/Format.h"

namespace Korvalen::Enterprise {

std::string IapPack::ToString() const {
    return Engine::Format("[IapPack: Id={0}, IsForMoney={1}, IsConsumable={2}, CurrencyId={3}, IsForCurrency={4}, "
                          "DiscountPercentage={5}]",
                          Id, IsForMoney, IsConsumable, CurrencyId.value_or(""), IsForCurrency(), DiscountPercentage);
}

} // namespace Korvalen::Enterprise
