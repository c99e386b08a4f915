#!/usr/bin/env python3
"""Names every call under src/ that ends the process, other than the game's one way to end it itself,
`Engine::Application::EndProcess` (src/engine/core/Application.cpp), unless the place is listed below with its reason.

A host hears of that end first: the playtest driver fails a script whose game ends before its last line, naming the
line. An end anywhere else would pass it by, and a launch cut short would pass for one that ran its script. The ends
named are the standard library's and the system's (`exit`, `_exit`, `_Exit`, `quick_exit`, `abort`, `terminate`, in
any namespace of theirs) and a signal that the process sends itself (`raise`, `kill` of its own process).

    check_ends.py [ROOT]
"""
import pathlib
import re
import sys

from kept_results import KeptResults

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

THE_WAY_OUT = "src/engine/core/Application.cpp"
SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx", ".m", ".mm"}

# Where the process may end otherwise, and why.
ENDERS = {
    THE_WAY_OUT: "EndProcess itself",
    "src/engine/io/StoreCommits.cpp": "stands in for the system killing the game just before a commit, which a kill "
                                      "of the device gives nobody the time to hear of",
}

MESSAGE = ("ends the process past Engine::Application::EndProcess, which the host hears of first: call that, or list "
           "the place in check_ends.py with the reason that nobody must hear of the end")

# A call of the standard library's or the system's, not a member's nor another namespace's of the same name.
END = re.compile(r"(?<![\w.>:])(?:(?:std\s*)?::\s*)?\b(?:exit|_exit|_Exit|quick_exit|abort|terminate|raise)\s*\("
                 r"|(?<![\w.>:])(?:(?:std\s*)?::\s*)?\bkill\s*\(\s*(?:::\s*)?getpid\s*\(\s*\)")


def without_comments(text):
    """Blanks comments and string literals, keeping the lines where they were."""
    def blank(match):
        return '""' if match.group(0).startswith(("'", '"')) else re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def ends_in(text):
    """Each end's line and call."""
    return [[number, re.sub(r"\s+", "", match.group(0)).rstrip("(")]
            for number, line in enumerate(without_comments(text).splitlines(), 1) for match in END.finditer(line)]


def check():
    problems = []
    listed_ends = set()
    results = KeptResults(root, "check_ends")
    for path in sorted((root / "src").rglob("*")):
        name = path.relative_to(root).as_posix()
        if path.suffix not in SUFFIXES or not path.is_file():
            continue
        ends = results.of(name, path.read_text(encoding="utf-8", errors="ignore"), ends_in)
        if name in ENDERS:
            listed_ends.update([name] if ends else [])
        else:
            problems += [f"{name}:{number}: {call} {MESSAGE}" for number, call in ends]
    results.save()
    if not (root / THE_WAY_OUT).is_file():
        problems.append(f"{THE_WAY_OUT} under {root} is missing: the check looks in the wrong place")
    problems += [f"{name} is listed in check_ends.py but ends the process nowhere: take it off the list"
                 for name in sorted(set(ENDERS) - listed_ends) if (root / name).is_file()]
    return problems


found = check()
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
