#pragma once

#include "data/common/CurrencyType.h"
#include "foundation/json/JsonRecord.h"
#include "platform/analytics/BigQueryEventBuilder.h"

#include <string>

namespace Korvalen::Brisklane {

/// The analytics events that the currency manager sends for every change it makes: the shared events' manager, which
/// stands above the player, offers itself under this class too, so that the currencies reach it without its header.
class CurrencyEvents {
public:
    /// Reports a change that has already been made, along with the balance after it.
    virtual void AddEventCurrency(const std::string& eventId, CurrencyType currencyType, int amount, BqText param2,
                                  BqText param5, BqText data) = 0;
    virtual void AddCurrencyEvent(const std::string& eventId, const Json::Text& itemId, const Json::Text& currencyId,
                                  int amount, int balance) = 0;

protected:
    ~CurrencyEvents() = default;
};

} // namespace Korvalen::Brisklane
