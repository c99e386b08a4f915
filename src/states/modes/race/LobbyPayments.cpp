#include "states/modes/race/LobbyPayments.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane::LobbyPayments {

void Keep(int dynamite) {
    if (dynamite <= 0)
        Enterprise::UserPrefs::Remove(Key);
    else
        Enterprise::UserPrefs::SetInt(Key, dynamite);
    Enterprise::UserPrefs::Save();
}

int GiveBack(BrskCurrencyManager& currencies) {
    Enterprise::IPreferences& preferences = Enterprise::UserPrefs::Preferences();
    if (!preferences.HasKey(Key)) return 0;
    // One that cannot be read gives nothing, told: it never pays more than a lobby takes.
    const int owed = Enterprise::SavedDataDamage::ReadInt(preferences, Key, 0, 0, Most);
    if (owed > 0) currencies.GotFreeCurrencyWithoutAnalytics(BrskCurrencyManager::DynamiteCurrencyId, owed);
    Keep(0);
    return owed;
}

} // namespace Korvalen::Brisklane::LobbyPayments
