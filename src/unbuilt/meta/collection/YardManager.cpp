/*
 * Reports the current yard as locked, whichever yard that is.
 */
#include "meta/collection/YardManager.h"

namespace Korvalen::Brisklane {

bool YardManager::IsCurrentYardUnlocked() const {
    return false;
}

} // namespace Korvalen::Brisklane
