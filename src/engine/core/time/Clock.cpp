#include "engine/core/time/DateTime.h"

#include "engine/core/time/Calendar.h"
#include "engine/core/time/Countdown.h"
#include "engine/core/time/SavedClock.h"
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
    /// The lead that the device's clock, turned ahead, last opened on the game's time, in ticks: where the game's time
    /// stood before the first turn, that moment with all that the turns added since, and where the first turn took
    /// it; none while `JumpTo` is 0.
    int64_t JumpFrom = 0;
    int64_t JumpTo = 0;
    int64_t JumpFirst = 0;
    /// The device's reading and the monotonic clock's when the game's clock last read, which tell a turn of the
    /// device's clock from time passing; none while `ReadAt` is 0.
    int64_t ReadDevice = 0;
    int64_t ReadAt = 0;
    std::optional<SavedClock::Return> Back;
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

int64_t Bound() {
    return Calendar::MaxSavedLead().Ticks();
}

/// A turn of the device's clock that outruns the time passed by less than this is the clocks' own drift.
constexpr int64_t Drift = 60 * TimeSpan::TicksPerSecond;

/// Adds TURNED, the game's time that a turn of the device's clock ahead has just added, to the lead that the turns
/// opened, which begins where the game's time stood before the turn.
void NoteTurn(ClockState& clock, int64_t turned) {
    if (clock.JumpTo == 0) {
        clock.JumpFrom = clock.Latest;
        clock.JumpFirst = clock.Latest + turned;
        clock.JumpTo = clock.Latest;
    }
    clock.JumpTo += turned;
}

/// Notes a reading of the device's clock that takes the game's time on further than the time passed, and forgets
/// what no longer holds: a lead that the game's time has gone on past for as long as `Bound`, and a return that its
/// own stamps may soon stand beyond. Between launches, where nothing tells how long has passed, only a jump further
/// than `Bound` is a turn; within one, the monotonic clock tells it, however small the steps that made the lead.
void NoteReading(ClockState& clock, int64_t device, std::optional<int64_t> monotonic) {
    const int64_t gained = clock.Latest == 0 ? 0 : std::max<int64_t>(device - clock.Latest, 0);
    if (!monotonic) {
        if (gained > Bound()) NoteTurn(clock, gained);
    } else if (clock.ReadAt != 0) {
        // What the game's time gained beyond the time that passed; and no more than the device's clock was turned,
        // so that a clock catching up from a turn back adds nothing.
        const int64_t passed = *monotonic - clock.ReadAt;
        const int64_t turned = std::min(gained - passed, device - clock.ReadDevice - passed);
        if (turned > Drift) NoteTurn(clock, turned);
    }
    if (monotonic && *monotonic >= clock.ReadAt)
        std::tie(clock.ReadDevice, clock.ReadAt) = std::pair(device, *monotonic);
    if (clock.JumpTo != 0 && clock.Latest - clock.JumpTo > Bound()) clock.JumpFrom = clock.JumpTo = clock.JumpFirst = 0;
    // A lead made in steps leaves the far clock's stamps nearer than the bound to the moment it was put right to; the
    // return is kept as long as after one far jump all the same.
    if (clock.Back &&
        clock.Latest > std::max(clock.Back->After.Ticks(), clock.Back->Floor.Ticks() + Bound()) - Bound() / 2)
        clock.Back.reset();
}

DateTime Utc(int64_t ticks) {
    return DateTime::FromTicks(ticks, DateTimeKind::Utc);
}

DateTime Later(int64_t ticks, int64_t span) {
    return Calendar::Add(Utc(ticks), TimeSpan::FromTicks(span))
        .value_or(DateTime::MaxValue().WithKind(DateTimeKind::Utc));
}

/// The restore, with the device's reading and the saved moment in ticks; the message of a clock put right.
std::optional<std::string> RestoreFrom(int64_t device, int64_t monotonic, int64_t saved,
                                       std::optional<SavedClock::FarJump> jump,
                                       std::optional<SavedClock::Return> back) {
    const LockedClock clock;
    if (back) clock->Back = back;
    if (jump)
        std::tie(clock->JumpFrom, clock->JumpTo, clock->JumpFirst) =
            std::tuple(jump->From.Ticks(), jump->To.Ticks(), jump->First.Ticks());
    // A lead that turns of the device's clock ahead opened further than the bound, in one jump or in steps, with the
    // device's clock back about where the first turn began: the clock was set far ahead and is put right. Any other
    // lead, however far, is a clock turned back, or a save that cannot be told from one, and is held.
    const bool isFar = clock->JumpTo - clock->JumpFrom > Bound();
    if (saved - device > Bound() && clock->JumpTo != 0 && isFar && device >= clock->JumpFrom - Bound()) {
        // What was read before the save was, on the far clock, stamped nothing that the save holds. The far clock's
        // stamps begin where its first turn took the game's time.
        const int64_t floor = std::max(device, clock->JumpFrom);
        const int64_t after = std::min(Later(clock->JumpFrom, Bound()).Ticks(), clock->JumpFirst);
        clock->Back =
            SavedClock::Return{Utc(after), Later(saved, Bound()), TimeSpan::FromTicks(saved - floor), Utc(floor)};
        std::string putRight =
            fmt::format("The device's clock stood far ahead from {} to {} and is put right: the game's "
                        "time goes back to {}, and the stamps of that time with it",
                        Utc(clock->JumpFrom).ToString("o"), Utc(saved).ToString("o"), Utc(floor).ToString("o"));
        clock->JumpFrom = clock->JumpTo = clock->JumpFirst = 0;
        clock->Latest = floor;
        std::tie(clock->ReadDevice, clock->ReadAt) = std::pair(device, monotonic);
        return putRight;
    }
    // The device's clock may have jumped far ahead while the game was closed.
    const int64_t read = std::exchange(clock->Latest, saved);
    NoteReading(clock.State, std::max(device, read), std::nullopt);
    std::tie(clock->ReadDevice, clock->ReadAt) = std::pair(device, monotonic);
    clock->Latest = std::max(read, saved);
    return std::nullopt;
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
    const int64_t monotonic = Monotonic().Ticks();
    const LockedClock clock;
    NoteReading(clock.State, device, monotonic);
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
    const LockedClock clock;
    clock->Latest = std::max(clock->Latest, ticks);
}

void Clock::ForgetLatest() {
    const LockedClock clock;
    clock->Latest = clock->JumpFrom = clock->JumpTo = clock->JumpFirst = clock->ReadDevice = clock->ReadAt = 0;
    clock->Back.reset();
}

std::optional<SavedClock::FarJump> SavedClock::LastFarJump() {
    const LockedClock clock;
    if (clock->JumpTo == 0) return std::nullopt;
    return FarJump{Utc(clock->JumpFrom), Utc(clock->JumpTo), Utc(clock->JumpFirst)};
}

std::optional<SavedClock::Return> SavedClock::LastReturn() {
    return LockedClock()->Back;
}

void SavedClock::Restore(DateTime latest, std::optional<FarJump> jump, std::optional<Return> back) {
    const int64_t device = Clock::DeviceUtcNow().Ticks();
    const int64_t monotonic = Clock::Monotonic().Ticks();
    const int64_t saved =
        std::clamp(latest.Ticks(), Calendar::EarliestClock().Ticks(), Calendar::LatestClock().Ticks());
    if (const std::optional<std::string> putRight = RestoreFrom(device, monotonic, saved, jump, back))
        Log::Warning(*putRight);
}

DateTime SavedClock::BroughtBack(DateTime stamp) {
    const std::optional<Return> back = LastReturn();
    if (!back) return stamp;
    // A reading of the local clock is measured against the return's moments as the zone shows them.
    const auto shown = [&](DateTime moment) {
        return stamp.Kind() == DateTimeKind::Utc ? moment : moment.ToLocalTime().WithKind(stamp.Kind());
    };
    // Since the clock was put right, the game has made stamps of its own, at its time and ahead of it; after a lead
    // made in steps they stand where the far clock's did. One no further ahead of the game's time than the game has
    // run since is the player's: the far clock's all stood further ahead than that when it was put right.
    const DateTime latest = Clock::Latest();
    const DateTime own =
        Calendar::Add(latest, latest - back->Floor).value_or(DateTime::MaxValue()).WithKind(DateTimeKind::Utc);
    const int64_t after = std::max(shown(back->After).Ticks(), shown(own).Ticks());
    if (stamp.Ticks() <= after || stamp.Ticks() > shown(back->Until).Ticks()) return stamp;
    return std::max(shown(back->Floor), Calendar::Subtract(stamp, back->By).value_or(DateTime::MinValue()));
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
    clock->Latest = clock->JumpFrom = clock->JumpTo = clock->JumpFirst = clock->ReadDevice = clock->ReadAt = 0;
    clock->Back.reset();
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

std::optional<TimeSpan> UtcOffsetOf(std::string_view name, DateTime utc) {
    const std::unique_ptr<icu::TimeZone> zone = FindZone(name);
    if (!zone) return std::nullopt;
    const auto milliseconds = static_cast<UDate>(utc.WithKind(DateTimeKind::Utc).ToUnixMilliseconds());
    return TimeSpan::FromMilliseconds(ZoneOffset(*zone, milliseconds, false));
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
