#include "engine/core/time/CountedDay.h"

#include "engine/core/time/Calendar.h"

#include <algorithm>

namespace Korvalen::Engine {

namespace {

/// A day counted now ends within this: the longest day that a change of the clocks makes, counted at its first
/// minute, with an hour to spare.
constexpr TimeSpan LongestDay = TimeSpan::FromTicks(26 * TimeSpan::TicksPerHour);
/// How far a zone stands from UTC, either way, with a change of the clocks: from twelve hours behind to fourteen ahead.
constexpr TimeSpan FarthestZoneWest = TimeSpan::FromTicks(-13 * TimeSpan::TicksPerHour);
constexpr TimeSpan FarthestZoneEast = TimeSpan::FromTicks(15 * TimeSpan::TicksPerHour);

constexpr std::string_view DatePattern = "yyyy-MM-dd";

/// The local midnight (or morning hour) at which the day after `date` begins, in the zone of now.
std::optional<DateTime> DayAfter(DateTime date, TimeSpan startsAt) {
    const auto next = Calendar::Add(date, TimeSpan::FromTicks(TimeSpan::TicksPerDay) + startsAt);
    if (!next) return std::nullopt;
    return next->ToUniversalTime();
}

} // namespace

CountedDay CountedDay::Today(TimeSpan startsAt) {
    const DateTime date = (Clock::Now() - startsAt).Date();
    return {date, DayAfter(date, startsAt).value_or(DateTime::MaxValue()), startsAt};
}

CountedDay CountedDay::Of(DateTime moment, TimeSpan startsAt) {
    if (moment == DateTime::MinValue()) return {};
    const auto start = Calendar::Subtract(moment.ToLocalTime(), startsAt);
    if (!start) return {};
    const DateTime date = start->Date();
    return CountedDay(date, DayAfter(date, startsAt).value_or(DateTime::MaxValue()), startsAt).Reachable();
}

CountedDay CountedDay::EndingAt(DateTime end, TimeSpan startsAt) {
    if (end == DateTime::MinValue()) return {};
    return Of(Calendar::Subtract(end, TimeSpan::FromTicks(1)).value_or(end), startsAt);
}

bool CountedDay::EndsAhead(DateTime end) {
    return end.ToUniversalTime() - Clock::UtcNow() > LongestDay;
}

CountedDay CountedDay::Reachable() const {
    if (IsAhead()) return Today(_startsAt);
    return *this;
}

DateTime CountedDay::NextDay() const {
    if (!IsCounted()) return DateTime::MinValue();
    // West, the new zone's midnight comes after the day's end, and the date must not count twice; east, the end comes
    // after the new zone's midnight, and the day counted must last as long as it would have where it began.
    return std::max(_ends, DayAfter(_date, _startsAt).value_or(DateTime::MaxValue()));
}

bool CountedDay::IsOver() const {
    return !IsCounted() || Clock::UtcNow() >= NextDay();
}

bool CountedDay::CountToday() {
    if (!IsOver()) return false;
    *this = Today(_startsAt);
    return true;
}

std::string CountedDay::ToText() const {
    if (!IsCounted()) return "";
    std::string text = _date.ToString(DatePattern);
    if (_startsAt != TimeSpan()) text += "+" + _startsAt.ToString("hh\\:mm");
    return text + "/" + _ends.ToString("o");
}

std::optional<CountedDay> CountedDay::FromText(std::string_view text) {
    const auto written = FromTextAsWritten(text);
    if (!written) return std::nullopt;
    return written->Reachable();
}

std::optional<CountedDay> CountedDay::FromTextAsWritten(std::string_view text) {
    if (text.empty()) return CountedDay();
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    std::string_view dateText = text.substr(0, slash);
    TimeSpan startsAt;
    if (const size_t plus = dateText.find('+'); plus != std::string_view::npos) {
        const auto hour = TimeSpan::TryParse(dateText.substr(plus + 1));
        if (!hour || *hour < TimeSpan() || *hour >= TimeSpan::FromTicks(TimeSpan::TicksPerDay)) return std::nullopt;
        startsAt = *hour;
        dateText = dateText.substr(0, plus);
    }
    const auto date = DateTime::TryParseExact(dateText, DatePattern);
    const auto ends = DateTime::TryParse(text.substr(slash + 1));
    if (!date || !ends || ends->Kind() != DateTimeKind::Utc) return std::nullopt;
    // The local reading of the end is the day after, at most a zone's offset from it.
    const auto after = Calendar::Add(*date, TimeSpan::FromTicks(TimeSpan::TicksPerDay) + startsAt);
    if (!after) return std::nullopt;
    const TimeSpan offset = *after - *ends;
    if (offset < FarthestZoneWest || offset > FarthestZoneEast) return std::nullopt;
    return CountedDay(*date, *ends, startsAt);
}

} // namespace Korvalen::Engine
