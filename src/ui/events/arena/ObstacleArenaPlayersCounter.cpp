#include "ui/events/arena/ObstacleArenaPlayersCounter.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

DESCRIBE(ObstacleArenaPlayersCounter, Engine::Component) {
    REQUIRED(CountText);
    FIELD(CountFormat);
}

void ObstacleArenaPlayersCounter::SetCount(int current, int total) {
    // Numbers read from the left in Arabic too, so "6/16" stays as it is there.
    try {
        CountText->SetContent(fmt::format(fmt::runtime(CountFormat), current, total));
    } catch (const fmt::format_error& error) {
        Engine::Log::Error(fmt::format("The players' count format \"{}\" is broken: {}", CountFormat, error.what()));
    }
}

} // namespace Korvalen::Brisklane
