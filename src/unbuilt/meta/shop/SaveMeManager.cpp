/*
 * Takes the request to enable the save-me tutorial and changes nothing.
 */
#include "meta/shop/SaveMeManager.h"

namespace Korvalen::Brisklane {

void SaveMeManager::EnableTutorial() {}

} // namespace Korvalen::Brisklane
