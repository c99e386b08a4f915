#!/usr/bin/env python3
"""Names each place of src/ outside the countdowns' helper that reads a span's hours of the day.

`TimeSpan::Hours()` is the hour within the span's last day, so a countdown or clock that prints it drops whole days
("05:59:54" with 29 h 59 m left). Every countdown goes through `TimerTextHelper` (src/services/), which shows the days
as every other does; only a time of day, which never passes one, reads the hours itself, where ALLOWED names it.
`check_countdowns.py ROOT` checks another tree.
"""
import pathlib
import re
import sys

ALLOWED = {
    "src/services/TimerTextHelper.cpp": "the countdowns' helper",
    "src/ui/events/token/TokenEventRows.cpp": "the time of day at which a themed week's day starts and ends",
}
HOURS = re.compile(r"(?:\.|->)Hours\(\)")

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
found = []
for path in sorted((root / "src").rglob("*")):
    name = path.relative_to(root).as_posix()
    if path.suffix not in (".h", ".cpp") or name.startswith("src/engine/core/time/") or name in ALLOWED:
        continue
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if HOURS.search(line.split("//", 1)[0]):
            found.append(f"{name}:{number}: reads a span's hours of the day, which drop whole days: show a countdown "
                         "through TimerTextHelper, or count the hours whole (Ticks() / TimeSpan::TicksPerHour)")
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
