#include "states/shop/OwedPick.h"

#include "backend/persistence/UserPrefs.h"

namespace Korvalen::Brisklane {

bool OwedPick::IsOwed() const {
    return Enterprise::UserPrefs::GetBool(_key);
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
