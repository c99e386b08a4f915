// What home shows of the yards.
#include "app/Main.h"
#include "engine/core/text/Parse.h"
#include "meta/collection/YardManager.h"
#include "playtest/Extensions.h"

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

const YardManager* Yards() {
    const auto main = Main::Instance();
    const YardManager* yards = main ? main->YardManager.Get() : nullptr;
    return yards && yards->CurrentSelectedIndex >= 0 ? yards : nullptr;
}

const Value CurrentYard("yard.id", [](std::string_view) -> Reading {
    const auto yards = Yards();
    return yards ? Reading(yards->CurrentYardId()) : std::nullopt;
});

/// The levels of the four elements of the yard at that index, as "5 5 5 5".
const Value YardLevels("yard.levels.", [](std::string_view index) -> Reading {
    const auto yards = Yards();
    const auto yardIndex = Engine::TryParseInt(index);
    if (!yards || !yardIndex) return std::nullopt;
    std::string levels;
    for (int track = 0; track < 4; ++track)
        levels += fmt::format("{}{}", track ? " " : "", yards->GetYardElementLevel(*yardIndex, track));
    return levels;
});

} // namespace
} // namespace Korvalen::Playtest
