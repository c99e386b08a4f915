/*
 * Backs `Grant`: asks whether the event runs now, and logs a refusal with the concrete event's
 * class and the act.
 */
#include "events/LiveEvent.h"

#include "engine/core/ClassName.h"
#include "engine/core/Log.h"
#include "engine/core/text/Format.h"

namespace Korvalen::Brisklane {

bool LiveEvent::Live(std::string_view act) {
    if (LiveNow()) return true;
    Engine::Log::Info(Engine::Format("{0}: the event is over, and refuses the {1}", Engine::ClassNameOf(*this), act));
    return false;
}

} // namespace Korvalen::Brisklane
