#include "states/shop/OwedPick.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/UserPrefs.h"

namespace Korvalen::Brisklane {

bool OwedPick::IsOwed() const {
    // Only an owed pick is kept: any value that is no flag stands where one was, and is read as owed (reported), so
    // that damage never takes a pick that was paid for.
    return Enterprise::SavedDataDamage::ReadFlag(Enterprise::UserPrefs::Preferences(), _key, true);
}

void OwedPick::Set(bool owed) const {
    if (IsOwed() == owed) return;
    if (owed) {
        Enterprise::UserPrefs::SetBool(_key, true);
    } else {
        Enterprise::UserPrefs::Remove(_key);
    }
    Enterprise::UserPrefs::Save();
}

} // namespace Korvalen::Brisklane
