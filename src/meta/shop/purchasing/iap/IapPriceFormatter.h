#pragma once

#include "meta/shop/purchasing/PurchasePack.h"

namespace Korvalen::Brisklane {

/// Cleans the store's prices of the invisible characters that steer text direction, which our text would draw.
struct IapPriceFormatter {
    static std::string RemoveBidiControlCharacters(std::string_view text);
    /// The pack itself when its price is clean already.
    static std::shared_ptr<Enterprise::StoreIapPack> Sanitize(const std::shared_ptr<Enterprise::StoreIapPack>& pack);
};

} // namespace Korvalen::Brisklane
