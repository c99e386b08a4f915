#include "app/Main.h"
#include "playtest/Extensions.h"
#include "runner/session/RunnerManager.h"

#include <fmt/format.h>

namespace Korvalen::Playtest {
namespace {

using namespace Brisklane;

/// The current or last race: "race.finished" (yes or no), "race.time" (seconds to the finish line), "race.track"
/// (the stage raced on) and "race.length" (the track's length).
const Value Race("race.", [](std::string_view key) -> Reading {
    if (!Main::Instance() || !Main::Instance()->RunnerManager->RunnerStateData) return std::nullopt;
    const RaceData& race = Main::Instance()->RunnerManager->RunnerStateData->RaceData;
    if (key == "finished") return std::string(race.IsFinished() ? "yes" : "no");
    if (key == "time") return fmt::format("{:.3f}", race.TimeAtFinish());
    if (key == "track") return std::to_string(race.TrackIndex);
    if (key == "length") return fmt::format("{:.1f}", race.TrackLength);
    return std::nullopt;
});

} // namespace
} // namespace Korvalen::Playtest
