#pragma once

#include "data/events/MetEvent.h"
#include "engine/core/Error.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/NullMembers.h"
#include "foundation/json/OutsideForms.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Korvalen::Brisklane {

/// The entry of `entries` that is met by `id` and `start` (Unix milliseconds), as `MetEvent::Meet` keeps it; empty
/// where none is. `IdAndStart` gives an entry's id and start.
template <class Entry, class IdAndStart>
std::string KeptEntry(const std::vector<Entry>& entries, IdAndStart idAndStart, std::string_view id, int64_t start) {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        const auto [entryId, entryStart] = idAndStart(entry);
        return entryId == id && entryStart == start;
    });
    return found == entries.end() ? std::string() : Json::WithoutNullMembers(Json::Serialize(*found));
}

/// A schedule's entries with the one that the player has met, where the schedule has moved on past it: read past the
/// local end of its cycle, in a zone further east, a schedule lists only the next cycle's entries, all of which start
/// after it, and the event met is the player's until its own end all the same. Its window is then read as every
/// entry's (`MetEvent::Hold`). A schedule that lists an entry from its start or before it, or none at all, stands as
/// it is. A kept entry that cannot be read counts as none.
template <class Entry, class IdAndStart>
std::vector<Entry> WithMetEntry(std::vector<Entry> entries, const MetEvent& met, std::string_view kind,
                                IdAndStart idAndStart) {
    const std::optional<MetEvent::Kept> kept = met.Entry(kind);
    const auto isAfter = [&](const Entry& listed) { return idAndStart(listed).second > kept->Start; };
    if (!kept || entries.empty() || !std::ranges::all_of(entries, isAfter)) return entries;
    try {
        Entry entry = Json::ReadOutside<Entry>(kept->Entry, "The event met");
        const auto [id, start] = idAndStart(entry);
        if (met.Is(id, start)) entries.push_back(std::move(entry));
    } catch (const Engine::FormatError&) {
        // Damaged in the save: the schedule alone counts.
    }
    return entries;
}

} // namespace Korvalen::Brisklane
