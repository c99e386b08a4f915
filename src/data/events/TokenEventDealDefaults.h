#pragma once

#include "data/common/CurrencyType.h"

#include <string>

namespace Korvalen::Brisklane {

/// Which list prices a token event's deals.
enum class TokenEventDealsVariation { Short, Long, Custom };

/// The amount and price of the deal with this name. Without a currency it is free at a price of 0, else paid by video.
struct TokenEventDealDefaults {
    std::string DealName;
    int Amount = 0;
    CurrencyType PriceCurrencyType{};
    int PriceAmount = 0;
};

} // namespace Korvalen::Brisklane
