#!/usr/bin/env python3
"""Names every place under src/, tools/ and tests/ that asks a class of an object with a raw `dynamic_cast` where the
engine's one cast, `Engine::IsA` and `Engine::CastTo` (src/engine/core/Cast.h), would answer it.

A `dynamic_cast` compares the names of the classes on its way in every call, and one that fails walks all the class's
bases; the one cast asks once for each class that it meets. A cast to `void*` is left alone: it finds where the whole
object begins, which no class test tells. A shared pointer's cast is left alone too, since the one cast takes plain
pointers. The places that must still cast raw are listed, with the reason, in tools/scripts/raw-casts.txt, each with
the count that it holds: the check fails on a place that holds more than its count, and on one that holds fewer, so
that the list stays true.

    check_casts.py [ROOT]                  reads the sources, before anything is built
    check_casts.py --objects BUILD [ROOT]  reads where the built objects call the runtime's cast, which no macro,
                                           pasted name or alias can hide: only the one cast's own function may
"""
import bisect
import concurrent.futures
import itertools
import os
import pathlib
import re
import subprocess
import sys

import built_calls
from built_calls import function_name, objects_of

arguments = sys.argv[1:]
objects = None
if arguments[:1] == ["--objects"]:
    objects = pathlib.Path(arguments[1])
    arguments = arguments[2:]
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])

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


# Where the built code may call the runtime's cast: the one cast's own function, and the libraries' headers, whose
# shared pointers' casts the one cast does not take.
THE_CASTS_FUNCTION = "Korvalen::Engine::Detail::AskTheLanguage<"
LIBRARIES = ("std::", "__gnu_cxx::", "testing::", "rapidjson::", "fmt::", "glm::", "httplib::")


def split_files(listing, batch):
    """readelf's listing of each file of `batch`, which names each only when there are several."""
    if len(batch) == 1:
        return [(batch[0], listing)]
    parts = re.split(r"^File: (.+)$", listing, flags=re.M)
    return [(parts[index].strip(), parts[index + 1]) for index in range(1, len(parts), 2)]


def casting_functions(text):
    """The mangled name of each function of one object's listing that calls the runtime's cast: by the section that
    holds the call, and within it by the function symbol that spans the call's place."""
    sections, functions, calls = {}, [], []
    relocations = None
    for line in text.splitlines():
        # Most lines are relocations, of which only the cast's count: each other kind of line is told by a plain
        # test of its text before a pattern reads it.
        if relocations:
            if line.startswith("Relocation section '"):
                relocations = line.split("'")[1].removeprefix(".rela")
            elif line.startswith("Symbol table '"):
                relocations = None
            elif "__dynamic_cast" in line and re.search(r"\s__dynamic_cast\b", line):
                calls.append((relocations, int(line.split()[0], 16)))
        elif line.startswith("Relocation section '"):
            relocations = line.split("'")[1].removeprefix(".rela")
        elif "FUNC" in line and (symbol := re.match(
                r"\s*\d+:\s+([0-9a-f]+)\s+(0x[0-9a-f]+|\d+)\s+FUNC\s+\S+\s+\S+\s+(\d+)\s+(\S+)", line)):
            functions.append((int(symbol.group(3)), int(symbol.group(1), 16), int(symbol.group(2), 0),
                              symbol.group(4)))
        elif "[" in line and (header := re.match(r"\s*\[\s*(\d+)\]\s+(\S+)", line)):
            sections[header.group(2)] = int(header.group(1))
    found = []
    for section, offset in calls:
        index = sections.get(section)
        names = [name for place, value, size, name in functions if place == index and value <= offset < value + size]
        found.append(names[0] if names else f"(a function of {section})")
    return found


def read_objects():
    """Each call of the runtime's cast that a built object of src/, tools/ or tests/ makes where it may not, by the
    file and line where it is written, and the function that makes it."""
    listed, problems = read_list()
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None
    try:
        calls = built_calls.calls(objects, root, ("src/", "tools/", "tests/"), lambda symbol: symbol == "__dynamic_cast",
                                  jobs, through_library=False)
    except FileNotFoundError:
        return [] if built_calls.partial() else [f"{objects} holds no objects of src/: build it first"]
    names = built_calls.demangled({call.function for call in calls if call.function})
    found, seen_the_cast = set(), False
    for call in calls:
        function = names.get(call.function, call.function or f"a table of {call.source}")
        name = function_name(function)
        # The one cast's own function, where the object keeps no lines, is known by its name.
        if call.written == THE_CAST or name.startswith(THE_CASTS_FUNCTION):
            seen_the_cast = True
            continue
        # A library's function casts for the sources where their lambda is built into it (a thread's runner, a
        # callback's), on the sources' line.
        if (name.startswith(LIBRARIES) and not call.line) or call.written in listed or call.source in listed:
            continue
        place = f"{call.written}:{call.line}" if call.line else call.written
        built = f" (built into {call.source})" if call.written != call.source else ""
        found.add(f"{place}: {function} calls the runtime's dynamic_cast: ask with Engine::IsA or Engine::CastTo "
                  f"({THE_CAST}), or list the place and why it must cast raw in {LISTED}{built}")
    if not seen_the_cast and not built_calls.partial():
        problems.append(f"No object under {objects} calls the runtime's cast from {THE_CASTS_FUNCTION}...>: the check "
                        "looks in the wrong place")
    return problems + sorted(found)


def main():
    if objects:
        problems = read_objects()
        print("\n".join(problems), file=sys.stderr)
        return 1 if problems else 0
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
