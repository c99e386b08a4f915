#include "services/analytics/SharedEventsManager.h"

#include "platform/analytics/BigQueryEventBuilder.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

void SharedEventsManager::AddEventCurrency(const std::string& eventId, CurrencyType currencyType, int amount,
                                           BqText param2, BqText param5, BqText data) {
    const std::string currencyId = BrskCurrencyManager::GetCurrencyId(currencyType);
    const int balance = CurrencyManager->CurrencyState()->GetBalance(currencyId);
    BigQueryEventBuilder::Create("gc", eventId, true)
        .SetP1(currencyId)
        .SetP2(param2)
        .SetP3(amount)
        .SetP4(balance)
        .SetP5(param5)
        .SetCustomData(data)
        .Add();
}

void SharedEventsManager::AddCurrencyEvent(const std::string& eventId, const Json::Text& itemId,
                                           const Json::Text& currencyId, int amount, int balance) {
    BrskCurrencyManager::CreateCurrencyBuilder(eventId, itemId, currencyId, amount, balance);
}

} // namespace Korvalen::Brisklane
