#include "engine/core/time/DateTime.h"

#include "engine/core/time/Calendar.h"
#include "engine/core/time/Countdown.h"
#include "engine/core/time/TimeZone.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"

#include <unicode/simpletz.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <mutex>

namespace Korvalen::Engine {
namespace {

template <class SystemClock>
TimeSpan SinceEpoch() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return TimeSpan::FromTicks(std::chrono::duration_cast<Ticks>(SystemClock::now().time_since_epoch()).count());
}

struct ClockState {
    std::mutex Mutex;
    /// What is added to the system's clocks, or the whole reading once they are stopped.
    TimeSpan Wall;
    TimeSpan Monotonic;
    bool IsStopped = false;
    /// The ticks of the latest moment that the game's clock has read.
    int64_t Latest = 0;
    std::unique_ptr<icu::TimeZone> Zone{icu::TimeZone::createDefault()};
};

/// The clock's state, locked for as long as this lives.
struct LockedClock {
    ClockState& State = Static<ClockState>();
    std::scoped_lock<std::mutex> Lock{State.Mutex};

    ClockState* operator->() const { return &State; }
};

/// The device's reading in ticks since the year 1, which may lie off the calendar.
int64_t DeviceTicks() {
    const LockedClock clock;
    const int64_t sinceEpoch = clock->IsStopped ? 0 : SinceEpoch<std::chrono::system_clock>().Ticks();
    int64_t ticks = 0;
    if (__builtin_add_overflow(clock->Wall.Ticks(), sinceEpoch, &ticks) ||
        __builtin_add_overflow(ticks, DateTime::UnixEpochTicks, &ticks))
        return clock->Wall.Ticks() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    return ticks;
}

} // namespace

DateTime Clock::DeviceUtcNow() {
    const int64_t ticks = std::clamp(DeviceTicks(), Calendar::EarliestClock().Ticks(), Calendar::LatestClock().Ticks());
    return DateTime::FromTicks(ticks, DateTimeKind::Utc);
}

DateTime Clock::DeviceNow() {
    return DeviceUtcNow().ToLocalTime();
}

DateTime Clock::UtcNow() {
    const int64_t device = DeviceUtcNow().Ticks();
    const LockedClock clock;
    clock->Latest = std::max(clock->Latest, device);
    return DateTime::FromTicks(clock->Latest, DateTimeKind::Utc);
}

DateTime Clock::Latest() {
    return DateTime::FromTicks(LockedClock()->Latest, DateTimeKind::Utc);
}

void Clock::KeepAtLeast(DateTime moment) {
    // A saved moment off the device's calendar would hold the clock where no reading can follow it.
    const int64_t ticks =
        std::clamp(moment.Ticks(), Calendar::EarliestClock().Ticks(), Calendar::LatestClock().Ticks());
    if (ticks - DeviceUtcNow().Ticks() > Calendar::MaxSavedLead().Ticks()) {
        Log::Warning(fmt::format("The saved latest moment {} lies too far past the device's clock, and is not kept",
                                 moment.ToString("o")));
        return;
    }
    const LockedClock clock;
    clock->Latest = std::max(clock->Latest, ticks);
}

void Clock::ForgetLatest() {
    LockedClock()->Latest = 0;
}

bool Calendar::IsClockHeld() {
    const int64_t ticks = DeviceTicks();
    return ticks < EarliestClock().Ticks() || ticks > LatestClock().Ticks();
}

DateTime Clock::Now() {
    return UtcNow().ToLocalTime();
}

TimeSpan Clock::Monotonic() {
    const LockedClock clock;
    return clock->Monotonic + (clock->IsStopped ? TimeSpan() : SinceEpoch<std::chrono::steady_clock>());
}

namespace {

/// The zone's offset in milliseconds at the moment MILLISECONDS or, with LOCAL, at that reading of its clock.
int32_t ZoneOffset(const icu::TimeZone& zone, UDate milliseconds, bool local) {
    int32_t standard = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone.getOffset(milliseconds, local, standard, daylight, status);
    return standard + daylight;
}

} // namespace

TimeSpan Clock::UtcOffset(DateTime time) {
    const auto milliseconds = static_cast<UDate>(time.WithKind(DateTimeKind::Utc).ToUnixMilliseconds());
    const bool local = time.Kind() != DateTimeKind::Utc;
    const LockedClock clock;
    const int32_t offset = ZoneOffset(*clock->Zone, milliseconds, local);
    if (!local) return TimeSpan::FromMilliseconds(offset);
    // Where the clock goes back and shows a reading twice, the zone answers for the second time. A reading stands for
    // the first, where a day or an hour that starts at it starts: the larger offset that the zone had shortly before.
    constexpr UDate ShortlyBefore = 3 * 3'600'000;
    const int32_t before = ZoneOffset(*clock->Zone, milliseconds - offset - ShortlyBefore, false);
    const bool isShownEarlier = before > offset && ZoneOffset(*clock->Zone, milliseconds - before, false) == before;
    return TimeSpan::FromMilliseconds(isShownEarlier ? before : offset);
}

std::string Clock::ZoneName() {
    icu::UnicodeString id;
    std::string name;
    return LockedClock()->Zone->getID(id).toUTF8String(name);
}

void Clock::Set(DateTime time) {
    const DateTime utc = time.Kind() == DateTimeKind::Local ? time.ToUniversalTime() : time;
    const TimeSpan monotonic = Monotonic();
    const LockedClock clock;
    clock->Wall = utc - DateTime::UnixEpoch();
    clock->Monotonic = monotonic;
    clock->IsStopped = true;
    clock->Latest = 0;
}

void Clock::Advance(TimeSpan span) {
    if (span < TimeSpan()) throw ArgumentError("Time cannot pass backwards.");
    const LockedClock clock;
    clock->Wall += span;
    clock->Monotonic += span;
}

void Clock::Shift(TimeSpan span) {
    LockedClock()->Wall += span;
}

void Clock::SetZone(TimeSpan fixedOffset) {
    const std::string name = (fixedOffset < TimeSpan() ? "GMT-" : "GMT+") + fixedOffset.ToString("hh:mm");
    LockedClock()->Zone = std::make_unique<icu::SimpleTimeZone>(static_cast<int32_t>(fixedOffset.TotalMilliseconds()),
                                                                icu::UnicodeString::fromUTF8(name));
}

namespace {

std::unique_ptr<icu::TimeZone> FindZone(std::string_view name) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    if (*zone == icu::TimeZone::getUnknown()) return nullptr;
    return zone;
}

} // namespace

bool IsTimeZone(std::string_view name) {
    return FindZone(name) != nullptr;
}

void Clock::SetZone(std::string_view name) {
    std::unique_ptr<icu::TimeZone> zone = FindZone(name);
    if (!zone) throw ArgumentError("There is no time zone \"{}\".", name);
    LockedClock()->Zone = std::move(zone);
}

TimeSpan Countdown::Between(DateTime from, DateTime to) {
    return to.ToUniversalTime() - from.ToUniversalTime();
}

} // namespace Korvalen::Engine
