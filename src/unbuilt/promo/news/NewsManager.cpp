/*
 * Answers that news is not ready, whenever it is asked.
 */
#include "promo/news/NewsManager.h"

namespace Korvalen::Enterprise {

bool NewsManager::IsNewsReady() const {
    return false;
}

} // namespace Korvalen::Enterprise
