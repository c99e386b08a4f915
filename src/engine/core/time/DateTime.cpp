/*
 * Converts between a count of ticks and the calendar, Unix time, the device's zone and a packed
 * 64-bit form. The calendar work is done by std::chrono on whole days. Arithmetic ends in
 * FromTicks, which throws outside the years 1 to 9999, while zone conversions end in Clamped,
 * which stops at either end. The offset comes from Clock, which takes a time for local unless its
 * kind is UTC, so ToLocalTime marks its time as UTC before asking.
 */
#include "engine/core/time/DateTime.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Korvalen::Engine {
namespace {

namespace chrono = std::chrono;

// Days from the start of the year 1 to 1970-01-01, which is 719'162: ticks count from the former,
// chrono from the latter.
constexpr int64_t EpochDay = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr int KindShift = 62;
constexpr uint64_t TickMask = (uint64_t{1} << KindShift) - 1;

// The build names each source from the project's root, as "./src/...".
std::string_view SourcePath(const std::source_location& place) {
    std::string_view path = place.file_name();
    if (path.starts_with("./")) path.remove_prefix(2);
    return path;
}

[[noreturn]] void ThrowOutOfRange() {
    throw ArgumentError("The date is outside the years 1 to 9999.");
}

chrono::year_month_day CalendarDay(int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / TimeSpan::TicksPerDay - EpochDay));
}

DateTime Clamped(int64_t ticks, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind) {
    // These checks come first because chrono does not refuse a bad day: it would carry 30 February
    // into March. DaysInMonth throws for a bad year or month.
    if (day < 1 || day > DaysInMonth(year, month)) throw ArgumentError("{}-{} has no day {}.", year, month, day);
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw ArgumentError("{}:{}:{} is not a time of day.", hour, minute, second);

    const chrono::sys_days date = chrono::year(year) / month / day;
    _ticks =
        (date.time_since_epoch().count() + EpochDay) * TimeSpan::TicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

DateTime DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
    return {ticks, kind};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    int64_t ticks = 0;
    // The product can overflow before any range check sees it; AddTicks then refuses what lies
    // outside the years.
    if (__builtin_mul_overflow(milliseconds, TimeSpan::TicksPerMillisecond, &ticks)) ThrowOutOfRange();
    return UnixEpoch().AddTicks(ticks);
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999) ThrowOutOfRange();
    if (month < 1 || month > 12) throw ArgumentError("There is no month {}.", month);
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DayOfWeek DateTime::DayOfWeek() const {
    // The first day of the year 1 was a Monday.
    return static_cast<Engine::DayOfWeek>((_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
    // Months are counted from zero, in 64 bits: 31 January 2031 plus one gives 24'373, which is
    // month 2 of 2031, and the day falls to 28.
    const int64_t total = int64_t{Year()} * 12 + Month() - 1 + months;
    const int year = static_cast<int>(total / 12);
    const int month = static_cast<int>(total % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month)), 0, 0, 0, _kind) + TimeOfDay();
}

DateTime DateTime::AddYears(int years) const {
    // The clamp keeps the product within an int, and 10'000 years still lead out of the range from
    // any date, so AddMonths throws.
    return AddMonths(std::clamp(years, -10'000, 10'000) * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return Clamped(_ticks + Clock::UtcOffset(WithKind(DateTimeKind::Utc)).Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return Clamped(_ticks - Clock::UtcOffset(*this).Ticks(), DateTimeKind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const {
    const int64_t ticks = _kind == DateTimeKind::Local ? ToUniversalTime()._ticks : _ticks;
    // Each side is divided before the subtraction so that times before 1970 round down: half a
    // millisecond before it gives -1, not 0.
    return ticks / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

int64_t DateTime::ToBinary() const {
    // Not clamped: a local time at the very start of the range wraps within the 62 bits, and FromBinary unwraps it.
    const int64_t ticks = _kind == DateTimeKind::Local ? _ticks - Clock::UtcOffset(*this).Ticks() : _ticks;
    return static_cast<int64_t>((static_cast<uint64_t>(ticks) & TickMask) | static_cast<uint64_t>(_kind) << KindShift);
}

DateTime DateTime::FromBinary(int64_t packed) {
    const uint64_t kind = static_cast<uint64_t>(packed) >> KindShift;
    auto ticks = static_cast<int64_t>(static_cast<uint64_t>(packed) & TickMask);
    if (kind < static_cast<uint64_t>(DateTimeKind::Local)) return FromTicks(ticks, static_cast<DateTimeKind>(kind));

    constexpr auto Wrap = static_cast<int64_t>(TickMask) + 1;
    // Ticks in the last day below 2 to the power of 62 are negative ones that ToBinary wrapped:
    // the first midnight of the year 1, two hours ahead of UTC, was packed from -72'000'000'000.
    // MaxTicks lies far below, so no real date is mistaken for one.
    if (ticks > Wrap - TimeSpan::TicksPerDay) ticks -= Wrap;
    // West of UTC, the last local hours of 9999 fall past MaxTicks in UTC, hence the day of grace.
    if (ticks > MaxTicks + TimeSpan::TicksPerDay) ThrowOutOfRange();
    return Clamped(ticks + Clock::UtcOffset(Clamped(ticks, DateTimeKind::Utc)).Ticks(), DateTimeKind::Local);
}

void DateTime::OtherZone(const MeasuredTime& other) const {
    const auto zone = [](const DateTime& time) { return time._kind == DateTimeKind::Local ? "local" : "UTC"; };
    const ArgumentError error("The {} time {} is measured against the {} time {} at {}:{}: say which zone both are in.",
                              zone(*this), ToString("o"), zone(other.Time), other.Time.ToString("o"),
                              SourcePath(other.Place), other.Place.line());
    if constexpr (BRISKLANE_DEVELOPMENT) throw error;
    // Only the first caller gets false from test_and_set, whatever the thread. The method then
    // returns, and SameZone lets the ticks be compared as they stand.
    static std::atomic_flag logged;
    if (!logged.test_and_set()) Log::Error(error.what());
}

DateTime DateTime::operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(_ticks) - span).Ticks(), _kind);
}

} // namespace Korvalen::Engine
