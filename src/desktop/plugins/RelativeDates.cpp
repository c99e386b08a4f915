#include "desktop/plugins/RelativeDates.h"

#include <fmt/format.h>

#include <optional>
#include <regex>

namespace Korvalen::Desktop {
namespace {

struct Period {
    std::string_view Name;
    int64_t Days;
};

// A rotation is eight cycles: the themed events of days 7-13 take turns by cycle number.
constexpr Period Periods[] = {{"rotation", 8 * 28}, {"cycle", 28}, {"week", 7}, {"day", 1}};

DateTime PeriodsEpoch() {
    return DateTime(2027, 1, 4);
}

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

/// "cycle+14d+12h" and the like, as a calendar time; none for any other text.
std::optional<DateTime> RelativeDate(const std::string& text, DateTime now) {
    static const std::regex whole(R"(^(rotation|cycle|week|day)((?:[+-]\d+[dhm])*)$)");
    static const std::regex offset(R"(([+-])(\d+)([dhm]))");
    std::smatch match;
    if (!std::regex_match(text, match, whole)) return std::nullopt;

    const Period& period = *PeriodNamed(match[1].str());
    DateTime start =
        PeriodsEpoch() + TimeSpan::FromTicks(PeriodNumber(period, now) * period.Days * TimeSpan::TicksPerDay);
    const std::string offsets = match[2].str();
    for (std::sregex_iterator part(offsets.begin(), offsets.end(), offset), end; part != end; ++part) {
        const int64_t amount = std::stoll((*part)[2].str()) * ((*part)[1].str() == "-" ? -1 : 1);
        const char unit = (*part)[3].str()[0];
        const int64_t unitTicks = unit == 'd'   ? TimeSpan::TicksPerDay
                                  : unit == 'h' ? TimeSpan::TicksPerHour
                                                : TimeSpan::TicksPerMinute;
        start += TimeSpan::FromTicks(amount * unitTicks);
    }
    return start;
}

std::string ExpandInside(const std::string& text, DateTime now) {
    static const std::regex placeholder(R"(\{((rotation|cycle|week|day)(?:([+-]\d+)|(?:[+-]\d+[dhm])*))\})");
    std::string expanded;
    auto rest = text.cbegin();
    for (std::sregex_iterator found(text.begin(), text.end(), placeholder), end; found != end; ++found) {
        expanded.append(rest, (*found)[0].first);
        rest = (*found)[0].second;
        const std::string inner = (*found)[1].str();
        const Period& period = *PeriodNamed((*found)[2].str());
        // A count without a unit counts periods: "{week+1}" is the number that the next week's "{week}" will be.
        const int64_t periods = (*found)[3].matched ? std::stoll((*found)[3].str()) : 0;
        if (inner == period.Name || (*found)[3].matched)
            expanded += std::to_string(PeriodNumber(period, now) + periods);
        else
            expanded += RelativeDate(inner, now)->ToString("yyyy-MM-ddTHH:mm:ss");
    }
    expanded.append(rest, text.cend());
    return expanded;
}

} // namespace

int64_t DayOfPeriods(DateTime now) {
    return PeriodNumber(*PeriodNamed("day"), now);
}

std::string ExpandRelativeDates(std::string_view json, DateTime now) {
    // Strings are the only place a relative date can stand, and JSON strings end at the first unescaped quote.
    static const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    const std::string text(json);
    std::string expanded;
    auto rest = text.cbegin();
    for (std::sregex_iterator found(text.begin(), text.end(), literal), end; found != end; ++found) {
        expanded.append(rest, (*found)[0].first);
        rest = (*found)[0].second;
        const std::string inner = (*found)[1].str();
        if (const auto date = RelativeDate(inner, now))
            expanded += std::to_string(date->ToUnixMilliseconds());
        else
            expanded += '"' + ExpandInside(inner, now) + '"';
    }
    expanded.append(rest, text.cend());
    return expanded;
}

} // namespace Korvalen::Desktop
