# A local and a UTC moment are measured against each other only once one is said to be of the other's zone. The check
# finds each way around that in the sources, passing over comments, texts and the calendar itself, and leaves alone
# a place that it lists with its reason.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_zones.py" "$root"

rm -rf sample
mkdir -p sample/src/engine/core/time sample/src/events sample/src/data/events sample/tools/playtest
cat >sample/src/engine/core/time/DateTime.cpp <<'CPP'
DateTime DateTime::ToLocalTime() const { return WithKind(DateTimeKind::Local) + Clock::UtcOffset(*this); }
CPP
cat >sample/src/events/Window.cpp <<'CPP'
// WithKind(DateTimeKind::Utc) in a comment is no relabelling, nor "Clock::UtcOffset(now)" in a text.
const DateTime a = Engine::Clock::Now().WithKind(DateTimeKind::Utc);
const DateTime b = DateTime::FromTicks(start.Ticks());
const DateTime c = DateTime::FromTicks(start.Ticks(), DateTimeKind::Utc);
const DateTime d = utc + Engine::Clock::UtcOffset(utc);
const int64_t e = Engine::Clock::UtcNow().AddDays(7).Ticks();
const int64_t f = TimeUtils::Now().Ticks();
const bool g = end.ToUniversalTime() > Engine::Clock::UtcNow();
const DateTime h = window.Start . WithKind (DateTimeKind::Local);
CPP
cat >sample/tools/playtest/Keys.cpp <<'CPP'
const DateTime shown = DateTime::FromTicks(ticks);
CPP
cat >sample/src/data/events/EventTime.cpp <<'CPP'
const DateTime reading = DateTime::FromUnixMilliseconds(milliseconds).WithKind(DateTimeKind::Unspecified);
CPP
if python3 "$root/tools/scripts/check_zones.py" sample 2>found.txt; then
    echo "The check misses a moment taken out of its zone." >&2
    exit 1
fi
for line in 2:WithKind 3:DateTime::FromTicks 5:Clock::UtcOffset 6:Clock::UtcNow 7:TimeUtils::Now 9:WithKind; do
    grep -qF "src/events/Window.cpp:${line%%:*}: ${line#*:}" found.txt || { echo "Not found: $line" >&2 && exit 1; }
done
grep -qF "tools/playtest/Keys.cpp:1: DateTime::FromTicks" found.txt || { echo "Not found: the driver's" >&2 && exit 1; }
[[ $(wc -l <found.txt) == 7 ]] || { cat found.txt >&2 && echo "The check finds more than the sample's." >&2 && exit 1; }

# Without the calendar's folder the check would pass over nothing: it says that it looks in the wrong place.
rm -rf sample/src/engine
if python3 "$root/tools/scripts/check_zones.py" sample 2>found.txt; then
    echo "The check passes a tree without the calendar." >&2
    exit 1
fi
grep -qF "the check looks in the wrong place" found.txt
