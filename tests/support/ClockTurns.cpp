/*
 * Tabulates moves of the device's clock and zone with what a countdown has left after each, and
 * renders such a remainder as text. A case runs in order: `Begin` sets zone and clock, `MomentEnd`
 * or `ReadingEnd` takes the countdown's end from that clock, and only then does `Make` move it.
 * They share the one global `Clock`, so an end taken after the move would no longer fit the table.
 */
#include "support/ClockTurns.h"

#include <fmt/format.h>

#include <charconv>

namespace Korvalen {

namespace {

using Engine::Clock;

DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

TimeSpan Hours(double hours) {
    return TimeSpan::FromHours(hours) + TimeSpan::FromSeconds(0.5);
}

} // namespace

void ClockTurn::Begin() const {
    if (Zone.starts_with('+') || Zone.starts_with('-')) {
        int hours = 0;
        // `std::from_chars` accepts a minus sign but no plus, so a plus is stepped over: "+14"
        // gives 14 and "-10" gives -10.
        std::from_chars(Zone.data() + (Zone[0] == '+' ? 1 : 0), Zone.data() + Zone.size(), hours);
        Clock::SetZone(TimeSpan::FromHours(hours));
    } else {
        Clock::SetZone(Zone);
    }
    Clock::Set(Start);
}

DateTime ClockTurn::MomentEnd() {
    return Clock::UtcNow() + Left();
}

// Adds to the local reading itself: in Oslo, 00:45 on the night of the spring change gives 01:15
// the next day, only 23.5 hours away.
DateTime ClockTurn::ReadingEnd() {
    return Clock::Now() + Left();
}

std::string ClockTurn::Shown(std::optional<TimeSpan> left, bool reduced) {
    if (!left || *left < TimeSpan()) return "00:00";
    // The cast drops the spare half second: 23.5 hours and a half second become 84600, shown as
    // "23:30:00", or "23:30" when `reduced`.
    const auto seconds = static_cast<int64_t>(left->TotalSeconds());
    const int64_t days = seconds / (24 * 3600);
    if (days >= 1) return days == 1 ? "1 day" : fmt::format("{} days", days);
    if (seconds < 3600) return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    if (reduced) return fmt::format("{:02}:{:02}", seconds / 3600, seconds / 60 % 60);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

const std::vector<ClockTurn>& ClockTurn::All() {
    const DateTime noon = Utc(2027, 1, 5, 12);
    const auto back = [] { Clock::Shift(-TimeSpan::FromDays(30)); };
    // Built on the first call and kept after it returns, so the moves hold `back` by copy, not by
    // reference.
    static const std::vector<ClockTurn> turns{
        {"an hour passes", "+0", noon, [] { Clock::Advance(TimeSpan::FromHours(1)); }, Hours(23.5), Hours(23.5)},
        {"the device's clock goes an hour ahead", "+0", noon, [] { Clock::Shift(TimeSpan::FromHours(1)); }, Hours(23.5),
         Hours(23.5)},
        // The game's time stands still while the device's clock is behind it, and goes on once it has caught up.
        {"the device's clock goes a month back", "+0", noon, back, Hours(24.5), Hours(24.5)},
        {"a month back, and twenty minutes pass behind", "+0", noon,
         [back] {
             back();
             Clock::Advance(TimeSpan::FromMinutes(20));
         },
         Hours(24.5), Hours(24.5)},
        {"a month back, and right again twenty minutes later", "+0", noon,
         [back] {
             back();
             Clock::Advance(TimeSpan::FromMinutes(20));
             // The device's clock now stands twenty minutes after the start, so 24 h 30 min less
             // 20 min leaves 24 h 10 min, or 24 + 1/6 hours.
             Clock::Shift(TimeSpan::FromDays(30));
         },
         Hours(24 + 1.0 / 6), Hours(24 + 1.0 / 6)},
        {"the device's clock goes 420 days ahead", "+0", noon, [] { Clock::Shift(TimeSpan::FromDays(420)); },
         std::nullopt, std::nullopt},
        {"the device's clock goes ahead a week at a time, sixty times", "+0", noon,
         [] {
             for (int step = 0; step < 60; ++step) Clock::Shift(TimeSpan::FromDays(7));
         },
         std::nullopt, std::nullopt},
        // A moment stays where it is; the local clock's reading is met fourteen hours sooner in the east.
        {"the device moves east to +14", "+0", noon, [] { Clock::SetZone(TimeSpan::FromHours(14)); }, Hours(24.5),
         Hours(10.5)},
        {"the device moves west across the date line, from +14 to -10", "+14", noon,
         [] { Clock::SetZone(TimeSpan::FromHours(-10)); }, Hours(24.5), Hours(48.5)},
        {"the device moves west, from +9 to +0, and the clock goes a month back", "+9", noon,
         [back] {
             // The local clock falls from 21:00 to 12:00 while the end stays at 21:30 the next
             // day, so 24.5 hours become 33.5.
             Clock::SetZone(TimeSpan());
             back();
         },
         Hours(24.5), Hours(33.5)},
        // The local day that the reading falls in is 23 hours long in spring, and 25 in autumn.
        {"two hours pass into Oslo's summer time", "Europe/Oslo", Utc(2027, 3, 27, 23, 45),
         [] { Clock::Advance(TimeSpan::FromHours(2)); }, Hours(22.5), Hours(21.5), Hours(23.5)},
        {"two hours pass out of Oslo's summer time", "Europe/Oslo", Utc(2027, 10, 30, 23, 45),
         [] { Clock::Advance(TimeSpan::FromHours(2)); }, Hours(22.5), Hours(23.5), Hours(25.5)},
    };
    return turns;
}

} // namespace Korvalen
