#include "data/events/MetEvent.h"

#include "backend/persistence/IPreferences.h"
#include "engine/core/text/Parse.h"
#include "engine/core/time/Calendar.h"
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

/// How far `later` stands after `earlier`, as the moments that they stand for.
TimeSpan Between(EventTime earlier, EventTime later) {
    return later.Moment() - earlier.Moment();
}

} // namespace

std::optional<MetEvent::Record::Moments> MetEvent::ReadMoments(std::string_view text) {
    // "start/end/scheduled end", each in Unix milliseconds and a day inside the calendar, the start before the end;
    // anything else keeps no moments, and the entry met is held as the zones read it.
    int64_t values[3] = {};
    size_t from = 0;
    for (size_t index = 0; index < 3; ++index) {
        const size_t slash = text.find('/', from);
        if ((slash == std::string_view::npos) != (index == 2)) return std::nullopt;
        const auto value =
            Engine::TryParseLong(text.substr(from, slash == std::string_view::npos ? slash : slash - from));
        if (!value) return std::nullopt;
        const auto at = Engine::Calendar::FromUnixMilliseconds(*value);
        const TimeSpan day = TimeSpan::FromDays(1);
        if (!at || !Engine::Calendar::Add(*at, day) || !Engine::Calendar::Subtract(*at, day)) return std::nullopt;
        values[index] = *value;
        from = slash + 1;
    }
    if (values[0] >= values[1]) return std::nullopt;
    return Record::Moments{values[0], values[1], values[2]};
}

MetEvent::MetEvent(Enterprise::IPreferences& preferences, std::string_view line)
    : _preferences(preferences), _key("MetEvent." + std::string(line)), _zoneKey(_key + ".Zone"),
      _entryKey(_key + ".Entry"), _windowKey(_key + ".Window") {}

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
    met.Window = ReadMoments(_preferences.GetStringOrNull(_windowKey).value_or(""));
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

void MetEvent::Meet(std::string_view id, int64_t startMilliseconds, const EventWindow& held, int64_t endMilliseconds,
                    std::string_view kind, std::string_view entry) {
    const std::string kept = entry.empty() ? std::string() : fmt::format("{}\n{}", kind, entry);
    if (Is(id, startMilliseconds)) {
        // One met before its entry, or its window, was kept with it keeps them from now on.
        bool changed = false;
        if (!kept.empty() && _preferences.GetStringOrNull(_entryKey).value_or("").empty()) {
            _preferences.Set(_entryKey, kept);
            changed = true;
        }
        if (!Read()->Window) changed = KeepWindow(held, endMilliseconds) || changed;
        if (changed) _preferences.Save();
        return;
    }
    _preferences.Set(_key, fmt::format("{}/{}/{}", OffsetMinutesNow(), startMilliseconds, id));
    _preferences.Set(_zoneKey, Engine::Clock::ZoneName());
    _preferences.Set(_entryKey, kept);
    if (!KeepWindow(held, endMilliseconds)) _preferences.Remove(_windowKey);
    _preferences.Save();
}

bool MetEvent::KeepWindow(const EventWindow& held, int64_t endMilliseconds) {
    // A window open at either end has no moments to keep: it is held as the zones read it.
    if (held.Start == EventTime() || held.End == EventTime() || endMilliseconds == 0) return false;
    const std::string text = fmt::format("{}/{}/{}", held.Start.Moment().ToUnixMilliseconds(),
                                         held.End.Moment().ToUnixMilliseconds(), endMilliseconds);
    if (!ReadMoments(text)) return false;
    _preferences.Set(_windowKey, text);
    return true;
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
    if (met->Window) return HoldByMoments(*met, id, startMilliseconds, window);
    // A record of an older launch: the met event's window starts at the earlier, and ends at the later, of its
    // readings where it was met and where the device is now.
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

EventWindow MetEvent::HoldByMoments(const Record& met, std::string_view id, int64_t startMilliseconds,
                                    EventWindow window) {
    const Record::Moments& kept = *met.Window;
    const EventTime start = EventTime::FromUnixMilliseconds(kept.Start);
    const EventTime end = EventTime::FromUnixMilliseconds(kept.End);
    if (met.Id == id && met.Start == startMilliseconds) {
        // An end that the schedule has moved since moves the kept one as far; no zone moves it.
        const TimeSpan rescheduled = window.End == EventTime()
                                         ? TimeSpan()
                                         : TimeSpan::FromMilliseconds(static_cast<double>(
                                               EventWindow::LocalClockMilliseconds(window.End) - kept.ScheduledEnd));
        window.Start = start;
        window.End = Shifted(end, rescheduled);
        return window;
    }
    // The entries after it run on from where it ends, as far from its kept end as the schedule puts them from its
    // scheduled end on the clock of now; the ones before it end no later than it began.
    TimeSpan by;
    if (startMilliseconds > met.Start)
        by = Between(EventTime::OnLocalClock(kept.ScheduledEnd), end);
    else if (startMilliseconds < met.Start)
        by = std::min(Between(EventTime::OnLocalClock(met.Start), start), TimeSpan());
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
