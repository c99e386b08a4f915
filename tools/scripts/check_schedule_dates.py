#!/usr/bin/env python3
"""Names every relative date of a configuration document in content/ or tests/ that the desktop would write for
another clock than the one that its event reads, and every reader of the local clock that this check does not know.

The desktop writes a relative date as the moment at which the local clock shows it, or, with "@clock" after it, as the
local clock's reading on the UTC calendar (src/desktop/plugins/RelativeDates.h). The events whose windows are read on
the local clock (`EventWindow::ReadOnLocalClock` and `EventTime::OnLocalClock`) need the second and every other event
the first: the other form leaves a gap of the zone's offset between one period's window and the next. A list below
that holds such events' dates names the folder of its reader, and a new reader of the local clock fails until it is
named here.

    check_schedule_dates.py [ROOT]
"""
import json
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

# The lists of a document whose windows are read on the local clock, and the sources that read them so.
ON_THE_CLOCK = {
    "tLOEs": "src/events/token/",
    "dEC": "src/events/digging/",
    "rEs": "src/meta/shop/roulette/",
    "dREs": "src/meta/shop/roulette/",
}
THE_DOORS = ("src/data/events/EventWindow.", "src/data/events/EventTime.", "src/data/events/MetEvent.")
LOCAL_READER = re.compile(r"\b(?:EventWindow\s*::\s*ReadOnLocalClock|EventTime\s*::\s*OnLocalClock)\s*\(")
RELATIVE = re.compile(r"(?:rotation|cycle|week|day)(?:[+-]\d+[dhm])*(@clock)?")
SUFFIXES = {".json", ".jsonc"}


def without_comments(text):
    """A JSONC text without its comments, strings kept whole."""
    return re.sub(r'"(?:\\.|[^"\\])*"|//[^\n]*|/\*.*?\*/', lambda m: m.group(0) if m.group(0)[0] == '"' else " ",
                  text, flags=re.S)


def dates_in(value, path, on_the_clock):
    """Each relative date under VALUE, with its path and whether an event read on the local clock holds it."""
    if isinstance(value, dict):
        for key, item in value.items():
            yield from dates_in(item, f"{path}.{key}", on_the_clock or key in ON_THE_CLOCK)
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from dates_in(item, f"{path}[{index}]", on_the_clock)
    elif isinstance(value, str):
        match = RELATIVE.fullmatch(value)
        if match:
            yield path, value, on_the_clock, match.group(1) is not None


def document_problems(name, text):
    try:
        document = json.loads(without_comments(text))
    except ValueError:
        return []  # A test's document that is no JSON on purpose.
    found = []
    for path, value, on_the_clock, marked in dates_in(document, "", False):
        if on_the_clock and not marked:
            found.append(f"{name}: {path} \"{value}\" is read on the local clock: write \"{value}@clock\"")
        elif marked and not on_the_clock:
            found.append(f"{name}: {path} \"{value}\" is read as a moment: leave out \"@clock\"")
    return found


def reader_problems():
    found = []
    for source in sorted((root / "src").rglob("*")):
        if source.suffix not in {".h", ".cpp"}:
            continue
        name = source.relative_to(root).as_posix()
        if name.startswith(THE_DOORS) or not LOCAL_READER.search(source.read_text(errors="replace")):
            continue
        if not any(name.startswith(folder) for folder in ON_THE_CLOCK.values()):
            found.append(f"{name} reads a window on the local clock: name the list of the document that it reads in "
                         "ON_THE_CLOCK of tools/scripts/check_schedule_dates.py, so that its dates carry \"@clock\"")
    return found


def main():
    problems = reader_problems()
    for folder in ("content", "tests"):
        for document in sorted((root / folder).rglob("*")):
            if document.suffix in SUFFIXES and document.is_file():
                problems += document_problems(document.relative_to(root).as_posix(), document.read_text(errors="replace"))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
