/*
 * Checks that event times stay on the local clock and that a UTC moment can't slip in unconverted.
 * The static assertions do this at compile time for the fields and setters that hold such times;
 * the tests do it at run time for the conversions, comparisons and window arithmetic. Each test
 * fixes the zone and, where the present matters, the clock before it builds any time, because
 * conversions depend on both. Results that would leave the calendar are expected to come back
 * empty or to fall back to the window's end.
 */
#include "data/events/EventTime.h"
#include "data/events/BaseLiveOpsEventConfig.h"
#include "data/events/EventWindow.h"
#include "data/events/SevenDaysSignInConfig.h"
#include "data/events/TokenEventConfig.h"
#include "engine/core/Error.h"
#include "events/lava/FloorIsLavaManager.h"
#include "meta/shop/roulette/RouletteEventManager.h"
#include "support/EngineTest.h"
#include "ui/home/HomeEntryButtons.h"

#include <type_traits>

namespace Korvalen::Brisklane {
namespace {

using Engine::Clock;

/// Whether a time of an event can be set from a bare `DateTime`, which names no zone that the compiler sees: such a
/// field lets a moment of UTC stand where the local clock's reading is meant.
template <class Field>
constexpr bool TakesABareMoment = std::is_assignable_v<Field&, DateTime> || std::is_constructible_v<Field, DateTime> ||
                                  std::is_assignable_v<Field&, std::optional<DateTime>>;

// The control for the assertions below: the trait must be true for a plain DateTime and its
// optional, or its being false elsewhere would prove nothing.
static_assert(TakesABareMoment<DateTime> && TakesABareMoment<std::optional<DateTime>>);
static_assert(!TakesABareMoment<EventTime> && !TakesABareMoment<std::optional<EventTime>>);
static_assert(!TakesABareMoment<decltype(EventWindow::Start)> && !TakesABareMoment<decltype(EventWindow::End)>);
static_assert(!TakesABareMoment<decltype(BaseLiveOpsEventConfig::StartTime)> &&
              !TakesABareMoment<decltype(BaseLiveOpsEventConfig::EndTime)>);
static_assert(!TakesABareMoment<decltype(TokenEventConfig::StartTime)> &&
              !TakesABareMoment<decltype(TokenEventConfig::EndTime)> &&
              !TakesABareMoment<decltype(TokenEventConfig::StartWindowTime)> &&
              !TakesABareMoment<decltype(TokenEventConfig::EndWindowTime)>);
static_assert(!TakesABareMoment<decltype(SevenDaysSignInEventState::StartTime)>);
static_assert(!TakesABareMoment<decltype(RouletteEventManager::StartTime)> &&
              !TakesABareMoment<decltype(RouletteEventManager::EndTime)>);

/// Whether a setter of an event's time, or of a countdown to one, takes a bare `DateTime`.
template <class Lava, class Button, class Event>
constexpr bool SettersTakeABareMoment =
    requires(Lava& lava, DateTime time) { lava.SetNextNewEventPopupShowTime(time); } ||
    requires(Lava& lava, DateTime time) { lava.SetNextFreeCharacterAttemptsCooldownTime(time); } ||
    requires(Button& button, DateTime time) { button.SetTimerEndTime(time); } ||
    requires(Event& event, DateTime time) { event.SetPersonalStart(time); };

// A requires expression is false for a missing method as well as for a refused argument, so a
// setter that is renamed has to be renamed in the template above too.
static_assert(!SettersTakeABareMoment<FloorIsLavaManager, HomeEntryButton, BaseLiveOpsEventConfig>);

using EventTimeTest = EngineTest;

const DateTime Noon(2031, 5, 17, 12, 0, 0, DateTimeKind::Utc);

TEST_F(EventTimeTest, EachWayInNamesItsZoneAndReadsOnTheLocalClock) {
    // The zone must be set before the cases are built, since they convert while being constructed.
    // At nine hours ahead, 12:00 UTC reads as 21:00. Only OnLocalClock keeps 12, because it takes
    // the digits of the configured time as what the local clock shows instead of shifting them.
    Clock::SetZone(TimeSpan::FromHours(9));
    Clock::Set(Noon);
    const int64_t noon = Noon.ToUnixMilliseconds();
    const struct {
        const char* Name;
        EventTime Time;
        int Hour;
    } cases[] = {
        {"a moment of UTC", EventTime::FromUtc(Noon), 21},
        {"an unspecified moment of UTC", EventTime::FromUtc(Noon.WithKind(DateTimeKind::Unspecified)), 21},
        {"a moment in milliseconds", EventTime::FromUnixMilliseconds(noon), 21},
        {"the configured time on the local clock", EventTime::OnLocalClock(noon), 12},
        {"a reading of the local clock", EventTime::FromLocal(Noon.ToLocalTime()), 21},
        {"a moment saved as UTC", EventTime::FromSaved(Noon), 21},
        {"a reading saved as local", EventTime::FromSaved(Noon.ToLocalTime()), 21},
        {"now", EventTime::Now(), 21},
    };
    for (const auto& each : cases) {
        EXPECT_NE(each.Time.Time().Kind(), DateTimeKind::Utc) << each.Name;
        EXPECT_EQ(each.Time.Time().Hour(), each.Hour) << each.Name;
    }
    // The kind of the DateTime decides: each factory throws on the opposite kind, so a mix-up is
    // not silently shifted by the zone's offset.
    EXPECT_THROW(EventTime::FromLocal(Noon), Engine::ArgumentError) << "a moment of UTC is no local reading";
    EXPECT_THROW(EventTime::FromUtc(Noon.ToLocalTime()), Engine::ArgumentError) << "nor a local reading a moment";
}

TEST_F(EventTimeTest, ItMeasuresAgainstTheLocalClockAndRefusesAMomentOfUtc) {
    Clock::SetZone(TimeSpan::FromHours(-5));
    Clock::Set(Noon);
    const EventTime end = EventTime::Now() + TimeSpan::FromHours(1);
    EXPECT_LT(Clock::Now(), end);
    EXPECT_GT(end, Clock::Now());
    EXPECT_EQ(end.After(-TimeSpan::FromHours(1)), EventTime::Now());
    // After returns an empty result when the sum would pass the last date.
    EXPECT_FALSE(EventTime::FromLocal(DateTime::MaxValue()).After(TimeSpan::FromDays(1))) << "off the calendar";
    // In this zone the clock reads 07:00 and end is 08:00. Compared by digits alone, end would
    // seem to come before the 12:00 of Noon, though it is an hour later, so the comparison throws.
    EXPECT_THROW((void)(end < Noon), Engine::ArgumentError) << "a UTC moment against the local clock says its zone";
}

TEST_F(EventTimeTest, AWindowsEndsAndItsLeadStayOnTheCalendar) {
    Clock::SetZone(TimeSpan::FromHours(3));
    const int64_t noon = Noon.ToUnixMilliseconds();
    // The length is given in days and is independent of the window: the window is open for one
    // hour, yet the duration is seven days. The start is noon UTC moved by three hours, 15:00,
    // while ReadOnLocalClock leaves it at 12:00.
    const auto moments = EventWindow::Read(noon, noon + 3'600'000, {}, 7);
    ASSERT_TRUE(moments);
    EXPECT_EQ(moments->Start.Time().Hour(), 15);
    EXPECT_EQ(moments->Duration, TimeSpan::FromDays(7));
    EXPECT_EQ(EventWindow::ReadOnLocalClock(noon, noon + 3'600'000)->Start.Time().Hour(), 12);
    // Midnight UTC on 1 January of year 1, the first moment that a DateTime can hold. A lead of
    // one day goes below it, and the three hours that the zone adds don't make up for that.
    constexpr int64_t earliest = -62'135'596'800'000;
    EXPECT_FALSE(EventWindow::Read(earliest, noon, TimeSpan::FromDays(1))) << "a lead before the first day";
    EXPECT_FALSE(EventWindow::ReadOnLocalClock(noon, noon, {}, 1e9)) << "a length past the last";
}

TEST_F(EventTimeTest, APlayersOwnWindowEndsAfterItsLengthOrWithTheWindow) {
    Clock::SetZone(TimeSpan::FromHours(-4));
    Clock::Set(Noon);
    const EventTime start = EventTime::Now();
    const EventTime windowEnd = start + TimeSpan::FromDays(3);
    // The end is the earlier of start plus length and the window's end. With a window of three
    // days, a length of one day ends after one, and a length of seven is cut to three. A length
    // too large to add counts as longer than the window, and a missing one leaves the window's
    // end.
    const struct {
        const char* Name;
        std::optional<TimeSpan> Duration;
        EventTime End;
    } cases[] = {
        {"no length", std::nullopt, windowEnd},
        {"a day", TimeSpan::FromDays(1), start + TimeSpan::FromDays(1)},
        {"longer than the window", TimeSpan::FromDays(7), windowEnd},
        {"past the calendar", TimeSpan::MaxValue(), windowEnd},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(EventWindow::PersonalEnd(start, each.Duration, windowEnd), each.End) << each.Name;
        BaseLiveOpsEventConfig event;
        event.SetWindow({.Start = start, .End = windowEnd});
        event.Duration = each.Duration;
        // Comes last because the end it works out depends on both the window and Duration. It
        // replaces the shared EndTime with the player's own, which must agree with PersonalEnd.
        event.SetPersonalStart(start);
        EXPECT_EQ(event.EndTime, each.End) << each.Name;
    }
}

} // namespace
} // namespace Korvalen::Brisklane
