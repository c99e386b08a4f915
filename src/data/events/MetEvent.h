#pragma once

#include "data/events/EventWindow.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvalen::Enterprise {
class IPreferences;
}

namespace Korvalen::Brisklane {

/// The event of a line of events on the local clock (the token currency's events, a roulette) that this player has
/// met, kept in the preferences with the zone that it was met in and its window as the moments that it ran between
/// then. The local clock chooses the entry that a player meets; from that moment its window is those moments, which no
/// change of zone or of the clocks moves, and the entries after it run on from where it ends, each at its own length.
/// Every window of the line is read through `Hold`. Main thread only.
class MetEvent {
public:
    /// The line of the token events and the digging event, which share the token currency.
    static constexpr const char* TokenLine = "token";

    /// The line's record under "MetEvent." followed by `line`.
    MetEvent(Enterprise::IPreferences& preferences, std::string_view line);

    /// The window of the entry `id` scheduled from `startMilliseconds`, read on the local clock of now as `window`,
    /// as this player holds it.
    EventWindow Hold(std::string_view id, int64_t startMilliseconds, EventWindow window) const;
    /// Whether it is the entry that the player has met.
    bool Is(std::string_view id, int64_t startMilliseconds) const;
    /// The player meets the entry now, on the zone of now, unless it is the one met already: `held`, its window as
    /// `Hold` gave it, is kept as the moments that it stands for, and `endMilliseconds` is the end that the entry is
    /// scheduled to (0 for none). `entry`, the entry of `kind` ("digging-event") as JSON, is kept with it: a schedule
    /// read past the local end of its cycle, further east, lists the next cycle's entries only, and the event met is
    /// the player's until its own end all the same.
    void Meet(std::string_view id, int64_t startMilliseconds, const EventWindow& held, int64_t endMilliseconds,
              std::string_view kind = {}, std::string_view entry = {});
    /// The entry met as `Meet` kept it: its start, in Unix milliseconds, and its JSON.
    struct Kept {
        int64_t Start = 0;
        std::string Entry;
    };
    /// The entry met, where it was kept, as one of `kind`.
    std::optional<Kept> Entry(std::string_view kind) const;

    /// A moment of the met event, as the clock read it where the event was met, on the clock of now: the player's own
    /// days run from the moment that they began, wherever the device is.
    EventTime Here(EventTime whereMet) const;
    /// How far the device's zone stands from UTC now: a manager that read an event's times in another keeps it, to
    /// read them again once the device has moved.
    static TimeSpan OffsetNow();

private:
    struct Record {
        std::string Id;
        int64_t Start = 0;
        /// Minutes ahead of UTC where it was met.
        int64_t OffsetMinutes = 0;
        /// The zone's name where it was met; empty in a record that an older launch wrote.
        std::string Zone;
        /// The window held when it was met, in Unix milliseconds of UTC, and the end that its entry is scheduled to on
        /// the local clock; none in a record that an older launch wrote, which is held as the zones read it.
        struct Moments {
            int64_t Start = 0;
            int64_t End = 0;
            int64_t ScheduledEnd = 0;
        };
        std::optional<Moments> Window;
    };

    std::optional<Record> Read() const;
    /// How far the zone of now stands ahead of the one where the event was met, both as they stand now; nothing in the
    /// zone where it was met, whatever its offset has done since.
    TimeSpan Moved(const Record& met) const;
    /// `window` of the entry scheduled from `startMilliseconds`, held by the moments kept with the one met.
    static EventWindow HoldByMoments(const Record& met, std::string_view id, int64_t startMilliseconds,
                                     EventWindow window);
    /// Keeps `held` with the entry met, where its ends are moments that the calendar holds; whether it did.
    bool KeepWindow(const EventWindow& held, int64_t endMilliseconds);
    static std::optional<Record::Moments> ReadMoments(std::string_view text);

    Enterprise::IPreferences& _preferences;
    std::string _key;
    std::string _zoneKey;
    std::string _entryKey;
    std::string _windowKey;
};

} // namespace Korvalen::Brisklane
