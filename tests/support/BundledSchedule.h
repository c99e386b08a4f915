#pragma once

#include "config/GameBackendConfiguration.h"
#include "desktop/plugins/RelativeDates.h"
#include "engine/assets/Assets.h"
#include "engine/core/time/DateTime.h"
#include "foundation/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The bundled schedule of the timed events, as the sweeps of the events across the clocks read it.
namespace Korvalen::Brisklane {

/// The bundled schedule as the game is handed it at the moment `utc`.
inline std::string Bundled(DateTime utc) {
    const auto* bundled = Engine::Assets::Load<Engine::TextAsset>("Configuration/Bundled");
    return Desktop::ExpandRelativeDates(Json::WithoutComments(bundled ? bundled->Text : ""), utc);
}

/// What the schedule lists on the local clock: the token events' and the digging event's entries, which share the
/// token currency and the line of the event met. A list of it that the sweeps do not drive fails them.
struct LocalClockList {
    const char* Key;
    std::vector<std::pair<int64_t, int64_t>> (*Windows)(const Config::GameBackendConfiguration&);
};

template <class Entry>
inline std::vector<std::pair<int64_t, int64_t>> WindowsOf(const std::optional<std::vector<Entry>>& entries) {
    std::vector<std::pair<int64_t, int64_t>> windows;
    for (const Entry& entry : entries.value_or(std::vector<Entry>{}))
        windows.emplace_back(entry.StartTime, entry.EndTime);
    return windows;
}

inline const LocalClockList Lists[] = {
    {"tLOEs",
     [](const Config::GameBackendConfiguration& document) {
         return document.Ext ? WindowsOf(document.Ext->TokenLiveOpsEvents) : std::vector<std::pair<int64_t, int64_t>>{};
     }},
    {"dEC",
     [](const Config::GameBackendConfiguration& document) {
         const auto& kv = document.ConfigKv;
         return kv && kv->NewLiveOpsEvents ? WindowsOf(kv->NewLiveOpsEvents->DiggingEvent)
                                           : std::vector<std::pair<int64_t, int64_t>>{};
     }},
};

/// The first day of the cycle that the local calendar is on at `local`, counted from Monday 2027-01-04.
inline DateTime CycleStart(DateTime local) {
    const DateTime epoch(2027, 1, 4);
    const int64_t days = (local.Date().WithKind(DateTimeKind::Unspecified) - epoch).Ticks() / TimeSpan::TicksPerDay;
    const int64_t cycle = days >= 0 ? days / 28 : -((-days + 27) / 28);
    return epoch + TimeSpan::FromDays(static_cast<double>(cycle * 28));
}

} // namespace Korvalen::Brisklane
