# Nothing but the one clock reads the device's clock: a timer that did would stamp its moments on a clock that its
# player may turn back. The check finds each way around it, and passes over comments, texts and the clock itself.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_clock.py" "$root"

rm -rf sample
mkdir -p sample/src/engine/core/time sample/src/modes sample/tools/playtest sample/tools/local_backend
cat >sample/src/engine/core/time/Clock.cpp <<'CPP'
auto now = std::chrono::system_clock::now();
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
CPP
cat >sample/tools/playtest/Device.cpp <<'CPP'
const DateTime kept = Clock::DeviceUtcNow();
CPP
cat >sample/tools/local_backend/Server.cpp <<'CPP'
const auto now = std::chrono::system_clock::now();
CPP
if python3 "$root/tools/scripts/check_clock.py" sample 2>found.txt; then
    echo "The check misses a timer that reads the device's clock." >&2
    exit 1
fi
for line in 2:system_clock 3:high_resolution_clock "4:time(nullptr)" 5:gettimeofday 6:CLOCK_REALTIME 8:getNow \
    9:Clock::DeviceUtcNow; do
    grep -q "^src/modes/Tickets.cpp:${line%%:*}: ${line#*:}" found.txt || { echo "Not found: $line" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 7 ]] || { echo "The check finds more than the sample's readers." >&2 && exit 1; }
