#!/usr/bin/env python3
"""Names every timer of src/ that no case of the clock's playtests reaches, so that a timer added later fails here
until a case turns the clock around it.

A timer is a class (named by its source file, before the file's first dot) that measures or shows a time left: every
time left goes through `Countdown::Until` or `Countdown::Between` (src/engine/core/time/Countdown.h) and is shown
through `TimerTextHelper` (src/services/), so every file that names either is one. A case of the sweeps says what it
reaches by a comment line in the comment block above its function:

    # Reaches: VaultManager VaultButtonController

and a mark above anything else than a function stands for the whole script. A unit case of tests/ that turns the
engine's clock around a timer's class says so in the same words, in the comment block above its test:

    // Reaches: MessageCellControllers

A mark that names no timer, marks a function that the script never plays, or stands above anything else than a test,
fails too, and so does a line of the table below that no longer holds.

    check_timers_swept.py [ROOT]
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

# The playtests that turn the device's clock around the timers.
SWEEPS = (
    "tests/play/clock-turned-back.sh",
    "tests/play/clock-far.sh",
    "tests/play/calendar-edges.sh",
    "tests/play/countdown-across-clock-change.sh",
)
# What names the door of a time left, or of its text, outside the door itself.
DOORS = ("src/engine/core/time/", "src/services/TimerTextHelper.")
USES = re.compile(r"\bCountdown\b|\bTimerTextHelper\b")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# Users of the doors that show no time left to the player, each with why.
NOT_TIMERS = {
    "BrskDeveloperMenuRegistry": "the developer menu's labels, which no player sees",
    "RaceWidgets": "a race's own time, counted up from its start, not a time left",
    "DailyContestScreens": "the contest's time spent and time over, counted by the run, not by the clock",
    "VaultInfoDialogController": "a metal vault's cracking time as the configuration sets it, a span that no clock "
                                 "counts down",
}
MARK = re.compile(r"^\s*#\s*Reaches:(.*)$")
FUNCTION = re.compile(r"^(\w+)\s*\(\)\s*\{")
UNIT_MARK = re.compile(r"^\s*//\s*Reaches:(.*)$")
UNIT_TEST = re.compile(r"^\s*(?:TEST|TEST_F|TEST_P)\s*\(\s*(\w+)\s*,\s*(\w+)\s*\)")


def timers():
    """Each class that names a door, with the files that do."""
    found = {}
    for path in sorted((root / "src").rglob("*")):
        name = path.relative_to(root).as_posix()
        if path.suffix not in (".h", ".cpp") or not path.is_file() or name.startswith(DOORS):
            continue
        if USES.search(COMMENT.sub("", path.read_text(encoding="utf-8", errors="ignore"))):
            found.setdefault(path.name.split(".")[0], []).append(name)
    return found


def marks(problems):
    """Each timer that a case of the sweeps marks, with where."""
    reached = {}
    for sweep in SWEEPS:
        path = root / sweep
        if not path.is_file():
            problems.append(f"{sweep}: the clock's sweep is gone: take it out of SWEEPS or put it back")
            continue
        lines = path.read_text(encoding="utf-8").splitlines()
        for number, line in enumerate(lines, 1):
            mark = MARK.match(line)
            if not mark:
                continue
            case = "the script"
            following = next((rest for rest in lines[number:] if not rest.lstrip().startswith("#")), "")
            function = FUNCTION.match(following)
            if function:
                case = function[1]
                played = re.compile(rf"(?<![\w-]){re.escape(case)}(?![\w-])")
                if sum(bool(played.search(other)) for other in lines if not other.lstrip().startswith("#")) < 2:
                    problems.append(f"{sweep}:{number}: marks {case}, which the script never plays")
            for timer in mark[1].split():
                reached.setdefault(timer, []).append(f"{sweep}:{number} ({case})")
    return reached


def unit_marks(problems, reached):
    """Adds each timer that a unit case of tests/ marks, with where."""
    for path in sorted((root / "tests").rglob("*.cpp")):
        name = path.relative_to(root).as_posix()
        lines = path.read_text(encoding="utf-8", errors="ignore").splitlines()
        for number, line in enumerate(lines, 1):
            mark = UNIT_MARK.match(line)
            if not mark:
                continue
            following = next((rest for rest in lines[number:] if not rest.lstrip().startswith("//")), "")
            test = UNIT_TEST.match(following)
            if not test:
                problems.append(f"{name}:{number}: the mark stands above no test")
                continue
            for timer in mark[1].split():
                reached.setdefault(timer, []).append(f"{name}:{number} ({test[1]}.{test[2]})")


problems = []
found = timers()
reached = marks(problems)
unit_marks(problems, reached)
for timer, files in sorted(found.items()):
    if timer in NOT_TIMERS:
        if timer in reached:
            problems.append(f"{files[0]}: {timer} is both marked reached and listed in NOT_TIMERS: keep one")
        continue
    if timer not in reached:
        problems.append(f"{files[0]}: {timer} shows or rations by a time left, and no case of the clock's sweeps "
                        f"reaches it: add a case that turns the clock around it, marked \"# Reaches: {timer}\"")
for timer, places in sorted(reached.items()):
    if timer not in found:
        problems.append(f"{places[0]}: marks {timer}, which is no timer of src/ (no file of that name names "
                        "Countdown or TimerTextHelper)")
for timer in sorted(set(NOT_TIMERS) - set(found)):
    problems.append(f"tools/scripts/check_timers_swept.py: NOT_TIMERS names {timer}, which is no timer of src/ now: "
                    "take it out")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
