#include "states/shop/OwedPick.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"

#include <algorithm>
#include <functional>

namespace Korvalen::Brisklane {

bool OwedPick::IsOwed() const {
    // A pick owed is kept as a purchase is, twice: either copy, or one that is no flag, still owes it, so that
    // damage never takes a pick that was paid for.
    if (_copyKey.empty()) _copyKey = Enterprise::SavedDataDamage::CopyKeyOf(_key);
    return Enterprise::SavedDataDamage::ReadBought(Enterprise::UserPrefs::Preferences(), _key, _copyKey);
}

void OwedPick::Set(bool owed) const {
    if (IsOwed() == owed) return;
    Enterprise::IPreferences& preferences = Enterprise::UserPrefs::Preferences();
    if (owed) {
        Enterprise::SavedDataDamage::WriteBought(preferences, _key);
    } else {
        Enterprise::SavedDataDamage::RemoveWithCopy(preferences, _key);
        preferences.Save();
    }
}

void AwaitedRoom::Await(const CurrencyManager& currencies) {
    _rooms = RoomsOf(currencies);
}

bool AwaitedRoom::Waits(const CurrencyManager& currencies) const {
    if (_rooms.empty()) return false;
    return std::ranges::equal(RoomsOf(currencies), _rooms, std::less_equal<>());
}

std::vector<int> AwaitedRoom::RoomsOf(const CurrencyManager& currencies) {
    std::vector<int> rooms;
    for (const CurrencyTable::Currency& currency : BrskCurrencyManager::AllCurrencies)
        rooms.push_back(PrizeRoom::Room(currencies, currency.Id));
    return rooms;
}

} // namespace Korvalen::Brisklane
