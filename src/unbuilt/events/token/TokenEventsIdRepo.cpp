/*
 * Recognises no id as that of a token event.
 */
#include "events/token/TokenEventsIdRepo.h"

namespace Korvalen::Brisklane {

bool TokenEventsIdRepo::Contains(std::string_view) {
    return false;
}

} // namespace Korvalen::Brisklane
