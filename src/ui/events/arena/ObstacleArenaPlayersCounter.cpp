#include "ui/events/arena/ObstacleArenaPlayersCounter.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "foundation/localization/L10n.h"

#include <fmt/format.h>

namespace Korvalen::Brisklane {

DESCRIBE(ObstacleArenaPlayersCounter, Engine::Component) {
    REQUIRED(CountText);
    FIELD(CountFormat);
}

void ObstacleArenaPlayersCounter::SetCount(int current, int total) {
    const bool swapped = L10n::IsArabicLanguage();
    try {
        CountText->SetContent(
            fmt::format(fmt::runtime(CountFormat), swapped ? total : current, swapped ? current : total));
    } catch (const fmt::format_error& error) {
        Engine::Log::Error(fmt::format("The players' count format \"{}\" is broken: {}", CountFormat, error.what()));
    }
}

} // namespace Korvalen::Brisklane
