#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace Korvalen::Engine {

/// A signed length of time in ticks of 100 ns. Arithmetic that would overflow throws ArgumentError.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MinValue() { return FromTicks(std::numeric_limits<int64_t>::min()); }
    static constexpr TimeSpan MaxValue() { return FromTicks(std::numeric_limits<int64_t>::max()); }
    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span._ticks = ticks;
        return span;
    }

    /// These round to the nearest millisecond.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000); }
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000); }

    /// Reads "[-]d" or "[-][d.]hh:mm[:ss[.fffffff]]".
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts a clock would show; each has the span's sign.
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    TimeSpan Abs() const { return _ticks < 0 ? -*this : *this; }

    /// "[-][d.]hh:mm:ss[.fffffff]", or a pattern of d, h, m, s and f such as "hh\\:mm".
    std::string ToString(std::string_view format = {}) const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan operator*(double factor) const;
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime;

/// The time on the right of a comparison or a subtraction of times, with the place in the sources that measures the
/// two against each other: a mix of zones is refused in the words of that place, not of the operator's.
struct MeasuredTime {
    constexpr MeasuredTime(const DateTime& time, std::source_location place = std::source_location::current())
        : Time(time), Place(place) {}

    const DateTime& Time;
    std::source_location Place;
};

/// A date and time in the years 1 to 9999, as ticks of 100 ns since the year 1; the default is the earliest. Leaving
/// the range throws ArgumentError. The present comes from Clock.
///
/// A local and a UTC time are moments of two zones: code says which zone it means (`ToUniversalTime`, `ToLocalTime`)
/// before comparing or subtracting one with the other, which throws ArgumentError in the development flavour, naming
/// the file and line of the comparison. A player's game is not ended for it: a release logs the first such mix and
/// measures the two as they stand. An unspecified time goes with either.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return {MaxTicks, DateTimeKind::Unspecified}; }
    static constexpr DateTime UnixEpoch() { return {UnixEpochTicks, DateTimeKind::Utc}; }
    static DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromBinary(int64_t packed);
    static int DaysInMonth(int year, int month);

    /// Reads ISO 8601 ("2031-05-17", "2031-05-17T08:30:00.25Z", "2031-05-17 08:30+02:00") or "05/17/2031 08:30:00".
    /// A text with a zone gives a UTC time, any other an unspecified one.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads a text laid out exactly as a pattern of yyyy, MM, dd, HH, mm and ss.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    /// Midnight of the same day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddTicks(int64_t ticks) const { return *this + TimeSpan::FromTicks(ticks); }
    DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    /// The same ticks under another kind.
    constexpr DateTime WithKind(DateTimeKind kind) const { return {_ticks, kind}; }
    /// Takes an unspecified time for UTC. Stops at the ends of the range, so sentinels survive.
    DateTime ToLocalTime() const;
    /// Takes an unspecified time for local. Stops at the ends of the range, so sentinels survive.
    DateTime ToUniversalTime() const;
    /// Takes an unspecified time for UTC.
    int64_t ToUnixMilliseconds() const;
    /// The stored form: ticks in the low 62 bits (those of UTC for a local time) and the kind in the top two.
    int64_t ToBinary() const;

    /// "MM/dd/yyyy HH:mm:ss", one of the standard forms d, t, T, g, G, s, u and o, or a pattern such as "dd-MM-yyyy".
    std::string ToString(std::string_view format = {}) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(MeasuredTime other) const {
        return TimeSpan::FromTicks(SameZone(other)._ticks - other.Time._ticks);
    }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    // Both sides are taken alike, so that a comparison and its reversed form are one and the same call.
    friend constexpr bool operator==(MeasuredTime a, MeasuredTime b) {
        return a.Time.SameZone(b)._ticks == b.Time._ticks;
    }
    friend constexpr auto operator<=>(MeasuredTime a, MeasuredTime b) {
        return a.Time.SameZone(b)._ticks <=> b.Time._ticks;
    }

private:
    constexpr DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {}

    /// This time, once it is sure that `other` is of a zone that it may be measured against.
    constexpr const DateTime& SameZone(const MeasuredTime& other) const {
        const DateTimeKind kind = other.Time._kind;
        if ((_kind == DateTimeKind::Local && kind == DateTimeKind::Utc) ||
            (_kind == DateTimeKind::Utc && kind == DateTimeKind::Local))
            OtherZone(other);
        return *this;
    }
    void OtherZone(const MeasuredTime& other) const;

    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

/// The game's wall clock, on the device's time zone, and the one reader of the device's clock. Usable from any thread.
///
/// `UtcNow` and all that derives from it never read earlier than the latest moment that they have read, which each
/// commit of the key-value stores saves and the next launch hands back: a device clock turned back makes the game's
/// time stand still until the device catches up, and one set forward counts as time passed. Every stamp, cooldown,
/// cap, day and event window is measured on it. The device's own reading is for the device's side of a test alone.
struct Clock {
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    static int64_t UnixMilliseconds() { return UtcNow().ToUnixMilliseconds(); }

    /// What the device's clock reads now, which its user may turn back: for a test that plays the device.
    static DateTime DeviceUtcNow();
    static DateTime DeviceNow();
    static int64_t DeviceUnixMilliseconds() { return DeviceUtcNow().ToUnixMilliseconds(); }

    /// The latest moment that `UtcNow` has read, the earliest that it will read next; `MinValue` before any reading.
    static DateTime Latest();
    /// Makes `UtcNow` read no earlier than `moment` from now on, as a launch does with the moment that it saved.
    static void KeepAtLeast(DateTime moment);
    /// Forgets the latest moment, as the end of the process does.
    static void ForgetLatest();

    /// Time that only moves forward, for stopwatches and time-outs. Advance moves it; Set and Shift do not.
    static TimeSpan Monotonic();

    /// How far the zone is ahead of UTC at that time, which counts as local unless its kind is UTC.
    static TimeSpan UtcOffset(DateTime time);
    static TimeSpan UtcOffset() { return UtcOffset(UtcNow()); }
    static std::string ZoneName();

    /// Stops the device's clock at that time, and starts the game's there afresh, as a test begins: from then on both
    /// move only when told to.
    static void Set(DateTime time);
    /// Lets time pass.
    static void Advance(TimeSpan span);
    /// Moves the device's wall clock alone, in either direction, as a user who changes the date does.
    static void Shift(TimeSpan span);
    static void SetZone(TimeSpan fixedOffset);
    /// A zone with its daylight saving, such as "Europe/Oslo". Throws ArgumentError for an unknown one.
    static void SetZone(std::string_view name);
};

} // namespace Korvalen::Engine

namespace Korvalen {
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
} // namespace Korvalen
