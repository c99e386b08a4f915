#!/usr/bin/env python3
"""Names each place of src/ and of the playtest driver outside the countdowns' helper that reads a span's hours of
the day: the call, however spaced, a pointer to it, the hours worked out by hand modulo a day, a span cut down to
what is left of its last day in any unit, or a span shown as a time of day.

`TimeSpan::Hours()` is the hour within the span's last day, so a countdown or clock that prints it drops whole days
("05:59:54" with 29 h 59 m left). Every countdown goes through `TimerTextHelper` (src/services/), which shows the days
as every other does, and a span's own text counts its largest unit whole; only a time of day, which never passes one,
reads the hours itself, where ALLOWED names it.

It names too each place that measures the time left against a reading of the clock itself, `end - Clock::Now()` or
`end - now` with `now` a reading: the difference of two readings of the local clock is off by the hour that a change of
the clocks skips or shows twice, and so is that of a local reading and a moment of UTC. Every time left goes through
`Countdown::Until` or `Countdown::Between` (src/engine/core/time/Countdown.h), which turns both ends into moments of UTC.
`check_countdowns.py ROOT` checks another tree.
"""
import pathlib
import re
import sys

from kept_results import KeptResults

ALLOWED = {
    "src/services/TimerTextHelper.cpp": "the countdowns' helper",
    "src/ui/events/token/TokenEventRows.cpp": "the time of day at which a themed week's day starts and ends",
}
# Every way of reading the hours of a span's last day: the call, however it is spaced or broken over lines, a pointer
# to the member, and the hours worked out by hand (or counted by std::chrono) and taken modulo a day, in place too.
# A span cut down to what is left of its last day, in any unit, drops the days just as well; so does a span shown as a
# time of day (a date at the span's distance from the epoch, or std::chrono's clock fields and its "%H" and "%T").
DAY = r"(?:\(?\s*(?:TimeSpan\s*::\s*)?TicksPerDay\b|86'?400(?:'?000)?\b|1'?440\b|\(\s*24\s*\*[^;%)]*\))"
HOURS = re.compile(
    r"(?:\.|->)\s*Hours\s*\(\s*\)"
    r"|\bTimeSpan\s*::\s*Hours\b"
    r"|(?:\b3600|\bTicksPerHour|\bTotalHours\s*\(\s*\))\s*\)*\s*%=?\s*24\b"
    r"|[Hh]ours\b[^;%]{0,40}?%=?\s*24\b"
    rf"|%=?\s*{DAY}"
    r"|\bDateTime\s*(?:\(\s*\)|\{\s*\}|::\s*MinValue\s*\(\s*\))\s*\+"
    r"|\bDateTime\s*(?:::\s*FromTicks\s*)?[({]\s*[\w.>-]*?(?:\.|->)\s*Ticks\s*\(\s*\)\s*[)}]"
    r"|\bhh_mm_ss\b"
    r'|"[^"\n]*\{[^}"\n]*:[^}"\n]*%[HIT][^"\n]*"'
)
# A reading of the clock, as each reader of it names it, and a name declared to hold the present so read (a stamp kept
# from an earlier reading is what the present is measured against, and may be subtracted).
READING = r"(?:\w+\s*::\s*)*(?:Clock|TimeUtils)\s*::\s*(?:Utc|Device|DeviceUtc)?(?:Now|Today|UnixMilliseconds|" \
    r"DeviceUnixMilliseconds|CurrentTimeMillis)\s*\(\s*\)"
HELD = re.compile(rf"\b(?:DateTime|auto|int64_t)\s*&?\s*(\w+)\s*(?:=|\{{)\s*{READING}")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
def read_source(name, original):
    """What one file measures of a countdown by hand."""
    found = []
    # A comment keeps its lines, so that what follows it keeps its line number.
    text = COMMENT.sub(lambda comment: "\n" * comment[0].count("\n"), original)
    for hours in HOURS.finditer(text) if name not in ALLOWED else ():
        number = text.count("\n", 0, hours.start()) + 1
        found.append(f"{name}:{number}: reads a span's hours of the day, which drop whole days: show a countdown "
                     "through TimerTextHelper, or count the hours whole (Ticks() / TimeSpan::TicksPerHour)")
    # The time left to an end, measured by hand against the clock's reading or a name that holds it.
    held = sorted({name[1] for name in HELD.finditer(text)})
    against = rf"-\s*\(?\s*(?:{READING}|\b(?:{'|'.join(held)})\b(?!\s*[(.]))" if held else rf"-\s*\(?\s*{READING}"
    for left in re.finditer(against, text):
        number = text.count("\n", 0, left.start()) + 1
        found.append(f"{name}:{number}: subtracts a reading of the clock, which a change of the clocks puts an hour off: "
                     "measure the time left with Countdown::Until(end) or Countdown::Between(from, to)")
    return found


found = []
results = KeptResults(root, "check_countdowns", trusted=[])
# The playtest driver's keys too: a key that read the hours of the day would let a test pass what a player sees wrong.
for path in sorted([*(root / "src").rglob("*"), *(root / "tools" / "playtest").rglob("*")]):
    name = path.relative_to(root).as_posix()
    if not path.is_file() or name.startswith("src/engine/core/time/"):
        continue
    found += results.of(name, path.read_text(encoding="utf-8"), lambda text: read_source(name, text))
results.save()
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
