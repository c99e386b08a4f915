/*
 * Writes time spans and dates as text by patterns, and reads them back. Both ToString methods pass
 * a pattern to Expand, which walks it run by run and asks a callback for the text of each; a
 * one-letter date format first becomes a full pattern. The readers move a Scanner over the text
 * and go on after a mismatch, which only sets a flag, so a result counts only once Succeeded has
 * been asked at the end. Bad text gives no value, and an ArgumentError from numbers that make no
 * date is caught for the same answer.
 */
#include "engine/core/time/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/text/Unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace Korvalen::Engine {
namespace {

// A tick is 100 ns, so seven digits after the point write a second's fraction in full.
constexpr int FractionDigits = 7;

constexpr std::string_view DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::string_view MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};

// Drops the sign, because the parts of a negative span carry it too; whoever needs a minus writes
// it once in front. The width is a minimum: 29 with a width of 1 stays "29".
std::string Padded(int64_t number, size_t width) {
    return fmt::format("{:0{}}", std::abs(number), width);
}

// Cuts and does not round: 2'599'999 ticks with two digits give "25".
std::string Fraction(int64_t ticks, size_t digits) {
    return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, digits);
}

/// Three letters ask for the short name, more for the full one.
std::string Named(std::string_view name, size_t letters) {
    return std::string(letters == 3 ? name.substr(0, 3) : name);
}

size_t RunLength(std::string_view pattern) {
    return std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
}

/// Hands each run of one letter to `field`, and copies what that declines, what is quoted and what follows a backslash.
template <class Field>
std::string Expand(std::string_view pattern, Field field) {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        size_t length = 1;
        if (letter == '\\' && pattern.size() > 1) {
            text += pattern[1];
            length = 2;
        } else if (letter == '\'' || letter == '"') {
            const size_t end = pattern.find(letter, 1);
            if (end == std::string_view::npos) throw FormatError("A quote is left open in a time pattern.");
            text += pattern.substr(1, end - 1);
            length = end + 1;
        } else if (letter != '%') {
            length = RunLength(pattern);
            text += field(letter, length).value_or(std::string(length, letter));
        }
        // A percent sign writes nothing and is only stepped over. It lets a single letter be a
        // pattern: "%d" gives the day, such as "5", where "d" alone names a standard form.
        pattern.remove_prefix(length);
    }
    return text;
}

/// The letters that a pattern expands, outside its quotes and escapes.
std::string PatternLetters(std::string_view pattern) {
    std::string letters;
    Expand(pattern, [&letters](char letter, size_t count) -> std::optional<std::string> {
        letters += letter;
        return std::string(count, ' ');
    });
    return letters;
}

std::string OffsetText(DateTime time) {
    // The sign is written here because a pattern leaves it out: five and a half hours behind UTC
    // gives "-05:30".
    const TimeSpan offset = time.Kind() == DateTimeKind::Utc ? TimeSpan() : Clock::UtcOffset(time);
    return (offset < TimeSpan() ? "-" : "+") + offset.ToString("hh:mm");
}

std::string ZoneMark(DateTime time) {
    if (time.Kind() == DateTimeKind::Unspecified) return "";
    return time.Kind() == DateTimeKind::Utc ? "Z" : OffsetText(time);
}

std::string_view DatePattern(std::string_view format) {
    if (format.size() > 1) return format;
    switch (format.empty() ? 'G' : format.front()) {
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'd': return "MM/dd/yyyy";
    case 'T': return "HH:mm:ss";
    case 't': return "HH:mm";
    case 's': return "yyyy-MM-ddTHH:mm:ss";
    case 'u': return "yyyy-MM-dd HH:mm:ssZ";
    case 'o':
    case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
    default: throw FormatError("\"{}\" is not a date format.", format);
    }
}

/// Walks through a text. After the first thing that does not match, Succeeded stays false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool AtEnd() const { return _rest.empty(); }
    bool Succeeded() const { return !_failed && AtEnd(); }
    bool HasFailed() const { return _failed; }

    bool Skip(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    void Expect(char expected) { _failed |= !Skip(expected); }
    void Require(bool condition) { _failed |= !condition; }

    int Number(size_t minDigits, size_t maxDigits) {
        // Digits beyond the maximum stay for the next read, which lets the zone "+0530" split into
        // 05 and 30. Callers ask for at most eight digits, so the number fits an int.
        const size_t digits = std::min(DigitCount(), maxDigits);
        Require(digits >= minDigits);
        int number = 0;
        for (char digit : _rest.substr(0, digits)) number = number * 10 + (digit - '0');
        _rest.remove_prefix(digits);
        return number;
    }

    /// What follows the hours: ":mm[:ss[.fffffff]]".
    TimeSpan ClockTime(int hours) {
        Expect(':');
        const int minutes = Number(1, 2);
        const int seconds = Skip(':') ? Number(1, 2) : 0;
        // "29:00" is refused here; a span of a day or more needs its days, as in "1.05:00".
        Require(hours < 24 && minutes < 60 && seconds < 60);
        return TimeSpan(hours, minutes, seconds) + (Skip('.') ? FractionOfSecond() : TimeSpan());
    }

    std::optional<TimeSpan> Zone() {
        if (Skip('Z')) return TimeSpan();
        const bool isBehind = Skip('-');
        // Neither a sign nor a Z means that the text names no zone, which is not a failure.
        if (!isBehind && !Skip('+')) return std::nullopt;
        const int hours = Number(2, 2);
        Skip(':');
        const TimeSpan offset(hours, Number(0, 2), 0);
        return isBehind ? -offset : offset;
    }

private:
    size_t DigitCount() const { return std::min(_rest.find_first_not_of("0123456789"), _rest.size()); }

    TimeSpan FractionOfSecond() {
        size_t digits = DigitCount();
        int64_t ticks = Number(1, FractionDigits);
        // Fills up the missing digits: ".25" reads as 25 and becomes 2'500'000 ticks. Digits past
        // the seventh are skipped below without rounding.
        for (; digits < FractionDigits; ++digits) ticks *= 10;
        _rest.remove_prefix(DigitCount());
        return TimeSpan::FromTicks(ticks);
    }

    std::string_view _rest;
    bool _failed = false;
};

DateTime ScanDate(Scanner& scanner) {
    const int first = scanner.Number(1, 4);
    const bool isMonthFirst = scanner.Skip('/');
    if (!isMonthFirst) scanner.Expect('-');
    const int second = scanner.Number(1, 2);
    scanner.Expect(isMonthFirst ? '/' : '-');
    // Text that is no date at all, an empty one among them, is turned down without building a date of its numbers.
    if (scanner.HasFailed()) return DateTime();
    // A last number that is missing reads as 0, and the constructor throws for it, as it does for
    // 30 February; TryParse catches that.
    if (isMonthFirst) return DateTime(scanner.Number(4, 4), first, second);
    return DateTime(first, second, scanner.Number(1, 2));
}

} // namespace

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty() || format == "c") {
        // Patterns write no sign, so the minus goes in front here, once. Minus one day, two hours
        // and half a second gives "-1.02:00:00.5000000".
        return fmt::format("{}{}{}", _ticks < 0 ? "-" : "", ToString(Days() != 0 ? "d\\.hh:mm:ss" : "hh:mm:ss"),
                           _ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
    }
    // The largest unit of a pattern counts the span whole, so that "hh:mm" shows 29 hours as 29, never as the 5 of a
    // day that the pattern leaves out.
    const std::string letters = PatternLetters(format);
    const auto has = [&letters](std::string_view units) { return letters.find_first_of(units) != std::string::npos; };
    const auto part = [this](int64_t perUnit, int64_t ofNext, bool whole) {
        // 90 minutes give "90" for "mm" but "01:30" for "hh:mm", where the remainder takes the
        // hours out of the minutes.
        return whole ? _ticks / perUnit : _ticks / perUnit % ofNext;
    };
    return Expand(format, [&](char letter, size_t count) -> std::optional<std::string> {
        switch (letter) {
        case 'd': return Padded(Days(), count);
        case 'h': return Padded(part(TicksPerHour, 24, !has("d")), count);
        case 'm': return Padded(part(TicksPerMinute, 60, !has("dh")), count);
        case 's': return Padded(part(TicksPerSecond, 60, !has("dhm")), count);
        case 'f': return Fraction(_ticks, count);
        default: return std::nullopt;
        }
    });
}

std::string DateTime::ToString(std::string_view format) const {
    return Expand(DatePattern(format), [this](char letter, size_t count) -> std::optional<std::string> {
        switch (letter) {
        case 'y': return Padded(count <= 2 ? Year() % 100 : Year(), count);
        case 'M': return count <= 2 ? Padded(Month(), count) : Named(MonthNames[Month() - 1], count);
        case 'd': return count <= 2 ? Padded(Day(), count) : Named(DayNames[static_cast<int>(DayOfWeek())], count);
        case 'H': return Padded(Hour(), count);
        // Midnight and noon both show as 12: hour 0 gives 11 % 12 + 1, while hour 13 gives 24 % 12
        // + 1, which is 1.
        case 'h': return Padded((Hour() + 11) % 12 + 1, count);
        case 'm': return Padded(Minute(), count);
        case 's': return Padded(Second(), count);
        case 'f': return Fraction(_ticks, count);
        case 't': return std::string(Hour() < 12 ? "AM" : "PM").substr(0, count);
        case 'z': return OffsetText(*this);
        case 'K': return ZoneMark(*this);
        default: return std::nullopt;
        }
    });
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) try {
    Scanner scanner(Trim(text));
    const int sign = scanner.Skip('-') ? -1 : 1;
    const int first = scanner.Number(1, 8);
    // The first number counts days if the text ends or a point follows, else hours: "3" is three
    // days, "03:00" three hours.
    const bool hasDays = scanner.AtEnd() || scanner.Skip('.');
    const TimeSpan days(hasDays ? sign * first : 0, 0, 0, 0);

    TimeSpan time;
    if (!hasDays)
        time = scanner.ClockTime(first);
    else if (!scanner.AtEnd())
        time = scanner.ClockTime(scanner.Number(1, 2));
    if (!scanner.Succeeded()) return std::nullopt;
    // The time was read without a sign, so the sign goes to both parts: "-1.06:00" is minus 30
    // hours.
    return sign < 0 ? days - time : days + time;
} catch (const ArgumentError&) {
    return std::nullopt;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) try {
    Scanner scanner(Trim(text));
    DateTime time = ScanDate(scanner);
    if (scanner.Skip('T') || scanner.Skip(' ')) time += scanner.ClockTime(scanner.Number(1, 2));
    // The offset is how far the text's zone is ahead, so it is taken away: 08:30+02:00 becomes
    // 06:30 UTC.
    if (const auto offset = scanner.Zone()) time = (time - *offset).WithKind(DateTimeKind::Utc);
    if (!scanner.Succeeded()) return std::nullopt;
    return time;
} catch (const ArgumentError&) {
    return std::nullopt;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) try {
    constexpr std::string_view Letters = "yMdHms";
    // In the order of Letters and of the constructor's arguments. A field that the pattern lacks
    // keeps its value from here, so "HH:mm" gives a time on the first day of the year 1.
    int fields[] = {1, 1, 1, 0, 0, 0};
    Scanner scanner(text);
    while (!pattern.empty()) {
        const size_t field = Letters.find(pattern.front());
        // A run of one letter reads one or two digits, and a run of two to four exactly as many as
        // its letters, so "yyyyMMdd" needs no separators. Anything else must match, one character
        // at a time.
        const size_t length = field == std::string_view::npos ? 1 : RunLength(pattern);
        if (field == std::string_view::npos)
            scanner.Expect(pattern.front());
        else
            fields[field] = scanner.Number(length, std::clamp<size_t>(length, 2, 4));
        pattern.remove_prefix(length);
    }
    if (!scanner.Succeeded()) return std::nullopt;
    return DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
} catch (const ArgumentError&) {
    return std::nullopt;
}

} // namespace Korvalen::Engine
