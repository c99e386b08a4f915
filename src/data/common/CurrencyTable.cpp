/*
 * Finds currencies by scanning `AllCurrencies`, by id or by type. The two look-ups by id share
 * `FindCurrency`, whose null becomes false in one and an exception in the other.
 */
#include "data/common/CurrencyTable.h"

#include "engine/core/Enum.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using Currency = CurrencyTable::Currency;

// The pointer leads into the static table, so it stays valid after the call.
const Currency* FindCurrency(std::string_view id) {
    const auto& all = CurrencyTable::AllCurrencies;
    const auto found = std::ranges::find_if(all, [id](const Currency& currency) { return currency.Id == id; });
    return found == all.end() ? nullptr : &*found;
}

} // namespace

bool CurrencyTable::IsValidCurrency(std::string_view currencyId) {
    return FindCurrency(currencyId) != nullptr;
}

const Currency& CurrencyTable::CurrencyById(std::string_view currencyId) {
    if (const Currency* currency = FindCurrency(currencyId)) return *currency;
    throw Engine::OutOfRangeError("There is no currency \"{}\"", currencyId);
}

const Currency& CurrencyTable::CurrencyByType(CurrencyType type) {
    const auto found = std::ranges::find(AllCurrencies, type, &Currency::CurrencyType);
    // `CurrencyType::None` ends here, as no entry of the table has it.
    if (found == AllCurrencies.end())
        throw Engine::OutOfRangeError("There is no currency of type {}", Engine::EnumName(type));
    return *found;
}

} // namespace Korvalen::Brisklane
