#!/usr/bin/env python3
"""Names every place under src/ and tools/ that reads the device's wall clock other than the one clock,
`Engine::Clock` (src/engine/core/time/Clock.cpp).

The game's clock never reads earlier than the latest moment that it has read, so that a device clock turned back gives
back no cooldown, cap or day. A timer that reads the system's clock itself, or `Clock::DeviceUtcNow` and its kin,
stamps its moments on a clock that its player may turn back. Only the playtest driver, which plays the device, reads
the device's side, and only the local backend, which stands in for a server, keeps a clock of its own.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

THE_CLOCK = "src/engine/core/time/Clock.cpp"
# What reads the system's wall clock: the standard library's clocks that follow it (libstdc++'s high-resolution clock
# is the system clock), C's and POSIX's calls, and ICU's reading of the present.
SYSTEM = re.compile(r"\b(?:system_clock|high_resolution_clock|utc_clock|tai_clock|gps_clock|file_clock\s*::\s*now"
                    r"|gettimeofday|ftime|CLOCK_REALTIME\w*|timespec_get|getNow|ucal_getNow)\b"
                    r"|(?<![\w.>:])(?:std\s*::\s*)?time\s*\(\s*(?:nullptr|NULL|0)?\s*\)")
DEVICE = re.compile(r"\bClock\s*::\s*Device\w*")
# Where each may be read, and why.
SYSTEM_READERS = {THE_CLOCK: "the one clock", "tools/local_backend/": "a server's own clock"}
DEVICE_READERS = {"src/engine/core/time/": "the one clock", "tools/playtest/": "the driver plays the device"}


def allowed(path, readers):
    return any(path == place or (place.endswith("/") and path.startswith(place)) for place in readers)


def without_comments(text):
    """Blanks comments and string literals, keeping the lines where they were."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0)) if not match.group(0).startswith(("'", '"')) else '""'
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


problems, readers = [], 0
for top in ("src", "tools"):
    for path in sorted((root / top).rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        name = path.relative_to(root).as_posix()
        lines = without_comments(path.read_text(encoding="utf-8", errors="ignore")).splitlines()
        for number, line in enumerate(lines, 1):
            for match in SYSTEM.finditer(line):
                if name == THE_CLOCK:
                    readers += 1
                if not allowed(name, SYSTEM_READERS):
                    problems.append(f"{name}:{number}: {match.group(0).strip()} reads the system's clock: read the "
                                    "time through Engine::Clock, which never goes back")
            for match in DEVICE.finditer(line):
                if not allowed(name, DEVICE_READERS):
                    problems.append(f"{name}:{number}: {match.group(0)} reads the device's clock, which its user "
                                    "may turn back: stamp and measure on Clock::UtcNow, Now or Today")

if readers == 0:
    problems.append(f"{THE_CLOCK} under {root} reads no system clock: the check looks in the wrong place")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
