#include "engine/core/time/CountedDay.h"

#include "engine/core/time/TimeZone.h"
#include "support/EngineTest.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <charconv>
#include <map>
#include <memory>
#include <set>

namespace Korvalen::Engine {
namespace {

using CountedDayTest = EngineTest;

/// "+14" or "-10" for a fixed offset in hours, any other text for a zone with its changes of the clocks.
void MoveTo(std::string_view zone) {
    int hours = 0;
    if (zone.starts_with('+') || zone.starts_with('-')) {
        std::from_chars(zone.data() + (zone[0] == '+' ? 1 : 0), zone.data() + zone.size(), hours);
        Clock::SetZone(TimeSpan::FromHours(hours));
    } else {
        Clock::SetZone(zone);
    }
}

DateTime Utc(int month, int day, int hour, int minute = 0) {
    return DateTime(2027, month, day, hour, minute, 0, DateTimeKind::Utc);
}

TEST_F(CountedDayTest, ADateCountsOnceAndNoZoneBringsTheNextDaySooner) {
    struct Step {
        std::string_view Zone;
        DateTime At;
        bool IsNew;
    };
    struct Case {
        std::string_view Name;
        std::string_view Zone;
        DateTime CountedAt;
        std::vector<Step> Then;
    };
    const Case cases[] = {
        {"stays in one zone",
         "+14",
         Utc(1, 3, 10, 5),
         {{"+14", Utc(1, 4, 9, 59), false}, {"+14", Utc(1, 4, 10), true}}},
        // An hour west at each relaunch, a few minutes into the same local date each time.
        {"west by the hour",
         "+14",
         Utc(1, 3, 10, 5),
         {{"+13", Utc(1, 3, 11, 6), false},
          {"+12", Utc(1, 3, 12, 8), false},
          {"+10", Utc(1, 3, 14, 11), false},
          {"+8", Utc(1, 3, 16, 30), false},
          {"+8", Utc(1, 4, 15, 59), false},
          {"+8", Utc(1, 4, 16), true}}},
        // East, the local date turns first; the day counted still runs to its end where it began, and then the date
        // of the new zone counts at once.
        {"east by nine hours",
         "+0",
         Utc(1, 4, 1),
         {{"+9", Utc(1, 4, 16), false}, {"+9", Utc(1, 4, 23, 59), false}, {"+9", Utc(1, 5, 0), true}}},
        {"west across the date line",
         "+14",
         Utc(1, 3, 10, 5),
         {{"-10", Utc(1, 4, 10), false}, {"-10", Utc(1, 5, 9, 59), false}, {"-10", Utc(1, 5, 10), true}}},
        {"east across the date line",
         "-10",
         Utc(1, 5, 9),
         {{"+14", Utc(1, 5, 9, 30), false}, {"+14", Utc(1, 5, 10), true}}},
        {"west and back east within the day",
         "+14",
         Utc(1, 3, 10, 5),
         {{"+10", Utc(1, 3, 14, 11), false}, {"+14", Utc(1, 3, 14, 12), false}, {"+14", Utc(1, 4, 10), true}}},
        // The clocks go forward on the night of 28 March and back on that of 31 October: days of 23 and 25 hours.
        {"a short day",
         "Europe/Oslo",
         Utc(3, 27, 23, 30),
         {{"Europe/Oslo", Utc(3, 28, 21, 59), false}, {"Europe/Oslo", Utc(3, 28, 22), true}}},
        {"a long day",
         "Europe/Oslo",
         Utc(10, 30, 22, 30),
         {{"Europe/Oslo", Utc(10, 31, 22, 59), false}, {"Europe/Oslo", Utc(10, 31, 23), true}}},
        {"west out of a short day",
         "Europe/Oslo",
         Utc(3, 27, 23, 30),
         {{"+0", Utc(3, 28, 23, 59), false}, {"+0", Utc(3, 29, 0), true}}},
    };
    for (const Case& c : cases) {
        MoveTo(c.Zone);
        Clock::Set(c.CountedAt);
        CountedDay day;
        EXPECT_TRUE(day.CountToday()) << c.Name;
        EXPECT_FALSE(day.CountToday()) << c.Name;
        for (const Step& step : c.Then) {
            MoveTo(step.Zone);
            Clock::Set(step.At);
            const std::string where = fmt::format("{}: {} at {}", c.Name, step.Zone, step.At.ToString("o"));
            EXPECT_EQ(day.IsOver(), step.IsNew) << where;
            // Kept and read back between launches, the day answers alike.
            const auto kept = CountedDay::FromText(day.ToText());
            ASSERT_TRUE(kept) << where << " " << day.ToText();
            EXPECT_EQ(kept->IsOver(), step.IsNew) << where;
            EXPECT_EQ(day.CountToday(), step.IsNew) << where;
            if (step.IsNew) EXPECT_GT(day.NextDay(), step.At) << where;
        }
    }
}

/// A zone of the time zone database and the changes of its clocks over the years swept, each as the moment of UTC at
/// which it came; zones whose clocks change alike stand for each other, the first by name for the rest.
struct ZoneChanges {
    std::string Zone;
    std::vector<DateTime> Changes;
};

std::vector<ZoneChanges> EveryZonesChanges(int firstYear, int lastYear) {
    std::map<std::vector<std::pair<int64_t, int64_t>>, std::string> seen;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> zones(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    std::vector<ZoneChanges> result;
    for (const char* name = zones->next(nullptr, status); name && U_SUCCESS(status);
         name = zones->next(nullptr, status)) {
        const DateTime first(firstYear, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        const DateTime last(lastYear + 1, 1, 1, 0, 0, 0, DateTimeKind::Utc);
        std::vector<std::pair<int64_t, int64_t>> signature;
        ZoneChanges zone{name, {}};
        const auto offsetAt = [&](DateTime utc) { return *UtcOffsetOf(name, utc); };
        for (DateTime day = first; day < last; day = day + TimeSpan::FromDays(1)) {
            const DateTime next = day + TimeSpan::FromDays(1);
            if (offsetAt(day) == offsetAt(next)) continue;
            // To the second at which it came.
            DateTime from = day;
            DateTime to = next;
            while (to - from > TimeSpan::FromSeconds(1)) {
                const DateTime middle = from + TimeSpan::FromTicks((to - from).Ticks() / 2);
                (offsetAt(middle) == offsetAt(from) ? from : to) = middle;
            }
            zone.Changes.push_back(to);
            signature.emplace_back(to.Ticks(), offsetAt(to).Ticks());
        }
        if (zone.Changes.empty() || !seen.emplace(signature, name).second) continue;
        result.push_back(std::move(zone));
    }
    return result;
}

// Every zone of the time zone database that changes its clocks, at every change of 2027 and 2028: a day counted at
// every other hour of the day before the change, in that zone, stays counted while the zone's clock shows its date, and
// the next date counts at once, whether the change makes an hour of it twice or skips one, at midnight or at any hour;
// kept and read back between launches, the day answers alike. A day that starts at six does the same with its hours.
TEST_F(CountedDayTest, InEveryZoneEachLocalDateCountsOnceAndTheNextAtOnceAcrossEveryChangeOfItsClocks) {
    const std::vector<ZoneChanges> zones = EveryZonesChanges(2027, 2028);
    ASSERT_GT(zones.size(), 20u);
    int failures = 0;
    for (const ZoneChanges& zone : zones) {
        Clock::SetZone(zone.Zone);
        for (const DateTime change : zone.Changes) {
            for (const TimeSpan startsAt : {TimeSpan(), TimeSpan::FromHours(6)}) {
                // The date that the zone's clock shows at a moment, for a day that starts at `startsAt`.
                const auto dateAt = [&](DateTime utc) {
                    return (utc + *UtcOffsetOf(zone.Zone, utc) - startsAt).Date();
                };
                for (TimeSpan before = TimeSpan::FromHours(26); before > TimeSpan(); before -= TimeSpan::FromHours(2)) {
                    Clock::Set(change - before);
                    CountedDay day = CountedDay::Today(startsAt);
                    DateTime counted = dateAt(change - before);
                    for (DateTime at = change - before; at < change + TimeSpan::FromHours(28);
                         at = at + TimeSpan::FromMinutes(30)) {
                        Clock::Set(at);
                        const bool isNew = dateAt(at) > counted;
                        const auto kept = CountedDay::FromText(day.ToText());
                        const bool keptIsNew = kept && kept->IsOver();
                        const bool counts = day.CountToday();
                        if (counts != isNew || keptIsNew != isNew) {
                            if (++failures <= 10)
                                ADD_FAILURE() << zone.Zone << ", the day counted at " << (change - before).ToString("o")
                                              << (startsAt == TimeSpan() ? "" : " starting at six") << ", asked at "
                                              << at.ToString("o") << ": " << (counts ? "counts" : "does not count")
                                              << (isNew ? " a new date" : " the date counted")
                                              << (keptIsNew == counts ? "" : ", and kept answers otherwise");
                            break;
                        }
                        if (isNew) counted = dateAt(at);
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

/// Every offset from UTC that a zone of the time zone database stands at on a day of each half of the year.
std::vector<TimeSpan> EveryZonesOffset() {
    std::set<int64_t> offsets;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::StringEnumeration> zones(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    for (const char* name = zones->next(nullptr, status); name && U_SUCCESS(status);
         name = zones->next(nullptr, status)) {
        for (const DateTime at :
             {DateTime(2027, 1, 15, 0, 0, 0, DateTimeKind::Utc), DateTime(2027, 7, 15, 0, 0, 0, DateTimeKind::Utc)})
            offsets.insert(UtcOffsetOf(name, at)->Ticks());
    }
    std::vector<TimeSpan> result;
    for (const int64_t offset : offsets) result.push_back(TimeSpan::FromTicks(offset));
    return result;
}

// A move from every offset that a zone stands at to every other, east and west, across midnight and the date line, at
// a relaunch an hour after a day was counted early, midway or late in it: no date counts twice where the device is
// now, no new day comes before the day counted has ended where it began, and once both have passed the next counts
// at once; kept and read back between launches, the day answers alike.
TEST_F(CountedDayTest, AMoveFromEveryZonesOffsetToEveryOtherCountsNoDateTwiceAndNoDaySooner) {
    const std::vector<TimeSpan> offsets = EveryZonesOffset();
    ASSERT_GT(offsets.size(), 30u);
    const DateTime midnight(2027, 3, 10, 0, 0, 0, DateTimeKind::Utc);
    int failures = 0;
    for (const TimeSpan from : offsets) {
        for (const TimeSpan to : offsets) {
            if (from == to) continue;
            for (const TimeSpan into : {TimeSpan::FromMinutes(30), TimeSpan::FromHours(12), TimeSpan::FromHours(23)}) {
                // Counted `into` the local day of 10 March where it began.
                const DateTime counted = midnight - from + into;
                Clock::SetZone(from);
                Clock::Set(counted);
                CountedDay day = CountedDay::Today();
                const DateTime date = (counted + from).Date();
                const DateTime ends = midnight + TimeSpan::FromDays(1) - from;
                Clock::SetZone(to);
                for (DateTime at = counted + TimeSpan::FromHours(1); at < counted + TimeSpan::FromHours(52);
                     at = at + TimeSpan::FromMinutes(30)) {
                    Clock::Set(at);
                    const bool isNew = at >= ends && (at + to).Date() > date;
                    const auto kept = CountedDay::FromText(day.ToText());
                    const bool keptIsNew = kept && kept->IsOver();
                    const bool counts = day.CountToday();
                    if (counts != isNew || keptIsNew != isNew) {
                        if (++failures <= 10)
                            ADD_FAILURE() << "from " << from.ToString("c") << " to " << to.ToString("c")
                                          << ", counted at " << counted.ToString("o") << ", asked at "
                                          << at.ToString("o") << ": " << (counts ? "counts" : "does not count")
                                          << (keptIsNew == counts ? "" : ", and kept answers otherwise");
                        break;
                    }
                    if (isNew) break;
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(CountedDayTest, TheNextDayIsTheLaterOfTheEndAndTheLocalMidnight) {
    MoveTo("+14");
    Clock::Set(Utc(1, 3, 10, 5));
    const CountedDay day = CountedDay::Today();
    EXPECT_EQ(day.Date().ToString("yyyy-MM-dd"), "2027-01-04");
    EXPECT_EQ(day.Ends(), Utc(1, 4, 10));
    MoveTo("+8");
    EXPECT_EQ(day.NextDay(), Utc(1, 4, 16));
    MoveTo("+0");
    EXPECT_EQ(day.NextDay(), Utc(1, 5, 0));
    MoveTo("-10");
    EXPECT_EQ(day.NextDay(), Utc(1, 5, 10));
    EXPECT_EQ(CountedDay().NextDay(), DateTime::MinValue());
    EXPECT_TRUE(CountedDay().IsOver());
}

TEST_F(CountedDayTest, ADayOfAMorningHourStartsThere) {
    MoveTo("+2");
    Clock::Set(Utc(1, 4, 3));
    CountedDay day = CountedDay::Today(TimeSpan::FromHours(6));
    EXPECT_EQ(day.Date().ToString("yyyy-MM-dd"), "2027-01-03");
    EXPECT_EQ(day.Ends(), Utc(1, 4, 4));
    EXPECT_EQ(day.ToText(), "2027-01-03+06:00/2027-01-04T04:00:00.0000000Z");
    EXPECT_EQ(CountedDay::FromText(day.ToText()), day);
    Clock::Set(Utc(1, 4, 4));
    EXPECT_TRUE(day.CountToday());
    EXPECT_EQ(day.Ends(), Utc(1, 5, 4));
}

TEST_F(CountedDayTest, AStampOfTheOlderFormIsADayOfTheZoneOfNow) {
    MoveTo("+9");
    Clock::Set(Utc(1, 4, 12));
    const CountedDay day = CountedDay::Of(Utc(1, 4, 1));
    EXPECT_EQ(day.Date().ToString("yyyy-MM-dd"), "2027-01-04");
    EXPECT_EQ(day.Ends(), Utc(1, 4, 15));
    EXPECT_FALSE(CountedDay::Of(DateTime::MinValue()).IsCounted());
    // A save that kept the midnight after the day.
    EXPECT_EQ(CountedDay::EndingAt(Utc(1, 4, 15)), day);
    EXPECT_EQ(CountedDay::EndingAt(Utc(1, 4, 15).ToLocalTime()), day);
    EXPECT_FALSE(CountedDay::EndingAt(DateTime::MinValue()).IsCounted());
}

TEST_F(CountedDayTest, ADayCountedOnARefusedClockComesBackToToday) {
    MoveTo("+0");
    Clock::Set(Utc(1, 4, 12));
    const CountedDay future = CountedDay::Of(Utc(1, 4, 12).AddDays(401));
    EXPECT_EQ(future, CountedDay::Today());
    EXPECT_FALSE(future.IsOver());
    EXPECT_EQ(CountedDay::FromText("2028-02-09/2028-02-10T00:00:00Z"), CountedDay::Today());
    // Read as written, it stays the day it names, for a reader that must tell it from today.
    const auto written = CountedDay::FromTextAsWritten("2028-02-09/2028-02-10T00:00:00Z");
    ASSERT_TRUE(written);
    EXPECT_TRUE(written->IsAhead());
    EXPECT_EQ(written->Ends(), Utc(1, 4, 0).AddDays(402));
    EXPECT_FALSE(CountedDay::FromTextAsWritten("2027-01-04/2027-01-05T00:00:00Z")->IsAhead());
    EXPECT_FALSE(CountedDay().IsAhead());
    // A day counted today and kept stays as it was.
    EXPECT_EQ(CountedDay::FromText("2027-01-04/2027-01-05T00:00:00Z")->Ends(), Utc(1, 5, 0));
}

TEST_F(CountedDayTest, RefusesATextThatNoCountWrote) {
    Clock::Set(Utc(1, 4, 12));
    for (std::string_view text :
         {"2027-01-04", "2027-01-04/", "/2027-01-05T00:00:00Z", "2027-01-04/2027-01-05T00:00:00",
          "2027-01-04/2027-01-06T00:00:00Z", "2027-01-04/2027-01-03T00:00:00Z", "2027-13-04/2027-01-05T00:00:00Z",
          "2027-01-04+25:00/2027-01-06T01:00:00Z", "2027-01-04+-1:00/2027-01-05T00:00:00Z",
          "9999-12-31/9999-12-31T12:00:00Z"})
        EXPECT_FALSE(CountedDay::FromText(text)) << text;
    EXPECT_EQ(CountedDay::FromText(""), CountedDay());
    EXPECT_TRUE(CountedDay::FromText("2027-01-04/2027-01-04T10:00:00Z"));
    EXPECT_TRUE(CountedDay::FromText("2027-01-04/2027-01-05T12:00:00Z"));
}

} // namespace
} // namespace Korvalen::Engine
