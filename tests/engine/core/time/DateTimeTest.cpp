/*
 * Checks date arithmetic, clock readings and the text and packed forms of times against a clock
 * that the tests move by hand. Arithmetic on DateTime and TimeSpan throws ArgumentError when a
 * result leaves the range, while the Calendar functions answer the same cases with an empty
 * optional. The zone, the device's reading and the latest moment read are state shared through
 * Clock, so a test sets the zone before it converts between local time and UTC, and the clock
 * before it asks for now. Set, Shift and Advance move the device's reading; the game's readings
 * follow it forward but hold still when it goes back.
 */
#include "engine/core/time/DateTime.h"

#include "engine/core/time/Calendar.h"

#include "support/EngineTest.h"

#include <functional>

namespace Korvalen::Engine {
namespace {

using DateTimeTest = EngineTest;

TEST_F(DateTimeTest, KnowsTheCalendar) {
    // 29 February is day 60, after the 31 days of January. A year later that day does not exist,
    // so AddYears falls back to the 28th; two months earlier 29 December does exist and is kept.
    const DateTime leapDay(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.Ticks(), 638448087090000000);
    EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 13, 5, 9));
    EXPECT_EQ(leapDay.AddMonths(-2).Date(), DateTime(2023, 12, 29));
    EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    // Letters in single quotes are copied as they stand, so the "t" in 'at' is not read as part of
    // the AM/PM mark. A single h counts on the twelve-hour clock: 13 becomes 1.
    EXPECT_EQ(leapDay.ToString("ddd dd-MM-yy h:mm tt 'at' MMMM"), "Thu 29-02-24 1:05 PM at February");
}

// Each line leaves the range by another way: a day that its month lacks, a step past either type's
// end, a conversion and a number that is none.
TEST_F(DateTimeTest, LeavingTheRangeThrows) {
    EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentError);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan::MinValue(), ArgumentError);
    // A millisecond is 10,000 ticks, so this count would overflow 64 bits when multiplied. The
    // range has to be checked before the product is used.
    EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), ArgumentError);
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), ArgumentError);
    // NaN compares false with every bound, so a check that only asks whether a value is too small
    // or too large would let it through.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), ArgumentError);
}

TEST_F(DateTimeTest, MomentsOfTwoZonesAreNotMeasuredAgainstEachOther) {
    Clock::SetZone(TimeSpan::FromHours(9));
    const DateTime utc(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    const DateTime unspecified(2027, 1, 4, 12, 0, 0);
    struct Case {
        DateTime A, B;
        bool Throws;
    };
    // A measure is refused only between Utc and Local. An Unspecified time goes with either kind,
    // which lets MinValue and MaxValue serve as plain bounds beside a time of any zone.
    for (const auto& [a, b, throws] : std::initializer_list<Case>{{utc, local, true},
                                                                  {local, utc, true},
                                                                  {utc, utc.AddHours(1), false},
                                                                  {local, local.AddHours(-1), false},
                                                                  {unspecified, utc, false},
                                                                  {local, unspecified, false},
                                                                  {DateTime::MinValue(), local, false},
                                                                  {DateTime::MaxValue(), utc, false}}) {
        // The operators are wrapped in functions so that each pair of times runs through all of
        // them. std::min is among them because it compares with operator< inside the library, and
        // the refusal must come through there too.
        const std::function<void()> measures[] = {[&] { (void)(a == b); }, [&] { (void)(a < b); },
                                                  [&] { (void)(a >= b); }, [&] { (void)(a - b); },
                                                  [&] { (void)std::min(a, b); }};
        for (const auto& measure : measures) {
            if (throws)
                EXPECT_THROW(measure(), ArgumentError) << a.ToString("o") << " against " << b.ToString("o");
            else
                EXPECT_NO_THROW(measure()) << a.ToString("o") << " against " << b.ToString("o");
        }
    }
    // The refusal names the comparison's own file and line, whichever operator it is made with.
    const auto place = [](int line) { return fmt::format("at tests/engine/core/time/DateTimeTest.cpp:{}:", line); };
    // Each __LINE__ has to stay on the same source line as the comparison beside it, or the
    // expected place no longer matches the one in the message. The path in the text above must
    // likewise follow this file if it moves.
    const std::pair<int, std::function<void()>> placed[] = {{__LINE__, [&] { (void)(utc < local); }},
                                                            {__LINE__, [&] { (void)(local != utc); }},
                                                            {__LINE__, [&] { (void)(utc - local); }}};
    for (const auto& [line, measure] : placed) {
        try {
            measure();
            ADD_FAILURE() << "No refusal at line " << line;
        } catch (const ArgumentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(place(line)));
        }
    }
    // Said so, the same moment on both clocks is one moment.
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // Both sides are Local here, so they may be subtracted. Noon UTC at nine hours east is 21:00.
    EXPECT_EQ(utc.ToLocalTime() - local, TimeSpan());
    EXPECT_EQ(local.Hour(), 21);
    Clock::SetZone(TimeSpan());
}

TEST_F(DateTimeTest, OutsideDatesThatLeaveTheCalendarGiveNone) {
    // This count is midnight of 1 January of the year 1, the first moment of the calendar. One
    // millisecond less is among the refused values below.
    const DateTime start = *Calendar::FromUnixMilliseconds(-62'135'596'800'000);
    EXPECT_EQ(start, DateTime::MinValue());
    // The last whole millisecond ends in .9990000 and MaxValue in .9999999, which leaves 9,999
    // ticks between them.
    EXPECT_EQ(Calendar::FromUnixMilliseconds(253'402'300'799'999), DateTime::MaxValue().AddTicks(-9'999));
    for (const int64_t milliseconds :
         {INT64_MAX, INT64_MIN, int64_t{253'402'300'800'000}, int64_t{-62'135'596'800'001}})
        EXPECT_FALSE(Calendar::FromUnixMilliseconds(milliseconds)) << milliseconds;

    EXPECT_FALSE(Calendar::Subtract(start, TimeSpan::FromDays(2)));
    EXPECT_FALSE(Calendar::Add(DateTime::MaxValue(), TimeSpan::FromTicks(1)));
    EXPECT_FALSE(Calendar::Add(DateTime(2027, 1, 4), TimeSpan::MaxValue()));
    EXPECT_FALSE(Calendar::Subtract(DateTime(2027, 1, 4), TimeSpan::MinValue()));
    // 3,000,000 days fit in a span, but they are some 8,200 years, which from 2027 leads past the
    // year 9999. The span is valid and the sum is not, so the two checks are separate.
    EXPECT_FALSE(Calendar::Add(DateTime(2027, 1, 4), *Calendar::Days(3'000'000)));
    // The result keeps the kind of the time that it started from, here Local and below
    // Unspecified.
    EXPECT_EQ(Calendar::Add(DateTime(2027, 1, 4, 0, 0, 0, DateTimeKind::Local), *Calendar::Days(-3)),
              DateTime(2027, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Calendar::Add(DateTime(2027, 1, 4), *Calendar::Hours(36))->Kind(), DateTimeKind::Unspecified);

    // A day count of 32 bits may already be too long for a span.
    for (const double days : {double(INT32_MAX), double(INT32_MIN), 1e15, std::nan(""), HUGE_VAL})
        EXPECT_FALSE(Calendar::Days(days)) << days;
    // A span of 64-bit ticks reaches about 10.7 million days, so this count fits while INT32_MAX
    // days do not.
    EXPECT_EQ(Calendar::Days(3'000'000), TimeSpan::FromDays(3'000'000));
    // The sign covers the whole span: minus 90 minutes is the negative of 1:30:00, not minus one
    // hour plus thirty minutes.
    EXPECT_EQ(Calendar::Minutes(-90), -TimeSpan(1, 30, 0));
}

TEST_F(DateTimeTest, AClockAtTheCalendarsEndsIsHeldWithinAYearOfThem) {
    struct Case {
        DateTime Device;
        DateTime Read;
    };
    // The bounds are read from Calendar here and pinned to fixed dates at the end of the test, so
    // changing them there fails here.
    const DateTime earliest = Calendar::EarliestClock();
    const DateTime latest = Calendar::LatestClock();
    for (const Case& c : {Case{DateTime(1, 1, 2), earliest}, Case{DateTime::MinValue(), earliest},
                          Case{DateTime(9999, 12, 31), latest}, Case{DateTime::MaxValue(), latest}}) {
        Clock::Set(c.Device);
        EXPECT_TRUE(Calendar::IsClockHeld()) << c.Device.ToString("o");
        EXPECT_EQ(Clock::DeviceUtcNow(), c.Read) << c.Device.ToString("o");
        // What the game reckons from now stays on the calendar, in any zone.
        for (int hours : {-12, 14}) {
            Clock::SetZone(TimeSpan::FromHours(hours));
            // The margin is narrow. The earliest clock, 1 January of year 2, reads noon of 31
            // December of year 1 at twelve hours west; 364 days before that is noon of 1 January
            // of year 1, and one day more would leave the calendar.
            EXPECT_NO_THROW(Clock::Now().AddDays(-364));
            EXPECT_NO_THROW(Clock::Now().AddDays(364));
        }
        Clock::SetZone(TimeSpan());
    }
    Clock::Set(DateTime::MaxValue());
    // Time that passes beyond the last date neither throws nor moves the reading past the bound.
    Clock::Advance(TimeSpan::FromDays(30));
    EXPECT_EQ(Clock::UtcNow(), latest);

    // An ordinary reading is given back unchanged, and the clock no longer counts as held.
    Clock::Set(DateTime(2027, 1, 4, 12, 0, 0));
    EXPECT_FALSE(Calendar::IsClockHeld());
    EXPECT_EQ(Clock::DeviceUtcNow(), DateTime(2027, 1, 4, 12, 0, 0));
    EXPECT_EQ(earliest, DateTime(2, 1, 1));
    EXPECT_EQ(latest, DateTime(9998, 12, 31));
}

TEST_F(DateTimeTest, PackedFormRoundTripsInEveryZoneAndKind) {
    for (int hours : {-11, 0, 13}) {
        Clock::SetZone(TimeSpan::FromHours(hours));
        // The two ends are the hard cases for a Local time. At thirteen hours east the first local
        // midnight lies before the calendar in UTC, and at eleven hours west the last moment lies
        // after it, yet the ticks must come back exact.
        for (DateTime time : {DateTime::MinValue(), DateTime(2030, 6, 1, 8), DateTime::MaxValue()}) {
            for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
                const DateTime unpacked = DateTime::FromBinary(time.WithKind(kind).ToBinary());
                // Ticks and kind are compared apart because equality accepts an Unspecified time
                // for a Utc one, and so would hide a lost kind.
                EXPECT_EQ(unpacked.Ticks(), time.Ticks());
                EXPECT_EQ(unpacked.Kind(), kind);
            }
        }
    }
}

TEST_F(DateTimeTest, APackedLocalTimeIsAnInstant) {
    Clock::SetZone(TimeSpan::FromHours(1));
    // 08:00 at one hour east is 07:00 UTC. The packed form keeps that instant, so a reader three
    // hours east sees 10:00, not the 08:00 that was written.
    const int64_t packed = DateTime(2030, 6, 1, 8, 0, 0, DateTimeKind::Local).ToBinary();
    Clock::SetZone(TimeSpan::FromHours(3));
    EXPECT_EQ(DateTime::FromBinary(packed).Hour(), 10);
}

TEST_F(DateTimeTest, TheClockFollowsItsZoneThroughDaylightSaving) {
    Clock::SetZone("Europe/Oslo");
    Clock::Set(DateTime(2024, 3, 31, 0, 30));
    EXPECT_EQ(Clock::Now().ToString("o"), "2024-03-31T01:30:00.0000000+01:00");

    const TimeSpan before = Clock::Monotonic();
    // Oslo's clocks jump from 02:00 to 03:00 at 01:00 UTC. An hour after 00:30 UTC it is 01:30
    // UTC, which the local clock shows as 03:30.
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(Clock::Now().Hour(), 3);
    EXPECT_EQ(Clock::Now().ToUnixMilliseconds(), Clock::UnixMilliseconds());

    // Shift changes what the device's clock says without time passing, so Monotonic counts only
    // the hour advanced above. The device's readings are asked for because the game's do not go
    // back.
    Clock::Shift(TimeSpan::FromDays(-1));
    EXPECT_EQ(Clock::DeviceUtcNow(), DateTime(2024, 3, 30, 1, 30));
    EXPECT_EQ(Clock::DeviceNow().Hour(), 2);
    EXPECT_EQ(Clock::Monotonic() - before, TimeSpan::FromHours(1));
    EXPECT_THROW(Clock::SetZone("Nowhere/Town"), ArgumentError);
}

TEST_F(DateTimeTest, AReadingThatTheClockShowsTwiceStandsForTheFirstAndOneThatItSkipsForTheSkip) {
    // The zone, a reading of its clock, and the moment that it stands for.
    struct Case {
        const char* Zone;
        DateTime Reading;
        DateTime Moment;
    };
    const auto utc = [](int month, int day, int hour, int minute) {
        return DateTime(2027, month, day, hour, minute, 0, DateTimeKind::Utc);
    };
    // Havana stands at four hours west before the change in November and at five after it. 00:30
    // is shown at 04:30 and again at 05:30 UTC, and the first is taken; 01:30 comes only once, at
    // 06:30. The midnight skipped in March stands for 05:00 UTC, when the clock jumps to 01:00.
    const Case cases[] = {
        // Havana goes back from 01:00 to 00:00 on 7 November, and skips from 00:00 to 01:00 on 14 March.
        {"America/Havana", DateTime(2027, 11, 7), utc(11, 7, 4, 0)},
        {"America/Havana", DateTime(2027, 11, 7, 0, 30), utc(11, 7, 4, 30)},
        {"America/Havana", DateTime(2027, 11, 7, 1, 30), utc(11, 7, 6, 30)},
        {"America/Havana", DateTime(2027, 3, 14), utc(3, 14, 5, 0)},
        {"America/Havana", DateTime(2027, 3, 13, 23, 30), utc(3, 14, 4, 30)},
        // Santiago goes back from Sunday 00:00 to Saturday 23:00 on 4 April.
        {"America/Santiago", DateTime(2027, 4, 3, 23, 30), utc(4, 4, 2, 30)},
        {"America/Santiago", DateTime(2027, 4, 4, 0, 30), utc(4, 4, 4, 30)},
        {"Europe/Oslo", DateTime(2027, 10, 31, 2, 30), utc(10, 31, 0, 30)},
        {"Pacific/Kiritimati", DateTime(2027, 1, 11), utc(1, 10, 10, 0)},
    };
    // The cases go from November back to March, which works because Clock::Set also drops the
    // latest moment read. The zone is set first, since ToUniversalTime reads the Unspecified time
    // in it.
    for (const Case& item : cases) {
        Clock::SetZone(item.Zone);
        EXPECT_EQ(item.Reading.ToUniversalTime(), item.Moment) << item.Zone << " " << item.Reading.ToString("s");
        // The day of the clock starts no later than the moment at which the clock first shows it.
        Clock::Set(item.Moment);
        // At 04:30 UTC on 7 November Havana shows 00:30. Were midnight taken at its second
        // showing, 05:00 UTC, the day would start half an hour after now.
        EXPECT_LE(Clock::Today().ToUniversalTime(), Clock::UtcNow()) << item.Zone << " " << item.Reading.ToString("s");
        // It shows the reading then, or where it skips it, what follows the skip.
        EXPECT_GE(Clock::Now(), item.Reading) << item.Zone;
        // Where a reading is skipped, the clock is a full hour past it, so a strict bound of
        // exactly one hour would fail.
        EXPECT_LT(Clock::Now(), item.Reading + TimeSpan::FromHours(1.01)) << item.Zone;
    }
}

TEST_F(DateTimeTest, TheGameClockNeverReadsEarlierThanTheLatestMomentItRead) {
    // Each step moves the device's clock, and both readings are then this far from the start.
    struct Step {
        const char* Name;
        std::function<void()> Move;
        TimeSpan Device;
        TimeSpan Game;
    };
    const DateTime start(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    const auto minutes = [](int count) { return TimeSpan::FromMinutes(count); };
    // The steps build on each other, so their order matters. The device goes to -120, -121, -1,
    // 30, 330 and back to 30 minutes, while the game stays at 0 until the device passes it,
    // follows to 330 and holds there. A saved moment can only raise that mark, to 480; forgetting
    // it drops the game to the device's 30.
    const Step steps[] = {
        {"two hours back", [&] { Clock::Shift(minutes(-120)); }, minutes(-120), minutes(0)},
        {"a minute further back", [&] { Clock::Shift(minutes(-1)); }, minutes(-121), minutes(0)},
        {"time passes behind", [&] { Clock::Advance(minutes(120)); }, minutes(-1), minutes(0)},
        {"time catches up", [&] { Clock::Advance(minutes(31)); }, minutes(30), minutes(30)},
        {"set forward, which counts as time passed", [&] { Clock::Shift(minutes(300)); }, minutes(330), minutes(330)},
        {"back again", [&] { Clock::Shift(minutes(-300)); }, minutes(30), minutes(330)},
        {"a saved moment later still", [&] { Clock::KeepAtLeast(start + minutes(480)); }, minutes(30), minutes(480)},
        {"a saved moment earlier", [&] { Clock::KeepAtLeast(start); }, minutes(30), minutes(480)},
        {"the process ends", [] { Clock::ForgetLatest(); }, minutes(30), minutes(30)},
    };
    Clock::SetZone(TimeSpan::FromHours(-10));
    Clock::Set(start);
    // Set leaves no latest moment behind. The reading on the next line gives the clock one to hold
    // at before the first step turns the device back.
    EXPECT_EQ(Clock::Latest(), DateTime::MinValue());
    EXPECT_EQ(Clock::UtcNow(), start);
    for (const Step& step : steps) {
        step.Move();
        EXPECT_EQ(Clock::DeviceUtcNow(), start + step.Device) << step.Name;
        EXPECT_EQ(Clock::UtcNow(), start + step.Game) << step.Name;
        EXPECT_EQ(Clock::Latest(), start + step.Game) << step.Name;
        EXPECT_EQ(Clock::Now(), (start + step.Game).ToLocalTime()) << step.Name;
        EXPECT_EQ(Clock::Today(), (start + step.Game).ToLocalTime().Date()) << step.Name;
        EXPECT_EQ(Clock::UnixMilliseconds(), (start + step.Game).ToUnixMilliseconds()) << step.Name;
    }
}

TEST_F(DateTimeTest, ASavedMomentHoldsTheClockHoweverFarAheadOfTheDevicesItStands) {
    // However far the device's clock was turned back, the game's time waits for it: none is given back. (Where a far
    // lead is put right instead, the save's own tests say.)
    const DateTime device(2027, 1, 4, 12, 0, 0, DateTimeKind::Utc);
    const auto days = [](int count) { return TimeSpan::FromDays(count); };
    for (const DateTime saved : {device - days(3), device + days(399), device + days(401), device + days(30'000)}) {
        Clock::Set(device);
        Clock::KeepAtLeast(saved);
        EXPECT_EQ(Clock::UtcNow(), std::max(saved, device)) << saved.ToString("o");
        Clock::Advance(TimeSpan::FromMinutes(30));
        // Time that passes is not added to a moment that is held: with a save 399 days ahead the
        // reading stays at that save. Only the save from three days ago lets the half hour show.
        EXPECT_EQ(Clock::UtcNow(), std::max(saved, device + TimeSpan::FromMinutes(30))) << saved.ToString("o");
    }
    // A moment saved beyond the calendar holds the clock no further than the device's reading reaches.
    Clock::Set(Calendar::LatestClock() - days(1));
    // The saved moment is cut to the latest clock, or reckoning forward from now could leave the
    // calendar.
    Clock::KeepAtLeast(DateTime::MaxValue());
    EXPECT_EQ(Clock::UtcNow(), Calendar::LatestClock());
}

TEST_F(DateTimeTest, ParsesOnlyWellFormedTimes) {
    // The offset is applied and not dropped: 08:30 at two hours east equals 06:30. Below, ".25" is
    // a fraction of a second, so 250 milliseconds and not 25, and the form with slashes puts the
    // month first.
    EXPECT_EQ(DateTime::TryParse("2031-05-17 08:30+02:00"), DateTime(2031, 5, 17, 6, 30));
    EXPECT_EQ(DateTime::TryParse("2031-05-17T08:30:00.25Z")->Millisecond(), 250);
    EXPECT_EQ(DateTime::TryParse("05/17/2031 08:30:01"), DateTime(2031, 5, 17, 8, 30, 1));
    EXPECT_EQ(DateTime::TryParseExact("17-05-2031 08:30", "dd-MM-yyyy HH:mm"), DateTime(2031, 5, 17, 8, 30));
    // Besides the empty text and the word, these are a day that February lacks, an hour past 23
    // and a letter left over after a valid date. Text that only begins well is refused whole.
    for (const char* text : {"", "2031-02-30", "2031-05-17T25:00", "2031-05-17x", "soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST_F(DateTimeTest, SpansRoundTripAsText) {
    // Zero, a negative span and both extremes are tried, so the sign and the largest day counts
    // have to survive the text as well.
    for (TimeSpan span :
         {TimeSpan(), TimeSpan(1, 2, 3, 4, 500), -TimeSpan(0, 0, 7), TimeSpan::MinValue(), TimeSpan::MaxValue()})
        EXPECT_EQ(TimeSpan::TryParse(span.ToString()), span) << span.ToString();
    // Five numbers start with days and three with hours. Days are set off by a dot, and a fraction
    // is written with all seven digits of a tick.
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
    EXPECT_FALSE(TimeSpan::TryParse("1:60"));
}

// A pattern's largest unit counts the whole span: a countdown written with one never drops the days that it leaves
// out ("05:59:54" for 29 h 59 m 54 s).
TEST_F(DateTimeTest, SpanPatternsCountTheirLargestUnitWhole) {
    struct Case {
        TimeSpan Span;
        const char* Pattern;
        const char* Text;
    };
    // Smaller units are cut and not rounded: 29:59:54 without its seconds is 1.05:59. With no
    // hours in the pattern, 2:05:00 gives 125 minutes. A pattern writes no sign, so minus 29 hours
    // reads "29", and an empty pattern gives the default form.
    for (const Case& c : std::initializer_list<Case>{
             {TimeSpan(2, 3, 4), "hh\\:mm", "02:03"},
             {TimeSpan(29, 59, 54), "hh\\:mm\\:ss", "29:59:54"},
             {TimeSpan(29, 59, 54), "d\\.hh\\:mm", "1.05:59"},
             {TimeSpan(1, 5, 0, 0, 0), "'in' h 'h'", "in 29 h"},
             {TimeSpan(2, 5, 0), "mm\\:ss", "125:00"},
             {TimeSpan(0, 1, 30), "ss", "90"},
             {-TimeSpan(29, 0, 0), "hh", "29"},
             {TimeSpan(1, 2, 3, 4, 0), "", "1.02:03:04"},
         })
        EXPECT_EQ(c.Span.ToString(c.Pattern), c.Text) << c.Pattern;
}

} // namespace
} // namespace Korvalen::Engine
