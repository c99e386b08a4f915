#!/usr/bin/env python3
"""Names every place under src/ and tools/ that takes a moment out of its zone without moving it, outside the calendar
(src/engine/core/time/), unless it is listed below with its reason.

A local and a UTC `DateTime` refuse to be compared or subtracted, so a moment is measured only against one of its own
zone. The ways around that refusal are the ones named here: a moment given another zone's name with its clock reading
unmoved (`WithKind`), a moment built from bare ticks that name no zone (`DateTime::FromTicks` without a kind), the
zone's offset added or taken away by hand (`Clock::UtcOffset`), and a clock's reading kept as bare ticks, to be
compared as numbers later. Each of those is sound only where its reason says why the moment's zone is what it says.

    check_zones.py [ROOT]
"""
import pathlib
import re
import sys

from kept_results import KeptResults

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

THE_CALENDAR = "src/engine/core/time/"
SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx", ".m", ".mm"}

# Where each way out of a zone is sound, and why. A place ending in "/" is a folder.
RELABELLERS = {
    "src/data/events/EventTime.cpp":
        "a time read on the local clock is the configured time of the UTC calendar as the local clock shows it",
    "src/modes/contest/DailyContestManager.cpp": "the save keeps the offer's UTC moments without their zone",
    "src/modes/arena/ObstacleArenaTicketManager.cpp": "the save keeps the refill's UTC moment without its zone",
}
UNZONED = {}
OFFSET_READERS = {"src/foundation/util/timers/TimeUtils.cpp": "reports the zone's offset and measures nothing with it",
                  "src/data/events/MetEvent.cpp": "keeps the offset of the zone where an event was met, and moves "
                                                  "readings of the local clock only by how far the zone has changed"}
TICK_KEEPERS = {"src/engine/io/KeyValueStore.cpp": "the save carries the clock's latest moment, which is UTC",
                "src/backend/net/DownloadManager.cpp": "a download's expiry is kept and compared as UTC ticks alone",
                "src/services/debug/MiscDebugSettings.cpp": "the test banner's stamp only tells it from the last one"}

MESSAGES = {
    "relabel": "gives a moment another zone's name without moving it: convert it (ToUniversalTime, ToLocalTime), or "
               "list the place in check_zones.py with the reason that its clock reading belongs to that zone",
    "unzoned": "builds a moment of no zone from bare ticks, which then measures against either zone: give its kind",
    "offset": "moves a moment by the zone's offset by hand, which leaves its zone's name behind: use ToLocalTime or "
              "ToUniversalTime",
    "ticks": "keeps a clock reading as bare ticks, which compare as numbers whatever their zone: keep the DateTime, "
             "or its Unix milliseconds",
}

RELABEL = re.compile(r"\bWithKind\s*\(")
# FromTicks of a DateTime whose call, up to its closing parenthesis on the line, names no kind.
UNZONED_CALL = re.compile(r"\bDateTime\s*::\s*FromTicks\s*\(")
OFFSET = re.compile(r"\bClock\s*::\s*UtcOffset\s*\(")
# A reading of either clock whose ticks are taken, through any chain of calls that keep it a DateTime.
TICKS = re.compile(r"\b(?:Clock|TimeUtils)\s*::\s*(?:UtcNow|Now|Today|Latest)\s*\(\s*\)"
                   r"(?:\s*\.\s*(?:Add\w*|Date|ToLocalTime|ToUniversalTime)\s*\([^()]*\))*\s*\.\s*Ticks\s*\(")
CHECKS = (("relabel", RELABEL, RELABELLERS), ("offset", OFFSET, OFFSET_READERS), ("ticks", TICKS, TICK_KEEPERS))


def allowed(path, places):
    return any(path == place or (place.endswith("/") and path.startswith(place)) for place in places)


def without_comments(text):
    """Blanks comments and string literals, keeping the lines where they were."""
    def blank(match):
        return '""' if match.group(0).startswith(("'", '"')) else re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def call_arguments(line, start):
    """The text of the call whose opening parenthesis ends at START, up to its close or the end of the line."""
    depth = 1
    for at in range(start, len(line)):
        depth += {"(": 1, ")": -1}.get(line[at], 0)
        if depth == 0:
            return line[start:at]
    return line[start:]


def problems_in(name, text):
    found = []
    for number, line in enumerate(without_comments(text).splitlines(), 1):
        for kind, pattern, places in CHECKS:
            for match in pattern.finditer(line):
                if not allowed(name, places):
                    found.append(f"{name}:{number}: {match.group(0).strip()} {MESSAGES[kind]}")
        for match in UNZONED_CALL.finditer(line):
            if "DateTimeKind" not in call_arguments(line, match.end()) and not allowed(name, UNZONED):
                found.append(f"{name}:{number}: {match.group(0).strip()} {MESSAGES['unzoned']}")
    return found


def check():
    problems = []
    results = KeptResults(root, "check_zones", trusted=[])
    for top in ("src", "tools"):
        for path in sorted((root / top).rglob("*")):
            name = path.relative_to(root).as_posix()
            if path.suffix in SUFFIXES and path.is_file() and not name.startswith(THE_CALENDAR):
                problems += results.of(name, path.read_text(encoding="utf-8", errors="ignore"),
                                       lambda text: problems_in(name, text))
    results.save()
    if not (root / THE_CALENDAR).is_dir():
        problems.append(f"{THE_CALENDAR} under {root} is missing: the check looks in the wrong place")
    return problems


found = check()
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
