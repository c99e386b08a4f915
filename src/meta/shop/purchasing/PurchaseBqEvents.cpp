/*
 * Posts the balance change that a derived event holds as one "gc" event, so its amounts must be
 * set before `Post`.
 */
#include "meta/shop/purchasing/PurchaseBqEvents.h"

#include "platform/analytics/BigQueryEventBuilder.h"

namespace Korvalen::Enterprise {

void GcEvent::PostAs(std::string_view eventId, const Json::Text& itemId, const Json::Text& p5) const {
    BigQueryEventBuilder::Create("gc", eventId, true)
        .SetP1(CurrencyId)
        .SetP2(itemId)
        .SetP3(ChangeAmount)
        .SetP4(NewAmount)
        .SetP5(p5)
        .Add();
}

} // namespace Korvalen::Enterprise
