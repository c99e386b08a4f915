#include "desktop/plugins/RelativeDates.h"

#include "engine/core/Error.h"

#include <optional>
#include <utility>

namespace Korvalen::Desktop {
namespace {

struct Period {
    std::string_view Name;
    int64_t Days;
};

// A rotation is eight cycles: the themed events of days 7-13 take turns by cycle number.
constexpr Period Periods[] = {{"rotation", 8 * 28}, {"cycle", 28}, {"week", 7}, {"day", 1}};

// What may follow a period's name inside "{...}".
constexpr std::string_view OffsetCharacters = "+-0123456789dhm";

DateTime PeriodsEpoch() {
    return DateTime(2027, 1, 4);
}

/// What follows a relative date that is read as the device's clock shows it, not as a moment.
constexpr std::string_view OnTheClock = "@clock";

int64_t FloorDivide(int64_t value, int64_t divisor) {
    const int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int64_t PeriodNumber(const Period& period, DateTime now) {
    return FloorDivide((now - PeriodsEpoch()).Ticks(), period.Days * TimeSpan::TicksPerDay);
}

const Period* PeriodNamed(std::string_view name) {
    for (const Period& period : Periods) {
        if (period.Name == name) return &period;
    }
    return nullptr;
}

[[noreturn]] void ThrowOutOfReach(std::string_view text) {
    throw Engine::FormatError("The relative date \"{}\" lies beyond any calendar.", text);
}

/// Takes a period's name off the front of TEXT.
const Period* TakePeriod(std::string_view& text) {
    for (const Period& period : Periods) {
        if (text.starts_with(period.Name)) {
            text.remove_prefix(period.Name.size());
            return &period;
        }
    }
    return nullptr;
}

/// A signed count such as "+14" or "-30", its digits as written.
struct Count {
    bool Negative = false;
    std::string_view Digits;
};

/// Takes a signed count off the front of TEXT; none, and TEXT untouched, when it does not start with one.
std::optional<Count> TakeCount(std::string_view& text) {
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    size_t end = 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == 1) return std::nullopt;
    const Count count{text[0] == '-', text.substr(1, end - 1)};
    text.remove_prefix(end);
    return count;
}

/// COUNT times SCALE. A document may write any number of digits, so WHOLE, the text they stand in, is refused when
/// the product leaves the 64 bits.
int64_t Scaled(Count count, int64_t scale, std::string_view whole) {
    int64_t value = 0;
    for (const char digit : count.Digits) {
        if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, digit - '0', &value))
            ThrowOutOfReach(whole);
    }
    if (__builtin_mul_overflow(value, scale, &value)) ThrowOutOfReach(whole);
    return count.Negative ? -value : value;
}

/// Takes an offset such as "+14d" off the front of TEXT: its count and unit in ticks.
std::optional<std::pair<Count, int64_t>> TakeOffset(std::string_view& text) {
    std::string_view rest = text;
    const auto count = TakeCount(rest);
    if (!count || rest.empty()) return std::nullopt;
    const int64_t unit = rest[0] == 'd'   ? TimeSpan::TicksPerDay
                         : rest[0] == 'h' ? TimeSpan::TicksPerHour
                         : rest[0] == 'm' ? TimeSpan::TicksPerMinute
                                          : 0;
    if (unit == 0) return std::nullopt;
    text = rest.substr(1);
    return std::pair{*count, unit};
}

/// The sum of the offsets that make up the whole of TEXT ("+14d-12h", or nothing); none for any other text.
std::optional<TimeSpan> Offsets(std::string_view text, std::string_view whole) {
    // The form is checked first: a count too large only matters in a text that is a relative date.
    std::string_view rest = text;
    while (TakeOffset(rest)) {
    }
    if (!rest.empty()) return std::nullopt;
    TimeSpan sum;
    while (const auto offset = TakeOffset(text))
        sum += TimeSpan::FromTicks(Scaled(offset->first, offset->second, whole));
    return sum;
}

DateTime StartOf(const Period& period, DateTime now) {
    return PeriodsEpoch() + TimeSpan::FromTicks(PeriodNumber(period, now) * period.Days * TimeSpan::TicksPerDay);
}

/// "cycle+14d+12h" and the like, as a time of the calendar that NOW is read on; none for any other text.
std::optional<DateTime> RelativeDate(std::string_view text, DateTime now) {
    std::string_view rest = text;
    const Period* period = TakePeriod(rest);
    if (!period) return std::nullopt;
    const auto offsets = Offsets(rest, text);
    if (!offsets) return std::nullopt;
    return StartOf(*period, now) + *offsets;
}

/// What the placeholder at the front of TEXT, just after its "{", stands for, and how much of TEXT it takes up to and
/// with its "}"; none when TEXT does not start with one.
std::optional<std::pair<std::string, size_t>> Placeholder(std::string_view text, DateTime now) {
    std::string_view rest = text;
    const Period* period = TakePeriod(rest);
    if (!period) return std::nullopt;
    const size_t end = rest.find_first_not_of(OffsetCharacters);
    if (end == std::string_view::npos || rest[end] != '}') return std::nullopt;
    rest = rest.substr(0, end);
    const std::string_view inner = text.substr(0, period->Name.size() + end);
    const size_t length = inner.size() + 1;

    // A count without a unit counts periods: "{week+1}" is the number that the next week's "{week}" will be.
    std::string_view afterCount = rest;
    if (const auto periods = TakeCount(afterCount); periods && afterCount.empty()) {
        int64_t number = 0;
        if (__builtin_add_overflow(PeriodNumber(*period, now), Scaled(*periods, 1, inner), &number))
            ThrowOutOfReach(inner);
        return std::pair{std::to_string(number), length};
    }
    const auto offsets = Offsets(rest, inner);
    if (!offsets) return std::nullopt;
    if (rest.empty()) return std::pair{std::to_string(PeriodNumber(*period, now)), length};
    return std::pair{(StartOf(*period, now) + *offsets).ToString("yyyy-MM-ddTHH:mm:ss"), length};
}

void ExpandInside(std::string_view text, DateTime now, std::string& expanded) {
    size_t rest = 0;
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const auto placeholder = Placeholder(text.substr(open + 1), now);
        if (!placeholder) continue;
        expanded.append(text.substr(rest, open - rest));
        expanded += placeholder->first;
        rest = open + 1 + placeholder->second;
        open = rest - 1;
    }
    expanded.append(text.substr(rest));
}

/// Where the string whose text starts at FROM ends: its closing quote, or none when the text ends first.
size_t ClosingQuote(std::string_view json, size_t from) {
    for (size_t at = from; at < json.size(); ++at) {
        if (json[at] == '\\') {
            ++at;
        } else if (json[at] == '"') {
            return at;
        }
    }
    return std::string_view::npos;
}

/// The Unix milliseconds that the relative date TEXT stands for at the moment NOW; none for any other text. A date read
/// as a moment counts its periods on the UTC calendar, so that one period's window ends where the next one's starts in
/// every zone, and its moments are the same wherever the device is; one read as the device's clock shows it ("@clock")
/// counts them on the local calendar and is written as that calendar's time.
std::optional<int64_t> RelativeMilliseconds(std::string_view text, DateTime now) {
    if (text.ends_with(OnTheClock)) {
        const auto reading = RelativeDate(text.substr(0, text.size() - OnTheClock.size()), now.ToLocalTime());
        // The local calendar's time is written as if it were UTC's: that is how these events read it.
        return reading ? std::optional(reading->ToUnixMilliseconds()) : std::nullopt;
    }
    const auto moment = RelativeDate(text, now);
    return moment ? std::optional(moment->ToUnixMilliseconds()) : std::nullopt;
}

void ExpandString(std::string_view inner, DateTime now, std::string& expanded) {
    try {
        if (const auto milliseconds = RelativeMilliseconds(inner, now)) {
            expanded += std::to_string(*milliseconds);
            return;
        }
        expanded += '"';
        ExpandInside(inner, now, expanded);
        expanded += '"';
    } catch (const Engine::ArgumentError&) {
        // A date before year 1 or after 9999.
        ThrowOutOfReach(inner);
    }
}

} // namespace

int64_t DayOfPeriods(DateTime now) {
    return PeriodNumber(*PeriodNamed("day"), now);
}

int64_t LocalDayOfPeriods::At(DateTime utcNow) {
    const int64_t ticks = utcNow.Ticks();
    if (_fromTicks <= ticks && ticks < _untilTicks) return _day;
    const DateTime local = utcNow.ToLocalTime();
    _day = DayOfPeriods(local);
    const int64_t offset = local.Ticks() - ticks;
    const int64_t from = local.Date().Ticks() - offset;
    const int64_t until = from + TimeSpan::TicksPerDay;
    // On the day that the offset changes, every moment asks the zone.
    const auto holds = [offset](int64_t at) {
        return DateTime::FromTicks(at, Engine::DateTimeKind::Utc).ToLocalTime().Ticks() - at == offset;
    };
    const bool isSteady = holds(from) && holds(until - TimeSpan::TicksPerMillisecond);
    _fromTicks = isSteady ? from : 0;
    _untilTicks = isSteady ? until : 0;
    return _day;
}

std::string ExpandRelativeDates(std::string_view json, DateTime moment) {
    const DateTime now = moment.Kind() == DateTimeKind::Local ? moment.ToUniversalTime() : moment;
    // Strings are the only place a relative date can stand, and JSON strings end at the first unescaped quote. The
    // document is walked once, by hand: a document may hold strings of any length, which a backtracking pattern
    // would follow a stack frame a character.
    std::string expanded;
    expanded.reserve(json.size());
    size_t rest = 0;
    for (size_t open = json.find('"'); open != std::string_view::npos; open = json.find('"', rest)) {
        const size_t close = ClosingQuote(json, open + 1);
        if (close == std::string_view::npos) break;
        // A key is a string too, but names a field: one that reads as a date would leave no document behind.
        const size_t after = json.find_first_not_of(" \t\r\n", close + 1);
        const bool isKey = after != std::string_view::npos && json[after] == ':';
        expanded.append(json.substr(rest, open - rest));
        if (isKey) {
            expanded.append(json.substr(open, close + 1 - open));
        } else {
            ExpandString(json.substr(open + 1, close - open - 1), now, expanded);
        }
        rest = close + 1;
    }
    expanded.append(json.substr(rest));
    return expanded;
}

} // namespace Korvalen::Desktop
