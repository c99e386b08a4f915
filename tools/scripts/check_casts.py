#!/usr/bin/env python3
"""Names every place under src/, tools/ and tests/ that asks a class of an object with a raw `dynamic_cast` where the
engine's one cast, `Engine::IsA` and `Engine::CastTo` (src/engine/core/Cast.h), would answer it.

A `dynamic_cast` compares the names of the classes on its way in every call, and one that fails walks all the class's
bases; the one cast asks once for each class that it meets. A cast to `void*` is left alone: it finds where the whole
object begins, which no class test tells. A shared pointer's cast is left alone too, since the one cast takes plain
pointers. The places that must still cast raw are listed, with the reason, in tools/scripts/raw-casts.txt, each with
the count that it holds: the check fails on a place that holds more than its count, and on one that holds fewer, so
that the list stays true.

    check_casts.py [ROOT]
"""
import bisect
import itertools
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

THE_CAST = "src/engine/core/Cast.h"
LISTED = "tools/scripts/raw-casts.txt"
SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx", ".m", ".mm"}

# The language's cast, however spaced, and the runtime's own entry to it, which no source should name.
CAST = re.compile(r"\bdynamic_cast\b|\b__dynamic_cast\b")
VOID_TARGET = re.compile(r"\s*<\s*(?:const\s+|volatile\s+)*void\s*(?:const\s*|volatile\s*)*\*\s*>")


def without_comments(text):
    """Blanks comments and string literals, keeping the lines where they were; `##` pastes its tokens together."""
    def blank(match):
        if match.group(0).startswith(("'", '"')):
            return '""'
        return re.sub(r"[^\n]", " ", match.group(0))
    code = re.sub(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text,
                  flags=re.S)
    return re.sub(r"[ \t]*##[ \t]*", "", code)


def read_list():
    listed, problems = {}, []
    path = root / LISTED
    if not path.is_file():
        return listed, [f"{LISTED} is missing: it lists the places that must still cast raw"]
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        match = re.fullmatch(r"(\S+) (\d+) (\S.*)", line)
        if not match:
            problems.append(f"{LISTED}:{number}: write a place as \"PATH COUNT REASON\"")
            continue
        listed[match.group(1)] = int(match.group(2))
    return listed, problems


def raw_casts(text):
    """The lines of each cast in `text` that asks for a class."""
    # A line that a backslash joins to the next is one line to the compiler, even within a name.
    pieces = without_comments(text).split("\\\n")
    code = "".join(pieces)
    joins = list(itertools.accumulate(len(piece) for piece in pieces[:-1]))
    lines = []
    for match in CAST.finditer(code):
        if match.group(0) == "dynamic_cast" and VOID_TARGET.match(code, match.end()):
            continue
        lines.append(code.count("\n", 0, match.start()) + bisect.bisect_right(joins, match.start()) + 1)
    return lines


def main():
    listed, problems = read_list()
    found, seen_the_cast = {}, False
    for top in ("src", "tools", "tests"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            name = path.relative_to(root).as_posix()
            lines = raw_casts(path.read_text(encoding="utf-8", errors="ignore"))
            if name == THE_CAST:
                seen_the_cast = bool(lines)
                continue
            if lines:
                found[name] = lines
    for name, lines in sorted(found.items()):
        allowed = listed.get(name, 0)
        if len(lines) > allowed:
            listing = f", of which {LISTED} allows {allowed}" if allowed else ""
            for line in lines:
                problems.append(f"{name}:{line}: a raw dynamic_cast{listing}: ask with Engine::IsA or Engine::CastTo "
                                f"({THE_CAST}), or list the place and why it must cast raw in {LISTED}")
    for name, allowed in sorted(listed.items()):
        held = len(found.get(name, []))
        if held < allowed:
            problems.append(f"{LISTED}: {name} holds {held} raw casts, not {allowed}: lower its count")
    if not seen_the_cast:
        problems.append(f"{THE_CAST} under {root} casts nothing: the check looks in the wrong place")
    print("\n".join(problems), file=sys.stderr)
    return 1 if problems else 0


sys.exit(main())
