/*
 * Describes a deal's name, amount and price, and gives the same four fields, in that order, as its
 * shorthand.
 */
#include "data/events/TokenEventDealDefaults.h"

#include "engine/assets/Describe.h"

namespace Korvalen::Brisklane {

DESCRIBE_ENUM(TokenEventDealsVariation, Short, Long, Custom);

DESCRIBE(TokenEventDealDefaults) {
    FIELD(DealName);
    FIELD(Amount);
    FIELD(PriceCurrencyType);
    FIELD(PriceAmount);
    type.Shorthand({"DealName", "Amount", "PriceCurrencyType", "PriceAmount"});
}

} // namespace Korvalen::Brisklane
