#!/usr/bin/env python3
"""Names every place under src/ and tools/ that reads the device's wall clock other than the one clock,
`Engine::Clock` (src/engine/core/time/Clock.cpp), or that moves the one clock from outside it, and every place that
measures only spans (delays, time-outs, animations) which reads the wall clock at all.

The game's clock never reads earlier than the latest moment that it has read, so that a device clock turned back gives
back no cooldown, cap or day. A timer that reads the system's clock itself, or `Clock::DeviceUtcNow` and its kin,
stamps its moments on a clock that its player may turn back. A span is not a moment: the game's wall clock stands
still while the device's is behind, so a delay measured on it waits until the device catches up. Only the playtest driver, which plays the device, reads
the device's side, and only the local backend, which stands in for a server, keeps a clock of its own.

A ration that counts local days (a daily gift, a daily cap, the day's missions) counts them with `Engine::CountedDay`,
which keeps where the day that it counted ended: a day reckoned from the local date of now (`Clock::Today`,
`Now().Date()`) counts a date again when the device's zone moves west. Only the places listed with their reasons read
that date, and it is read from the objects within a function, now and its midnight on lines apart or made by hand from
UTC and the zone's offset. The device's zone is read only by the one clock, which a test sets, and SDL's counters of
time since it started by nothing but the clock.

    check_clock.py [ROOT]                  reads the sources, a line at a time, before anything is built
    check_clock.py --objects BUILD [ROOT]  reads what the built objects call, and from which file and line, which no
                                           alias, macro, function pointer, second header or library template that
                                           reads the clock for its caller can hide
"""
import collections
import os
import pathlib
import re
import sys

import built_calls
from kept_results import read_counted

arguments = sys.argv[1:]
objects = None
if arguments[:1] == ["--objects"]:
    objects = pathlib.Path(arguments[1])
    arguments = arguments[2:]
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])

THE_CLOCK = "src/engine/core/time/Clock.cpp"
SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx", ".m", ".mm"}

# What each kind of reading may be done by, and why. A place ending in "/" is a folder.
SYSTEM_READERS = {THE_CLOCK: "the one clock", "tools/local_backend/": "a server's own clock"}
DEVICE_READERS = {"src/engine/core/time/": "the one clock", "tools/playtest/": "the driver plays the device"}
CLOCK_MOVERS = {"src/engine/core/time/": "the one clock", "tools/playtest/": "the driver plays the device",
                "src/engine/io/KeyValueStore.cpp": "the save carries the latest moment to the next launch"}
# A cache's age by its file's own stamp rations nothing: a stamp written on a clock turned back only makes a picture or
# a mesh fetched again sooner.
FILE_STAMP_READERS = {"src/data/common/WebImageHelper.cpp": "a picture cache's age",
                      "src/foundation/cache/CachedMesh.cpp": "a mesh cache's age",
                      "src/engine/io/StoreDatabase.cpp": "whether something else wrote the save's file since the game "
                                                         "did: compared for sameness, never read as a moment"}
# The local calendar's date of now counts no ration's day; these read it for what is not one.
DAY_READERS = {"src/engine/core/time/": "the one clock, and the counted day that rations ask",
               "tools/playtest/": "the driver plays the device",
               "src/ui/run/RunnerUiController.Modes.cpp": "a countdown's display: the double-up's time left to its hour "
                                                          "of today",
               "src/player/record/LocalRepositories.cpp": "a history of videos kept before it had a day of its own, "
                                                          "read in the zone of the launch that finds it",
               "src/modes/contest/DailyContestManager.cpp": "the contest's opening hour before any day of it is "
                                                            "counted; a played day is a counted one"}
# Places whose work is spans alone, which measure them on the monotonic clock and read no wall clock.
SPAN_PLACES = {"src/foundation/threading/": "delayed tasks", "src/engine/core/Task.cpp": "a routine's waits",
               "src/engine/core/Loop.cpp": "the frame loop", "src/engine/anim/": "animations",
               "src/ui/toolkit/tween/": "tweens", "src/engine/audio/": "sounds", "src/media/audio/": "sounds"}

MESSAGES = {
    "system": "reads the system's clock: read the time through Engine::Clock, which never goes back",
    "device": "reads the device's clock, which its user may turn back: stamp and measure on Clock::UtcNow or Now",
    "mover": "moves the game's clock, which only the clock, the save and the playtest driver may do",
    "stamp": "reads a file's stamp, which the device's clock wrote: keep the moment in a store, on Clock::UtcNow",
    "day": "reads the local date of now, which a change of zone makes count twice: count a ration's day with "
           "Engine::CountedDay (CountToday at the act)",
    "span": "reads the wall clock where only spans are measured, which waits while the device's clock is behind: "
            "measure the span on Clock::Monotonic",
}
READERS = {"system": SYSTEM_READERS, "device": DEVICE_READERS, "mover": CLOCK_MOVERS, "stamp": FILE_STAMP_READERS,
           "day": DAY_READERS}

# The system's wall clock: the standard library's clocks that follow it (libstdc++'s high-resolution clock is the
# system clock, and a file's clock reads it too), C's and POSIX's calls, a system call by its number, and ICU's
# readings of the present, its calendars included, which begin at it.
SYSTEM = re.compile(
    r"\b(?:system_clock|high_resolution_clock|utc_clock|tai_clock|gps_clock|gettimeofday|ftime"
    r"|timespec_get|CLOCK_REALTIME\w*|CLOCK_TAI|getNow|ucal_getNow|ucal_open|GregorianCalendar"
    r"|SYS_time|SYS_gettimeofday|SYS_clock_gettime|__NR_time|__NR_gettimeofday|__NR_clock_gettime)\b"
    r"|\bfile_clock\s*::\s*now\b|\bfile_time_type\s*::\s*clock\b|\bCalendar\s*::\s*createInstance\b"
    # clock_gettime but with a clock that only moves forward, or counts a processor's time.
    r"|\bclock_gettime\b(?!\s*\(\s*CLOCK_(?:MONOTONIC|BOOTTIME|PROCESS_CPUTIME_ID|THREAD_CPUTIME_ID)\w*\s*,)"
    # time(): qualified, as a call or a pointer, or called unqualified where no member or declaration of that name is.
    r"|(?:\bstd\s*|(?<![\w)\]>]))::\s*time\b"
    r"|(?:^|(?<=[^\w.:>\s])|(?<=\breturn)|(?<=\bco_return)|(?<=\bthrow))\s*time\s*\(")
DEVICE = re.compile(r"\bDevice(?:Utc)?Now\b|\bDeviceUnixMilliseconds\b")
MOVER = re.compile(r"\b(?:ForgetLatest|KeepAtLeast)\b|\bClock\s*::\s*(?:Set|Shift|Advance)\b"
                   r"|\bSavedClock\s*::\s*Restore\b")
STAMP = re.compile(r"\blast_write_time\b|\bfile_clock\b|\bst_[amc]tim(?:e|espec)?\b")
# The local date of now: the clock's own reading of it, and the midnight of a reading of now.
DAY = re.compile(r"\b(?:Clock|TimeUtils)\s*::\s*Today\b|\bNow\s*\(\s*\)\s*\.\s*Date\s*\(")
# SQLite's own readings of the present, in the text of a statement.
# The game's wall clock, and the helpers that read it.
WALL = re.compile(r"\b(?:Clock\s*::\s*(?:UtcNow|Now|Today|UnixMilliseconds)"
                  r"|TimeUtils\s*::\s*(?:UtcNow|Now|Today|CurrentTimeMillis))\b")
SQL_NOW = re.compile(r"'now'|\bcurrent_(?:timestamp|date|time)\b", re.I)


def allowed(path, readers):
    return any(path == place or (place.endswith("/") and path.startswith(place)) for place in readers)


def without_comments(text):
    """Blanks comments and string literals, keeping the lines where they were; `##` pastes its tokens together."""
    def blank(match):
        if match.group(0).startswith(("'", '"')):
            return '""'
        return re.sub(r"[^\n]", " ", match.group(0))
    code = re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)
    return re.sub(r"[ \t]*##[ \t]*", "", code)


def strings_of(line):
    return re.findall(r'"((?:\\.|[^"\\])*)"', line)


def read_source(name, text):
    """What one source reads or moves of the clocks, and how many readings of the system's clock it makes."""
    problems, readers = [], 0
    raw = re.sub(r"//[^\n]*|/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    # Where a source may stand is the same on each of its lines: asked once, not line by line.
    spans = allowed(name, SPAN_PLACES)
    permitted = {kind: allowed(name, places) for kind, places in READERS.items()}
    for number, (line, original) in enumerate(zip(without_comments(text).splitlines(), raw.splitlines()), 1):
        found = [("system", m) for m in SYSTEM.finditer(line)] + [("device", m) for m in DEVICE.finditer(line)]
        found += [("mover", m) for m in MOVER.finditer(line)] + [("stamp", m) for m in STAMP.finditer(line)]
        found += [("day", m) for m in DAY.finditer(line)]
        if spans:
            found += [("span", m) for m in WALL.finditer(line)]
        for kind, match in found:
            if kind == "span":
                problems.append(f"{name}:{number}: {match.group(0).strip()} {MESSAGES[kind]}")
                continue
            if kind == "system" and name == THE_CLOCK:
                readers += 1
            if not permitted[kind]:
                problems.append(f"{name}:{number}: {match.group(0).strip()} {MESSAGES[kind]}")
        for literal in strings_of(original):
            for match in SQL_NOW.finditer(literal):
                problems.append(f"{name}:{number}: {match.group(0)} {MESSAGES['system']}")
    return [problems, readers]


def read_sources():
    return read_counted(root, "check_clock", ("src", "tools"), SUFFIXES, read_source,
                        f"{THE_CLOCK} under {root} reads no system clock: the check looks in the wrong place")


# What a built object calls, by its demangled name.
SYSTEM_SYMBOLS = re.compile(
    r"^(?:std::chrono::(?:_V2::)?(?:system_clock|high_resolution_clock|utc_clock|tai_clock|gps_clock)::now\(\)"
    r"|std::(?:filesystem::|chrono::)?__file_clock::now\(\)"
    r"|(?:time|gettimeofday|ftime|timespec_get|clock_gettime|__clock_gettime|__clock_gettime64|syscall"
    # The kernel's own clock as its keeper of time reads it, which gives the time of day too.
    r"|adjtimex|__adjtimex|ntp_adjtime|ntp_gettime|ntp_gettimex|clock_adjtime)(?:@.*)?"
    r"|icu_\d+::Calendar::(?:getNow|createInstance)\(.*|icu_\d+::GregorianCalendar::GregorianCalendar\(.*"
    r"|ucal_(?:getNow|open)_\d+)$")
DEVICE_SYMBOLS = re.compile(r"^Korvalen::Engine::Clock::Device\w*\(\)$")
MOVER_SYMBOLS = re.compile(r"^Korvalen::Engine::(?:Clock::(?:Set|Shift|Advance|ForgetLatest|KeepAtLeast)"
                           r"|SavedClock::Restore)\(.*\)$")
STAMP_SYMBOLS = re.compile(r"^std::filesystem::last_write_time\(.*")
# The device's own zone, read around the clock's: C's local time, the standard library's zones and ICU's default.
ZONE_SYMBOLS = re.compile(
    r"^(?:localtime|localtime_r|__localtime64|__localtime64_r|mktime|__mktime64|timelocal|tzset|ctime|ctime_r"
    r"|std::chrono::(?:current_zone|locate_zone|get_tzdb|get_tzdb_list|reload_tzdb)\(.*"
    r"|std::chrono::time_zone::.*|std::chrono::zoned_time<.*"
    r"|icu_\d+::TimeZone::(?:createDefault|detectHostTimeZone|forLocaleOrDefault|adoptDefault|setDefault)\(.*"
    r"|ucal_(?:getDefaultTimeZone|setDefaultTimeZone|getHostTimeZone)_\d+)$")
# SDL's own counters of time since the library started, which a test cannot move.
TICK_SYMBOLS = re.compile(r"^SDL_(?:GetTicks|GetTicks64|GetPerformanceCounter)$")
WALL_SYMBOLS = re.compile(r"^Korvalen::(?:Engine::Clock::(?:UtcNow|Now|Today|UnixMilliseconds)"
                          r"|Enterprise::TimeUtils::(?:UtcNow|Now|Today|CurrentTimeMillis))\(\)$")
# The processor's and the monotonic clocks are read with clock_gettime too, and a tool does so to time itself.
TIMING_TOOLS = {"tools/playtest/": "the driver times its frames", "tools/policy-benchmark/": "a benchmark"}
ZONE_READERS = {"src/engine/core/time/": "the one clock's zone", "tools/playtest/": "the driver plays the device",
                "tools/local_backend/": "a server's own clock"}
TICK_READERS = {"src/engine/core/time/": "the one clock"}
MESSAGES["zone"] = ("reads the device's time zone around the game's, which a test sets and the counted day keeps: "
                    "convert through DateTime::ToLocalTime and Clock::UtcOffset")
MESSAGES["ticks"] = ("reads a counter of SDL's that starts again at each launch and that no test moves: measure a span "
                     "on Clock::Monotonic, stamp a moment on Clock::UtcNow")
READERS.update(zone=ZONE_READERS, ticks=TICK_READERS)
KINDS = [("system", SYSTEM_SYMBOLS), ("device", DEVICE_SYMBOLS), ("mover", MOVER_SYMBOLS), ("stamp", STAMP_SYMBOLS),
         ("zone", ZONE_SYMBOLS), ("ticks", TICK_SYMBOLS)]

# The local date of now, as the built code reads it: the clock's own `Today`, or within one function a reading of now
# and the midnight of a moment, the local one or a UTC one moved by the zone's offset by hand.
TODAY_SYMBOL = re.compile(r"^Korvalen::Engine::Clock::Today\(\)$")
NOW_SYMBOL = re.compile(r"^Korvalen::(?:Engine::Clock|Enterprise::TimeUtils)::Now\(\)$")
UTC_NOW_SYMBOL = re.compile(r"^Korvalen::(?:Engine::Clock::(?:UtcNow|UnixMilliseconds)"
                            r"|Enterprise::TimeUtils::(?:UtcNow|CurrentTimeMillis))\(\)$")
LOCAL_SYMBOL = re.compile(r"^Korvalen::(?:Engine::(?:DateTime::ToLocalTime\(\) const|Clock::UtcOffset\(.*\))"
                          r"|Enterprise::TimeUtils::CurrentTimeZoneOffsetSeconds\(\))$")
MIDNIGHT_SYMBOL = re.compile(r"^Korvalen::Engine::DateTime::Date\(\) const$")
DAY_SYMBOLS = (TODAY_SYMBOL, NOW_SYMBOL, UTC_NOW_SYMBOL, LOCAL_SYMBOL, MIDNIGHT_SYMBOL)
# The clock's readers that an optimised object may inline, by the names that its line tables give them.
INLINED = {"Today": "Korvalen::Engine::Clock::Today()", "UnixMilliseconds": "Korvalen::Engine::Clock::UnixMilliseconds()",
           "Date": "Korvalen::Engine::DateTime::Date() const"}


def watched(symbol):
    return any(pattern.match(symbol) for _, pattern in KINDS) or WALL_SYMBOLS.match(symbol) or \
        any(pattern.match(symbol) for pattern in DAY_SYMBOLS)


def read_objects():
    """Each call of the build's objects that reads a clock or a zone around the one clock, by the file and line where
    it is written."""
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None
    try:
        # A clock handed to a std::function, which the optimiser calls direct, is read at its caller's line.
        calls = built_calls.calls(objects, root, ("src/", "tools/"), watched, jobs, INLINED, inlined_headers=True)
    except FileNotFoundError as error:
        return [str(error)]
    found, readers = {}, 0
    for call in calls:
        place = f"{call.written}:{call.line}" if call.line else call.written
        built = f" (built into {call.source})" if call.written != call.source else ""
        if allowed(call.written, SPAN_PLACES) and WALL_SYMBOLS.match(call.symbol):
            found.setdefault(place, f"{place}: calls {call.symbol}, which {MESSAGES['span']}{built}")
        for kind, pattern in KINDS:
            if not pattern.match(call.symbol):
                continue
            if kind == "system" and call.written == THE_CLOCK:
                readers += 1
            timing = call.symbol.startswith("clock_gettime") and allowed(call.written, TIMING_TOOLS)
            if not timing and not allowed(call.written, READERS[kind]):
                found.setdefault(place, f"{place}: calls {call.symbol}, which {MESSAGES[kind]}{built}")
    if readers == 0 and not built_calls.partial():
        found[""] = f"The object of {THE_CLOCK} under {objects} calls no system clock: the check looks in the wrong place"
    for place, problem in read_days(calls).items():
        found.setdefault(place, problem)
    return [problem for _, problem in sorted(found.items())]


def read_days(calls):
    """Each place outside DAY_READERS whose code reads the local date of now, by the file and line where it is
    written: a call of `Today`, or the midnight that a function takes of a moment where it reads now as well."""
    reading = [call for call in calls if any(pattern.match(call.symbol) for pattern in DAY_SYMBOLS) and
               not built_calls.allowed(call.written, DAY_READERS)]
    # A lambda and the parts of a coroutine belong to the function that they are written in.
    names = built_calls.demangled({call.function for call in reading if call.function})
    enclosing = {name: re.split(r"::\{lambda\(|::\$_\d+::| \[clone ", plain, maxsplit=1)[0]
                 for name, plain in names.items()}
    functions = collections.defaultdict(list)
    for call in reading:
        functions[(call.source, enclosing.get(call.function, call.written))].append(call)
    found = {}
    for each in functions.values():
        symbols = {call.symbol for call in each}
        now = next((s for s in sorted(symbols) if NOW_SYMBOL.match(s)), None)
        utc = next((s for s in sorted(symbols) if UTC_NOW_SYMBOL.match(s)), None)
        local = any(LOCAL_SYMBOL.match(s) for s in symbols)
        for call in sorted(each, key=lambda call: call.line or 0):
            if TODAY_SYMBOL.match(call.symbol):
                read = call.symbol
            elif MIDNIGHT_SYMBOL.match(call.symbol) and now:
                read = f"the midnight of {now}"
            elif MIDNIGHT_SYMBOL.match(call.symbol) and utc and local:
                read = f"the midnight of {utc} moved to the local zone by hand"
            else:
                continue
            place = f"{call.written}:{call.line}" if call.line else call.written
            found.setdefault(place, f"{place}: calls {read}, which {MESSAGES['day']}")
    return found


found = read_objects() if objects else read_sources()
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
