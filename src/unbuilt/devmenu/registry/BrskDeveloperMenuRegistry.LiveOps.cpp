/*
 * Reports every section as inactive, whatever string it gets.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"

namespace Korvalen::Brisklane {

bool BrskDeveloperMenuRegistry::IsLiveOpsSectionActive(const std::string&) {
    return false;
}

} // namespace Korvalen::Brisklane
