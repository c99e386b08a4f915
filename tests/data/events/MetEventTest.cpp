#include "data/events/MetEvent.h"

#include "backend/persistence/IPreferences.h"
#include "backend/persistence/UserPrefs.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "data/events/EventWindow.h"
#include "engine/core/Cast.h"
#include "engine/core/time/TimeZone.h"
#include "support/BackendTest.h"
#include "support/ZoneMoves.h"

#include <unicode/basictz.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>
#include <unicode/tztrans.h>

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

constexpr int64_t MillisecondsPerDay = 86'400'000;

/// A line of entries on the local clock, back to back, each `Days` long from the one before it.
struct Line {
    std::vector<int64_t> Starts;
    int64_t End = 0;

    /// The entries' ends in configured milliseconds: each the next one's start, the last the line's end.
    int64_t EndOf(size_t index) const { return index + 1 < Starts.size() ? Starts[index + 1] : End; }
};

/// A line that starts at midnight of the day `first` of the UTC calendar, in configured milliseconds, with entries of
/// so many days.
Line LineOf(int64_t firstDay, std::initializer_list<int> days) {
    Line line;
    int64_t at = firstDay * MillisecondsPerDay;
    for (const int length : days) {
        line.Starts.push_back(at);
        at += length * MillisecondsPerDay;
    }
    line.End = at;
    return line;
}

/// The entry `index` of `line` as the player holds it.
EventWindow Held(const MetEvent& met, const Line& line, size_t index) {
    const auto scheduled = EventWindow::ReadOnLocalClock(line.Starts[index], line.EndOf(index));
    EXPECT_TRUE(scheduled);
    return met.Hold(std::to_string(index), line.Starts[index], *scheduled);
}

/// The entry that the local clock of now chooses, as the player holds it; none where none runs.
std::optional<size_t> Running(const MetEvent& met, const Line& line) {
    const EventTime now = EventTime::Now();
    for (size_t index = 0; index < line.Starts.size(); ++index) {
        const EventWindow window = Held(met, line, index);
        if (window.Start <= now && now < window.End) return index;
    }
    return std::nullopt;
}

/// The player meets what runs now, as a manager does.
void MeetRunning(MetEvent& met, const Line& line) {
    const auto running = Running(met, line);
    ASSERT_TRUE(running) << "something runs at " << Clock::UtcNow().ToString("o");
    met.Meet(std::to_string(*running), line.Starts[*running], Held(met, line, *running), line.EndOf(*running));
}

/// A window's ends as moments of UTC, for the messages.
std::string Shown(const EventWindow& window) {
    return window.Start.Moment().ToString("s") + " to " + window.End.Moment().ToString("s");
}

class MetEventTest : public BackendTest {
protected:
    MetEventTest() { UserPrefs::Preferences().Clear(); }

    MetEvent Met{UserPrefs::Preferences(), "test"};
};

TEST_F(MetEventTest, TheEventMetKeepsItsMomentsAndTheNextRunsOnFromItsEndAfterAMove) {
    // A token event, the themed one and digging, as the bundled cycle has them, with a week after them.
    const Line line = LineOf(DateTime(2031, 1, 27).Ticks() / TimeSpan::TicksPerDay -
                                 DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay,
                             {7, 7, 14, 7});
    for (const ZoneMove& move : ZoneMoves()) {
        for (size_t entry = 0; entry + 1 < line.Starts.size(); ++entry) {
            for (const auto& [when, hours] : {std::pair{"midway", 36}, std::pair{"on the last evening", -4}}) {
                const std::string where = fmt::format("{}, entry {} met {}", move.Name, entry, when);
                // The moment met, on the local clock where the player starts.
                Clock::SetZone(std::string_view(move.From));
                const int64_t reading =
                    (hours > 0 ? line.Starts[entry] : line.EndOf(entry)) + int64_t{hours} * 3'600'000;
                Clock::Set(DateTime::FromUnixMilliseconds(reading).WithKind(DateTimeKind::Local).ToUniversalTime());
                UserPrefs::Preferences().Clear();
                MeetRunning(Met, line);
                // What a player who stays is shown, as moments.
                const std::string met = Shown(Held(Met, line, entry));
                const std::string next = Shown(Held(Met, line, entry + 1));
                const DateTime metEnd = Held(Met, line, entry).End.Moment();
                const DateTime nextEnd = Held(Met, line, entry + 1).End.Moment();
                ASSERT_EQ(Running(Met, line), entry) << where;

                Clock::SetZone(std::string_view(move.To));
                Clock::Advance(TimeSpan::FromMinutes(5));
                EXPECT_EQ(Shown(Held(Met, line, entry)), met) << where << ": the end shown stays";
                EXPECT_EQ(Running(Met, line), entry) << where << ": the event met runs to its end";
                EXPECT_EQ(Shown(Held(Met, line, entry + 1)), next) << where << ": the next starts at its end";
                // Through the next entry, once it is met where the device is now, to its end.
                Clock::Set(metEnd + TimeSpan::FromMinutes(1));
                EXPECT_EQ(Running(Met, line), entry + 1) << where;
                MeetRunning(Met, line);
                EXPECT_EQ(Shown(Held(Met, line, entry + 1)), next) << where << ": the next met keeps its ends";
                Clock::Set(nextEnd - TimeSpan::FromMinutes(1));
                EXPECT_EQ(Running(Met, line), entry + 1) << where << ": to its end";
                Clock::Set(nextEnd + TimeSpan::FromMinutes(1));
                EXPECT_NE(Running(Met, line), entry + 1) << where << ": and no longer";
            }
        }
    }
}

TEST_F(MetEventTest, ARecordWithoutItsMomentsOrWithDamagedOnesIsHeldAsTheZonesReadIt) {
    const Line line = LineOf(DateTime(2031, 2, 10).Ticks() / TimeSpan::TicksPerDay -
                                 DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay,
                             {7, 7});
    Clock::SetZone(std::string_view("Pacific/Pago_Pago"));
    Clock::Set(
        DateTime::FromUnixMilliseconds(line.Starts[1] - 3'600'000).WithKind(DateTimeKind::Local).ToUniversalTime());
    MeetRunning(Met, line);
    auto& preferences = UserPrefs::Preferences();
    const std::string kept = preferences.GetStringOrNull("MetEvent.test.Window").value_or("");
    ASSERT_FALSE(kept.empty());
    for (const std::string& damaged : {std::string(), std::string("12/x/3"), std::string("5/4/3"), std::string("1/2"),
                                       kept + "/9", std::string("-99999999999999999/0/0")}) {
        preferences.Set("MetEvent.test.Window", damaged);
        // Moved 25 hours east: the older reading holds the event met to the later of its two readings.
        Clock::SetZone(std::string_view("Pacific/Kiritimati"));
        EXPECT_EQ(Running(Met, line), 0u) << "kept as \"" << damaged << "\"";
        // Met again, it keeps its moments from then on.
        MeetRunning(Met, line);
        EXPECT_NE(preferences.GetStringOrNull("MetEvent.test.Window").value_or(""), damaged);
        Clock::SetZone(std::string_view("Pacific/Pago_Pago"));
    }
}

TEST_F(MetEventTest, AnEndThatTheScheduleMovesMovesTheKeptEndAsFarInAnyZone) {
    Line line = LineOf(DateTime(2031, 2, 10).Ticks() / TimeSpan::TicksPerDay -
                           DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerDay,
                       {7, 7});
    Clock::SetZone(std::string_view("Europe/Berlin"));
    Clock::Set(DateTime(2031, 2, 12, 12, 0, 0, DateTimeKind::Utc));
    MeetRunning(Met, line);
    const DateTime end = Held(Met, line, 0).End.Moment();
    const DateTime nextStart = Held(Met, line, 1).Start.Moment();
    // The server gives the event met a day more, and the next one starts a day later.
    line.Starts[1] += MillisecondsPerDay;
    for (const char* zone : {"Europe/Berlin", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
        Clock::SetZone(std::string_view(zone));
        EXPECT_EQ(Held(Met, line, 0).End.Moment(), end + TimeSpan::FromDays(1)) << zone;
        EXPECT_EQ(Held(Met, line, 1).Start.Moment(), nextStart + TimeSpan::FromDays(1)) << zone;
    }
}

/// Every change of the clocks of a zone of the time zone database, as the moment of UTC at which it comes.
struct ZoneChanges {
    std::string Zone;
    std::vector<DateTime> Changes;
};

std::vector<ZoneChanges> EveryZonesChanges(int firstYear, int lastYear) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> zones(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    const UDate first = static_cast<UDate>(DateTime(firstYear, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds());
    const UDate last =
        static_cast<UDate>(DateTime(lastYear + 1, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToUnixMilliseconds());
    std::vector<ZoneChanges> result;
    for (const char* name = zones->next(nullptr, status); name && U_SUCCESS(status);
         name = zones->next(nullptr, status)) {
        const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
        const auto* basic = Engine::CastTo<icu::BasicTimeZone>(zone.get());
        if (!basic) continue;
        ZoneChanges changes{name, {}};
        icu::TimeZoneTransition transition;
        for (UDate at = first; basic->getNextTransition(at, false, transition) && transition.getTime() < last;
             at = transition.getTime()) {
            const TimeSpan from = *Engine::UtcOffsetOf(
                name, DateTime::FromUnixMilliseconds(static_cast<int64_t>(transition.getTime()) - 1));
            const DateTime moment = DateTime::FromUnixMilliseconds(static_cast<int64_t>(transition.getTime()));
            // A change of the zone's name or of its standard time alone that leaves its clocks as they were is none.
            if (from != *Engine::UtcOffsetOf(name, moment)) changes.Changes.push_back(moment);
        }
        if (!changes.Changes.empty()) result.push_back(std::move(changes));
    }
    return result;
}

// Every change of the clocks of every zone of the time zone database from 2027 to 2060: an event met in the hour before
// it, or in the hour after it, runs on through both hours with the window that it was met with, whether the clocks
// skip an hour or show one twice; a player's own window, begun when the event was met, runs through them too, and so
// does a window between two moments, as floor is lava's, the cascade's and the sign-in's are read.
TEST_F(MetEventTest, InEveryZoneAnEventMetAroundAChangeOfItsClocksRunsThroughItWithItsWindow) {
    const std::vector<ZoneChanges> zones = EveryZonesChanges(2027, 2060);
    ASSERT_GT(zones.size(), 100u);
    int failures = 0;
    size_t swept = 0;
    for (const ZoneChanges& zone : zones) {
        Clock::SetZone(std::string_view(zone.Zone));
        for (const DateTime change : zone.Changes) {
            // A line whose second entry holds the change, from the local midnight three days before it.
            const TimeSpan offset = *Engine::UtcOffsetOf(zone.Zone, change);
            const int64_t day = (change + offset).ToUnixMilliseconds() / MillisecondsPerDay - 3;
            Line line = LineOf(day - 7, {7, 7, 7});
            for (const TimeSpan met : {-TimeSpan::FromMinutes(55), -TimeSpan::FromMinutes(5), TimeSpan::FromMinutes(5),
                                       TimeSpan::FromMinutes(55)}) {
                ++swept;
                UserPrefs::Preferences().Clear();
                Clock::Set(change + met);
                const auto running = Running(Met, line);
                if (running != 1u) {
                    if (++failures <= 10) ADD_FAILURE() << zone.Zone << " at " << (change + met).ToString("o");
                    continue;
                }
                MeetRunning(Met, line);
                const std::string shown = Shown(Held(Met, line, 1));
                BaseLiveOpsEventConfig own;
                own.SetWindow(Held(Met, line, 1));
                own.Duration = TimeSpan::FromDays(3);
                own.SetPersonalStart(EventTime::Now());
                const int64_t now = Clock::UtcNow().ToUnixMilliseconds();
                const auto moments = EventWindow::Read(now - 3'600'000, now + 3 * 3'600'000);
                for (TimeSpan after = TimeSpan(); after < TimeSpan::FromHours(2); after += TimeSpan::FromMinutes(20)) {
                    Clock::Set(change + met + after);
                    const bool holds = Running(Met, line) == 1u && Shown(Held(Met, line, 1)) == shown && own.Active() &&
                                       IsNowBetween(moments->Start, moments->End);
                    if (!holds) {
                        if (++failures <= 10)
                            ADD_FAILURE() << zone.Zone << ", met at " << (change + met).ToString("o") << ", looked at "
                                          << Clock::UtcNow().ToString("o") << ": held " << Shown(Held(Met, line, 1))
                                          << " for " << shown << (own.Active() ? "" : ", its own window closed");
                        break;
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(swept, 10'000u);
}

} // namespace
} // namespace Korvalen::Brisklane
