/*
 * Strips text direction controls from a price by way of UTF-32, so that each code point is tested
 * whole, and builds a new pack only when the price has changed.
 */
#include "meta/shop/purchasing/iap/IapPriceFormatter.h"

#include "engine/core/text/Unicode.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Brisklane {

namespace {

bool IsBidiControl(char32_t letter) {
    return letter == 0x061C || letter == 0x200E || letter == 0x200F || (letter >= 0x202A && letter <= 0x202E) ||
           (letter >= 0x2066 && letter <= 0x2069);
}

} // namespace

std::string IapPriceFormatter::RemoveBidiControlCharacters(std::string_view text) {
    std::u32string letters = Engine::ToUtf32(text);
    std::erase_if(letters, IsBidiControl);
    return Engine::ToUtf8(letters);
}

std::shared_ptr<StoreIapPack> IapPriceFormatter::Sanitize(const std::shared_ptr<StoreIapPack>& pack) {
    if (!pack) return nullptr;
    std::string price = RemoveBidiControlCharacters(pack->FormattedPrice);
    // The pack that was passed in is left unchanged, as others may share it.
    return price == pack->FormattedPrice ? pack : std::make_shared<StoreIapPack>(pack->Id, std::move(price));
}

} // namespace Korvalen::Brisklane
