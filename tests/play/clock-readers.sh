# Nothing but the one clock reads the device's clock: a timer that did would stamp its moments on a clock that its
# player may turn back, and no ration counts its day from the local date of now, which a move of the zone west counts
# twice. The check finds each way around it in the sources, passing over comments, texts and the clock
# itself, and in the built objects finds what no reading of the text can: an alias, a macro, a function pointer,
# a clock handed to a std::function that the optimiser calls direct, and the kernel's keeper of time.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_clock.py" "$root"
python3 "$root/tools/scripts/check_clock.py" --objects "$BRISKLANE_BIN/.." "$root"

rm -rf sample sample-build
mkdir -p sample/src/engine/core/time sample/src/modes sample/src/meta sample/tools/playtest sample/tools/local_backend \
    sample/src/foundation/threading sample/src/engine/anim
cat >sample/src/engine/core/time/Clock.cpp <<'CPP'
#include <chrono>
long long Ticks() { return std::chrono::system_clock::now().time_since_epoch().count(); }
CPP
cat >sample/src/modes/Tickets.cpp <<'CPP'
// The system_clock is not read in a comment, nor in "time(nullptr)".
const auto a = std::chrono::system_clock::now();
const auto b = std::chrono::high_resolution_clock::now();
const std::time_t c = time(nullptr);
gettimeofday(&d, nullptr);
clock_gettime(CLOCK_REALTIME, &e);
clock_gettime(CLOCK_MONOTONIC, &f);
const UDate g = icu::Calendar::getNow();
const DateTime h = Engine::Clock::DeviceUtcNow();
const DateTime i = Engine::Clock::UtcNow();
const int j = run.time();
const std::time_t k = ::time(&stamp);
clock_gettime(0, &l);
using Wall = std::chrono::system_clock;
#define DEVICE Engine::Clock::Device##UtcNow
const auto m = &Clock::DeviceNow;
std::unique_ptr<icu::Calendar> n(icu::Calendar::createInstance(status));
const auto o = std::filesystem::file_time_type::clock::now();
database.Run("UPDATE gifts SET taken = datetime('now')");
Engine::Clock::ForgetLatest();
float time() const;
const auto p = fs::last_write_time(file);
Engine::SavedClock::Restore(saved, std::nullopt, std::nullopt);
CPP
cat >sample/tools/playtest/Device.cpp <<'CPP'
const DateTime kept = Clock::DeviceUtcNow();
Clock::Shift(TimeSpan::FromHours(-5));
const DateTime day = Clock::Today();
CPP
# A ration that counts its own day from the local date rather than with CountedDay.
cat >sample/src/meta/DailyGift.cpp <<'CPP'
const bool isNewDay = Engine::Clock::Today() > lastGift.Date();
const DateTime midnight = Clock::Now().Date().AddDays(1);
// Clock::Today() in a comment is no reading.
const bool counted = giftDay.CountToday();
CPP
cat >sample/tools/local_backend/Server.cpp <<'CPP'
const auto now = std::chrono::system_clock::now();
CPP
# A delay is a span: where only spans are measured, the game's wall clock is not read either.
cat >sample/src/foundation/threading/Looper.cpp <<'CPP'
const DateTime due = Engine::Clock::UtcNow().AddSeconds(delay);
const int64_t since = TimeUtils::CurrentTimeMillis() - posted;
const TimeSpan kept = Engine::Clock::Monotonic() + delay;
CPP
if python3 "$root/tools/scripts/check_clock.py" sample 2>found.txt; then
    echo "The check misses a timer that reads the device's clock." >&2
    exit 1
fi
for line in 2:system_clock 3:high_resolution_clock "4:time(" 5:gettimeofday 6:CLOCK_REALTIME 8:getNow \
    9:DeviceUtcNow 12:::time "13:clock_gettime" 14:system_clock 15:DeviceUtcNow 16:DeviceNow \
    "17:Calendar::createInstance" "18:file_time_type::clock" "19:'now'" 20:ForgetLatest 22:last_write_time 23:SavedClock::Restore; do
    grep -qF "src/modes/Tickets.cpp:${line%%:*}: ${line#*:}" found.txt || { echo "Not found: $line" >&2 && exit 1; }
done
for line in 1:Clock::UtcNow 2:TimeUtils::CurrentTimeMillis; do
    grep -qF "src/foundation/threading/Looper.cpp:${line%%:*}: ${line#*:} reads the wall clock where only spans" \
        found.txt || { echo "Not found: a span on $line" >&2 && exit 1; }
done
for line in 1:Clock::Today "2:Now().Date(" ; do
    grep -qF "src/meta/DailyGift.cpp:${line%%:*}: ${line#*:} reads the local date of now" found.txt ||
        { echo "Not found: a ration's own day on $line" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 23 ]] || { cat found.txt >&2 && echo "The check finds more than the sample's readers." >&2 &&
    exit 1; }

# What only the compiled code shows: a clock's name made by a macro's arguments, a pointer to the device's reading
# through an alias, the C library's clock through a pointer, and the wall clock read by an animation through an alias.
cat >sample/src/meta/Hidden.cpp <<'CPP'
#include "engine/core/time/DateTime.h"
#include <chrono>
#include <ctime>
#define JOIN(a, b) a##b
using Wall = std::chrono::JOIN(system, _clock);
long long Wallclock() { return Wall::now().time_since_epoch().count(); }
namespace Korvalen {
using Held = Engine::Clock;
Engine::DateTime Read() {
    auto reading = &Held::JOIN(Device, UtcNow);
    return reading();
}
std::time_t Seconds() {
    std::time_t (*reading)(std::time_t*) = &std::time;
    return reading(nullptr);
}
} // namespace Korvalen
CPP
cat >sample/src/engine/anim/Fade.cpp <<'CPP'
#include "engine/core/time/DateTime.h"
#define JOIN(a, b) a##b
namespace Korvalen {
using Held = Engine::Clock;
Engine::DateTime Started() {
    auto reading = &Held::JOIN(Utc, Now);
    return reading();
}
} // namespace Korvalen
CPP
status=0
python3 "$root/tools/scripts/check_clock.py" sample >hidden.txt 2>&1 || status=$?
# The check fails with 1 on what it finds; anything else is the check itself gone wrong.
((status == 0 || status == 1)) || { cat hidden.txt >&2 && exit 1; }
# The text sees the C library's clock, which its pointer names, and none of the readers that a macro or an alias hides.
hidden=$(grep -F src/meta/Hidden.cpp: hidden.txt) || hidden=
[[ $hidden == "src/meta/Hidden.cpp:14: std::time reads"* && $hidden != *$'\n'* ]] ||
    { echo "In Hidden.cpp the text check finds \"${hidden:-nothing}\"." >&2 && exit 1; }
# A ration that reads the local date of now through an alias, a macro and a function pointer, which the text does not
# see; the driver, which plays the device, may.
cat >sample/src/meta/RentDay.cpp <<'CPP'
#include "engine/core/time/DateTime.h"
#define JOIN(a, b) a##b
namespace Korvalen {
using Held = Engine::Clock;
bool IsNewDay(Engine::DateTime last) {
    return Held::JOIN(To, day)() > last;
}
Engine::DateTime Midnight() {
    Engine::DateTime (*reading)() = &Held::JOIN(To, day);
    return reading();
}
Engine::DateTime Tomorrow() {
    return Held::JOIN(N, ow)().JOIN(Da, te)().AddDays(1);
}
} // namespace Korvalen
CPP
cat >sample/tools/playtest/Days.cpp <<'CPP'
#include "engine/core/time/DateTime.h"
namespace Korvalen {
using Held = Engine::Clock;
Engine::DateTime DeviceDay() { return Held::Today(); }
} // namespace Korvalen
CPP
status=0
python3 "$root/tools/scripts/check_clock.py" sample >hidden.txt 2>&1 || status=$?
((status == 1)) || { cat hidden.txt >&2 && exit 1; }
! grep -F src/meta/RentDay.cpp hidden.txt || { echo "The text check sees through an alias now." >&2 && exit 1; }
rm sample/src/foundation/threading/Looper.cpp
# Clocks and zones read as an engineer would write them, each marked on its line, which the objects name by that line.
cat >sample/src/meta/Wall.cpp <<'CPP'
#include "engine/core/time/DateTime.h"

#include <SDL2/SDL.h>
#include <sys/time.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace Korvalen {

// The library reads the wall clock for its caller here.
void Wait(std::chrono::system_clock::time_point until) {
    std::this_thread::sleep_until(until); // way
}

long long Stamped() {
    return std::chrono::system_clock::now().time_since_epoch().count(); // way
}

long Seconds() {
    timeval now{};
    gettimeofday(&now, nullptr); // way
    timespec precise{};
    clock_gettime(CLOCK_REALTIME, &precise); // way
    return now.tv_sec + precise.tv_sec;
}

int Hour() {
    const std::time_t now = std::time(nullptr); // way
    std::tm local{};
    localtime_r(&now, &local); // way
    return local.tm_hour + static_cast<int>(std::mktime(&local)); // way
}

Uint32 Since() {
    return SDL_GetTicks(); // way
}

// A local date made by hand from a UTC moment and the zone's offset.
Engine::DateTime LocalDay() {
    return (Engine::Clock::UtcNow() + Engine::Clock::UtcOffset()).Date(); // way
}

// Now and its midnight, read on lines of their own.
bool IsNewDay(Engine::DateTime last) {
    const Engine::DateTime now = Engine::Clock::Now();
    const Engine::DateTime midnight = now.Date(); // way
    return midnight > last;
}

// Now read by a function, its midnight by the lambda that it makes.
bool IsNewDayLater(Engine::DateTime last) {
    const Engine::DateTime now = Engine::Clock::Now();
    const auto midnight = [now] { return now.Date(); }; // way
    return midnight() > last;
}

} // namespace Korvalen
CPP
# The engine is built optimised, where the clock's own readers are inlined whole.
mkdir -p sample/src/engine/render
cat >sample/src/engine/render/Frames.cpp <<'CPP'
#include "engine/core/time/DateTime.h"

namespace Korvalen::Engine {

bool IsToday(DateTime day) {
    return Clock::Today() == day; // way
}

} // namespace Korvalen::Engine
CPP
cat >sample/src/meta/Clocks.cpp <<'CPP'
#include <chrono>
#include <ctime>
#include <functional>
#include <sys/time.h>
#include <sys/timex.h>
#include <sys/timeb.h>
#include <time.h>

// The kernel's keeper of time, a clock handed to a std::function, and the library's and C's other wall clocks.

long C1() { timex state{}; adjtimex(&state); return state.time.tv_sec; } // way
long C2() { ntptimeval state{}; ntp_gettime(&state); return state.time.tv_sec; } // way
long C3() { return std::function<std::time_t(std::time_t*)>{std::time}(nullptr); } // way
long C4() { timespec now{}; clock_gettime(CLOCK_REALTIME_COARSE, &now); return now.tv_sec; } // way
long C5() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); } // way
long C6() { timex state{}; clock_adjtime(CLOCK_REALTIME, &state); return state.time.tv_sec; } // way
long C7() { return std::chrono::file_clock::now().time_since_epoch().count(); } // way
long C8() { timespec now{}; timespec_get(&now, TIME_UTC); return now.tv_sec; } // way
long C9() { std::tm* local = std::localtime(nullptr); return local ? local->tm_hour : 0; } // way
CPP
cp sample/src/meta/Clocks.cpp sample/src/engine/render/Clocks.cpp
for source in src/engine/core/time/Clock.cpp src/meta/Hidden.cpp src/engine/anim/Fade.cpp src/meta/RentDay.cpp \
    tools/playtest/Days.cpp src/meta/{Wall,Clocks}.cpp src/engine/render/{Frames,Clocks}.cpp; do
    optimised=-O0
    [[ $source == src/engine/render/* ]] && optimised=-O1
    mkdir -p "sample-build/CMakeFiles/game.dir/$(dirname "$source")"
    clang++-19 -std=c++20 $optimised -gline-tables-only -I "$root/src" -c "sample/$source" \
        -o "sample-build/CMakeFiles/game.dir/$source.o" || exit 1
done
if python3 "$root/tools/scripts/check_clock.py" --objects sample-build sample 2>found.txt; then
    echo "The check of the objects misses a reader that the text hides." >&2
    exit 1
fi
for line in "6: calls std::chrono::_V2::system_clock::now()" "10: calls Korvalen::Engine::Clock::DeviceUtcNow()" \
    "14: calls time"; do
    grep -qF "src/meta/Hidden.cpp:$line," found.txt || { echo "Not found: Hidden.cpp:$line" >&2 && exit 1; }
done
grep -qF "src/engine/anim/Fade.cpp:6: calls Korvalen::Engine::Clock::UtcNow(), which reads the wall clock where only" \
    found.txt || { echo "Not found: a span on the wall clock in an animation" >&2 && exit 1; }
for line in "6: calls Korvalen::Engine::Clock::Today()" "9: calls Korvalen::Engine::Clock::Today()" \
    "13: calls the midnight of Korvalen::Engine::Clock::Now()"; do
    grep -qF "src/meta/RentDay.cpp:$line, which reads the local date of now" found.txt ||
        { echo "Not found: a ration's own day at RentDay.cpp:$line" >&2 && exit 1; }
done
marked=0
for file in src/meta/{Wall,Clocks}.cpp src/engine/render/{Frames,Clocks}.cpp; do
    for line in $(grep -n '// way$' "sample/$file" | cut -d: -f1); do
        grep -q "^$file:$line: " found.txt ||
            { cat found.txt >&2 && echo "Not found: $(sed -n "${line}p" "sample/$file")" >&2 && exit 1; }
        ((++marked))
    done
done
[[ $(wc -l <found.txt) == $((7 + marked)) ]] || { cat found.txt >&2 && exit 1; }
