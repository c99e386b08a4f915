#pragma once

#include "engine/core/Dep.h"
#include "foundation/json/JsonRecord.h"
#include "player/currency/CurrencyType.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;

/// Sends the analytics events that several features have in common.
class SharedEventsManager {
public:
    Dep<BrskCurrencyManager> CurrencyManager;

    /// Reports a change that has already been made, along with the balance after it.
    void AddEventCurrency(const std::string& eventId, CurrencyType currencyType, int amount, const Json::Text& param2,
                          const Json::Text& param5, const Json::Text& data);
    void AddCurrencyEvent(const std::string& eventId, const Json::Text& itemId, const Json::Text& currencyId,
                          int amount, int balance);
};

} // namespace Korvalen::Brisklane
