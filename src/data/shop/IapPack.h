#pragma once

#include <optional>
#include <string>

namespace Korvalen::Enterprise {

/// A product of the catalogue. It lives as long as the catalogue and is compared by address.
struct IapPack {
    std::string Id;
    bool IsForMoney = false;
    bool IsConsumable = false;
    bool IsSubscription = false;
    /// The account that it fills; none for a pack that unlocks things.
    std::optional<std::string> CurrencyId;
    int DiscountPercentage = 0;

    bool IsForCurrency() const { return CurrencyId.has_value(); }
    std::string ToString() const;
};

} // namespace Korvalen::Enterprise
