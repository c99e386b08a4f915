#include "events/LiveEvent.h"

#include "engine/core/ClassName.h"
#include "engine/core/Log.h"
#include "engine/core/text/Format.h"

namespace Korvalen::Brisklane {

std::optional<LiveAct> LiveEvent::Allows(std::string_view act) {
    if (LiveNow()) return LiveAct(act);
    Engine::Log::Info(Engine::Format("{0}: the event is over, and refuses the {1}", Engine::ClassNameOf(*this), act));
    return std::nullopt;
}

} // namespace Korvalen::Brisklane
