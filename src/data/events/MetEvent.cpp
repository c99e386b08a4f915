#include "data/events/MetEvent.h"

#include "backend/persistence/IPreferences.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/TimeZone.h"

#include <algorithm>
#include <fmt/format.h>

namespace Korvalen::Brisklane {

namespace {

/// A zone's offset in whole minutes, as every zone keeps them.
int64_t OffsetMinutesNow() {
    return Engine::Clock::UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
}

/// `time` moved by `span`, or as it stands where that would leave the calendar.
EventTime Shifted(EventTime time, TimeSpan span) {
    return time.After(span).value_or(time);
}

} // namespace

MetEvent::MetEvent(Enterprise::IPreferences& preferences, std::string_view line)
    : _preferences(preferences), _key("MetEvent." + std::string(line)), _zoneKey(_key + ".Zone"),
      _entryKey(_key + ".Entry") {}

std::optional<MetEvent::Record> MetEvent::Read() const {
    // "offset/start/id"; anything else counts as no event met, and the next start writes it afresh.
    const std::string text = _preferences.GetStringOrNull(_key).value_or("");
    Record met;
    size_t from = 0;
    for (int64_t* field : {&met.OffsetMinutes, &met.Start}) {
        const size_t slash = text.find('/', from);
        if (slash == std::string::npos) return std::nullopt;
        const auto value = Engine::TryParseLong(std::string_view(text).substr(from, slash - from));
        if (!value) return std::nullopt;
        *field = *value;
        from = slash + 1;
    }
    met.Id = text.substr(from);
    met.Zone = _preferences.GetStringOrNull(_zoneKey).value_or("");
    // No zone stands further than a day from UTC.
    if (met.OffsetMinutes < -24 * 60 || met.OffsetMinutes > 24 * 60) return std::nullopt;
    return met;
}

TimeSpan MetEvent::Moved(const Record& met) const {
    // A zone that changes its clocks is no move: the player who stays keeps the zone's own events, on its clock. Two
    // zones are compared as they stand now, so that either one's change of the clocks since is left out of it.
    const std::string zone = Engine::Clock::ZoneName();
    if (!met.Zone.empty() && met.Zone == zone) return TimeSpan();
    const TimeSpan now = TimeSpan::FromMinutes(static_cast<double>(OffsetMinutesNow()));
    const std::optional<TimeSpan> thereNow =
        met.Zone.empty() ? std::nullopt : Engine::UtcOffsetOf(met.Zone, Engine::Clock::UtcNow());
    return now - thereNow.value_or(TimeSpan::FromMinutes(static_cast<double>(met.OffsetMinutes)));
}

bool MetEvent::Is(std::string_view id, int64_t startMilliseconds) const {
    const auto met = Read();
    return met && met->Id == id && met->Start == startMilliseconds;
}

void MetEvent::Meet(std::string_view id, int64_t startMilliseconds, std::string_view kind, std::string_view entry) {
    const std::string kept = entry.empty() ? std::string() : fmt::format("{}\n{}", kind, entry);
    if (Is(id, startMilliseconds)) {
        // One met before its entry was kept with it.
        if (kept.empty() || !_preferences.GetStringOrNull(_entryKey).value_or("").empty()) return;
        _preferences.Set(_entryKey, kept);
        _preferences.Save();
        return;
    }
    _preferences.Set(_key, fmt::format("{}/{}/{}", OffsetMinutesNow(), startMilliseconds, id));
    _preferences.Set(_zoneKey, Engine::Clock::ZoneName());
    _preferences.Set(_entryKey, kept);
    _preferences.Save();
}

std::optional<MetEvent::Kept> MetEvent::Entry(std::string_view kind) const {
    const std::string kept = _preferences.GetStringOrNull(_entryKey).value_or("");
    const size_t newline = kept.find('\n');
    const auto met = Read();
    if (newline == std::string::npos || std::string_view(kept).substr(0, newline) != kind || !met) return std::nullopt;
    return Kept{met->Start, kept.substr(newline + 1)};
}

EventWindow MetEvent::Hold(std::string_view id, int64_t startMilliseconds, EventWindow window) const {
    const auto met = Read();
    if (!met) return window;
    const TimeSpan moved = Moved(*met);
    const TimeSpan earlier = std::min(moved, TimeSpan());
    const TimeSpan later = std::max(moved, TimeSpan());
    if (met->Id == id && met->Start == startMilliseconds) {
        window.Start = Shifted(window.Start, earlier);
        window.End = Shifted(window.End, later);
        return window;
    }
    // One scheduled before it reads where it ends sooner, and one after it where it opens later.
    const TimeSpan by = startMilliseconds < met->Start ? earlier : startMilliseconds > met->Start ? later : TimeSpan();
    window.Start = Shifted(window.Start, by);
    window.End = Shifted(window.End, by);
    return window;
}

TimeSpan MetEvent::OffsetNow() {
    return Engine::Clock::UtcOffset();
}

EventTime MetEvent::Here(EventTime whereMet) const {
    const auto met = Read();
    return met ? Shifted(whereMet, Moved(*met)) : whereMet;
}

} // namespace Korvalen::Brisklane
