#include "desktop/plugins/RelativeDates.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

namespace Korvalen {
namespace {

using Desktop::ExpandRelativeDates;
using Engine::Clock;
using testing::HasSubstr;

int64_t Millis(DateTime calendar) {
    return calendar.ToUnixMilliseconds();
}

std::string Expanded(std::string_view json, DateTime now) {
    return ExpandRelativeDates(json, now);
}

class RelativeDatesTest : public EngineTest {};

TEST_F(RelativeDatesTest, DatesCountFromTheStartOfTheirPeriodOnEitherSideOfItsEdge) {
    struct Case {
        const char* Value;
        DateTime Now;
        DateTime Expected;
    };
    const Case cases[] = {
        // The epoch itself, and the last moment of the first cycle, of its first week and of its first day.
        {"cycle+14d", DateTime(2027, 1, 4), DateTime(2027, 1, 18)},
        {"cycle+14d", DateTime(2027, 1, 31, 23, 59, 59), DateTime(2027, 1, 18)},
        {"cycle+14d", DateTime(2027, 2, 1), DateTime(2027, 2, 15)},
        {"cycle+27d+12h", DateTime(2027, 1, 10), DateTime(2027, 1, 31, 12)},
        {"week+2d", DateTime(2027, 1, 10, 23, 59, 59), DateTime(2027, 1, 6)},
        {"week+2d", DateTime(2027, 1, 11), DateTime(2027, 1, 13)},
        {"day+20h", DateTime(2027, 1, 5, 19), DateTime(2027, 1, 5, 20)},
        {"day-30m", DateTime(2027, 1, 5, 0, 0, 1), DateTime(2027, 1, 4, 23, 30)},
        // Before the epoch the division still rounds down, to the cycle that started on 2026-12-07.
        {"cycle", DateTime(2027, 1, 3, 23), DateTime(2026, 12, 7)},
        {"week+7d", DateTime(2027, 1, 1), DateTime(2027, 1, 4)},
        // A rotation is eight cycles: the eighth cycle still counts from the epoch, the ninth starts the next one.
        {"rotation+35d", DateTime(2027, 1, 4), DateTime(2027, 2, 8)},
        {"rotation+7d", DateTime(2027, 8, 15, 23), DateTime(2027, 1, 11)},
        {"rotation+7d", DateTime(2027, 8, 16), DateTime(2027, 8, 23)},
        {"rotation", DateTime(2027, 1, 3), DateTime(2026, 5, 25)},
    };
    for (const Case& item : cases) {
        const std::string json = std::string(R"({"sT": ")") + item.Value + R"("})";
        EXPECT_EQ(Expanded(json, item.Now), R"({"sT": )" + std::to_string(Millis(item.Expected)) + "}")
            << item.Value << " at " << item.Now.ToString("s");
    }
}

TEST_F(RelativeDatesTest, PeriodNumbersAndDateTextsStandInsideOtherTexts) {
    const DateTime now(2027, 3, 2, 9); // day 57: cycle 2, week 8
    EXPECT_EQ(Expanded(R"({"t": "race-{cycle}-{week}-{day}"})", now), R"({"t": "race-2-8-57"})");
    EXPECT_EQ(Expanded(R"({"t": "theme-{rotation}"})", now), R"({"t": "theme-0"})");
    EXPECT_EQ(Expanded(R"(["from {week+2d}"])", now), R"(["from 2027-03-03T00:00:00"])");
    EXPECT_EQ(Expanded(R"({"cT": "week-{week}", "nT": "week-{week+1}", "p": "day-{day-1}"})", now),
              R"({"cT": "week-8", "nT": "week-9", "p": "day-56"})");
    EXPECT_EQ(Expanded(R"({"nT": "week-{week+1}"})", DateTime(2027, 3, 8)), R"({"nT": "week-10"})")
        << "next week's own number";
}

TEST_F(RelativeDatesTest, TheDayOfThePeriodsChangesAtMidnightOnEitherSideOfTheEpoch) {
    EXPECT_EQ(Desktop::DayOfPeriods(DateTime(2027, 1, 4)), 0);
    EXPECT_EQ(Desktop::DayOfPeriods(DateTime(2027, 1, 4, 23, 59, 59)), 0);
    EXPECT_EQ(Desktop::DayOfPeriods(DateTime(2027, 1, 11)), 7);
    EXPECT_EQ(Desktop::DayOfPeriods(DateTime(2027, 1, 3, 23, 59, 59)), -1);
}

TEST_F(RelativeDatesTest, EverythingElseStaysAsItIs) {
    const char* json = R"({"sT": 1800000000000, "t": "cycle tour", "u": "cycle+", "n": "week+2", "e": "x\"cycle\""})";
    EXPECT_EQ(Expanded(json, DateTime(2027, 5, 5)), json);
    EXPECT_EQ(Expanded("[]", DateTime(2027, 5, 5)), "[]");
    // A key that reads as a date or a placeholder names its field all the same.
    const std::string millis = std::to_string(Millis(DateTime(2027, 5, 3)));
    EXPECT_EQ(Expanded(R"({"week": "week", "day{day}" :1, "cycle+1d"
        : 2})",
                       DateTime(2027, 5, 5)),
              R"({"week": )" + millis + R"(, "day{day}" :1, "cycle+1d"
        : 2})");
}

TEST_F(RelativeDatesTest, AStringEndsAtItsFirstUnescapedQuoteAndOneLeftOpenStaysAsItIs) {
    const DateTime now(2027, 1, 4);
    const std::string millis = std::to_string(Millis(now));
    EXPECT_EQ(Expanded(R"(["cycle", "week)", now), "[" + millis + R"(, "week)");
    EXPECT_EQ(Expanded(R"(["a\\", "day"])", now), R"(["a\\", )" + millis + "]");
    EXPECT_EQ(Expanded(R"(["a\", "day"])", now), R"(["a\", "day"])");
}

TEST_F(RelativeDatesTest, TextsOfAnyLengthAreWalkedWhole) {
    // A document from outside may hold a string of any length, or as many offsets as it likes.
    const DateTime now(2027, 1, 4);
    const std::string longText(2'000'000, 'x');
    EXPECT_EQ(Expanded(R"({"t": ")" + longText + R"(-{day}"})", now), R"({"t": ")" + longText + R"(-0"})");
    std::string offsets = "day";
    for (int i = 0; i < 100'000; ++i) offsets += "+1m";
    EXPECT_EQ(Expanded(R"({"sT": ")" + offsets + R"("})", now),
              R"({"sT": )" + std::to_string(Millis(now + TimeSpan::FromMinutes(100'000))) + "}");
    EXPECT_EQ(Expanded(R"(["{)" + offsets + R"(}"])", now),
              R"([")" + (now + TimeSpan::FromMinutes(100'000)).ToString("yyyy-MM-ddTHH:mm:ss") + R"("])");
}

TEST_F(RelativeDatesTest, ADateBeyondAnyCalendarIsRefusedAndALookAlikeStays) {
    const DateTime now(2027, 1, 4);
    for (const char* value : {"day+99999999999999999999d", "day+9999999999999d", "cycle+4000000d", "week-800000d",
                              "x{week+99999999999999999999}", "from {day+4000000d}", "{rotation+1d+99999999999999h}"}) {
        const std::string json = std::string(R"({"sT": ")") + value + R"("})";
        EXPECT_THROW(Expanded(json, now), Engine::FormatError) << value;
    }
    const char* lookAlikes = R"(["day+99999999999999999999 apples", "{day+99999999999999999999x}", "{week+1d}x{"])";
    EXPECT_EQ(Expanded(lookAlikes, now),
              R"(["day+99999999999999999999 apples", "{day+99999999999999999999x}", "2027-01-05T00:00:00x{"])");
}

DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return DateTime(year, month, day, hour, minute, 0, DateTimeKind::Utc);
}

/// What the relative date VALUE becomes at the game clock's moment.
int64_t ExpandedMillis(std::string_view value) {
    return std::stoll(Expanded(R"([")" + std::string(value) + R"("])", Clock::UtcNow()).substr(1));
}

TEST_F(RelativeDatesTest, AMomentsPeriodsFollowTheUtcCalendarAndTheClocksTheLocalOneInEveryZone) {
    // The zone, a moment in it, and where the week that holds it started on the UTC calendar and on the local one,
    // as the local calendar's time. Each case lies on either side of a midnight of one calendar, but not the other's.
    struct Case {
        const char* Zone;
        DateTime Now;
        DateTime Started;
        DateTime StartedThere;
    };
    const DateTime week0(2027, 1, 4);
    const DateTime week1(2027, 1, 11);
    const Case cases[] = {
        {"Pacific/Kiritimati", Utc(2027, 1, 10, 9, 30), week0, week0}, // Sunday 23:30 there
        {"Pacific/Kiritimati", Utc(2027, 1, 10, 10, 30), week0, week1},
        {"Pacific/Kiritimati", Utc(2027, 1, 11, 0, 30), week1, week1},
        {"Etc/GMT+12", Utc(2027, 1, 11, 11, 30), week1, week0},
        {"Pacific/Pago_Pago", Utc(2027, 1, 11, 11, 30), week1, week1},
        {"Asia/Kathmandu", Utc(2027, 1, 10, 18, 14), week0, week0},
        {"Asia/Kathmandu", Utc(2027, 1, 10, 18, 15), week0, week1},
        {"Asia/Kolkata", Utc(2027, 1, 10, 18, 30), week0, week1},
        // Santiago's clock goes back from Sunday 00:00 to Saturday 23:00 on 4 April, and on to summer time on 5
        // September: neither moves the moments, and the clock's weeks still start at its midnights.
        {"America/Santiago", Utc(2027, 4, 5, 3, 30), DateTime(2027, 4, 5), DateTime(2027, 3, 29)},
        {"America/Santiago", Utc(2027, 4, 5, 4, 30), DateTime(2027, 4, 5), DateTime(2027, 4, 5)},
        {"America/Santiago", Utc(2027, 9, 6, 2, 30), DateTime(2027, 9, 6), DateTime(2027, 8, 30)},
        {"America/Santiago", Utc(2027, 9, 6, 3, 30), DateTime(2027, 9, 6), DateTime(2027, 9, 6)},
    };
    for (const Case& item : cases) {
        Clock::SetZone(item.Zone);
        Clock::Set(item.Now);
        const std::string where = std::string(item.Zone) + " at " + item.Now.ToString("o");
        EXPECT_EQ(ExpandedMillis("week"), Millis(item.Started)) << where;
        EXPECT_EQ(ExpandedMillis("week+7d"), Millis(item.Started + TimeSpan::FromDays(7))) << where;
        EXPECT_EQ(ExpandedMillis("week@clock"), Millis(item.StartedThere)) << where;
        EXPECT_EQ(ExpandedMillis("week+7d@clock"), Millis(item.StartedThere + TimeSpan::FromDays(7))) << where;
        // Ids count on the UTC calendar with the moments.
        EXPECT_EQ(Expanded(R"(["week-{week}"])", Clock::UtcNow()),
                  fmt::format(R"(["week-{}"])", Desktop::DayOfPeriods(item.Started) / 7))
            << where;
    }
    // A local reading of the clock is the same moment.
    Clock::SetZone("Pacific/Kiritimati");
    Clock::Set(Utc(2027, 1, 10, 10, 30));
    EXPECT_EQ(Expanded(R"(["week", "week@clock"])", Clock::Now()),
              Expanded(R"(["week", "week@clock"])", Clock::UtcNow()));
    EXPECT_EQ(Expanded(R"(["week@clock tour", "@clock"])", Clock::UtcNow()), R"(["week@clock tour", "@clock"])");
}

TEST_F(RelativeDatesTest, TheLocalDayReadOnceADayIsTheDayOfEveryMomentThroughOffsetChanges) {
    struct Case {
        const char* Zone;
        DateTime FromUtc;
    };
    // Each walk starts a day before an offset changes: forward an hour, back an hour, and half an hour.
    const Case cases[] = {
        {"Europe/Oslo", DateTime(2027, 3, 27, 12, 0, 0, DateTimeKind::Utc)},
        {"Europe/Oslo", DateTime(2027, 10, 30, 12, 0, 0, DateTimeKind::Utc)},
        {"America/Los_Angeles", DateTime(2027, 3, 13, 12, 0, 0, DateTimeKind::Utc)},
        {"Australia/Lord_Howe", DateTime(2027, 4, 3, 0, 0, 0, DateTimeKind::Utc)},
        {"Asia/Kathmandu", DateTime(2027, 1, 3, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const Case& item : cases) {
        Clock::SetZone(std::string_view(item.Zone));
        Desktop::LocalDayOfPeriods days;
        // Forward by minutes of a step that meets every hour at another minute, then back across the same days.
        for (const int64_t step : {int64_t{7}, int64_t{-11}}) {
            DateTime utc = step > 0 ? item.FromUtc : item.FromUtc + TimeSpan::FromDays(3);
            for (int i = 0; i < 3 * 24 * 60 / 7; ++i, utc = utc + TimeSpan::FromMinutes(static_cast<double>(step))) {
                ASSERT_EQ(days.At(utc), Desktop::DayOfPeriods(utc.ToLocalTime()))
                    << item.Zone << " at " << utc.ToString("s") << "Z";
            }
        }
    }
}

} // namespace
} // namespace Korvalen
