#!/usr/bin/env python3
"""Names every call under src/ that ends the process, other than the game's one way to end it itself,
`Engine::Application::EndProcess` (src/engine/core/Application.cpp), unless the place is listed below with its reason.

A host hears of that end first: the playtest driver fails a script whose game ends before its last line, naming the
line. An end anywhere else would pass it by, and a launch cut short would pass for one that ran its script. The ends
named are the standard library's and the system's (`exit`, `_exit`, `_Exit`, `quick_exit`, `abort`, `terminate`, in
any namespace of theirs) and a signal that the process sends itself (`raise`, `kill` of its own process).

    check_ends.py [ROOT]                  reads the sources, a line at a time, before anything is built
    check_ends.py --objects BUILD [ROOT]  reads what the built objects call, and from which file and line, which no
                                          `using`, alias, function pointer, macro or pasted name hides
"""
import os
import pathlib
import re
import sys

import built_calls
from kept_results import KeptResults

arguments = sys.argv[1:]
objects = None
if arguments[:1] == ["--objects"]:
    objects = pathlib.Path(arguments[1])
    arguments = arguments[2:]
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])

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


# What a built object calls that ends the process, by its demangled name: the C library's ends, in every form, the
# standard library's, and the signals that a process sends itself or a thread of its own.
SYMBOLS = re.compile(r"^(?:exit|_exit|_Exit|quick_exit|abort|raise|gsignal|kill|killpg|tgkill|tkill|pthread_kill"
                     r"|sigqueue|pthread_sigqueue|pidfd_send_signal"
                     r"|__assert_fail|__assert_perror_fail|__assert|__chk_fail|std::terminate\(\)|std::quick_exit"
                     r"|std::exit|std::_Exit|std::abort"
                     # What ends the process after a message of its own: the C library's reports of an error, which
                     # exit with the status that they are given.
                     r"|err|errx|verr|verrx|error|error_at_line"
                     # What ends the thread that calls it, which is the whole game on the main one.
                     r"|pthread_exit|thrd_exit|pthread_cancel"
                     # What a signal's default ends later: an alarm, which the game never sets.
                     r"|alarm|ualarm"
                     # What puts another program in the game's place, which ends the game without a word.
                     r"|exec[lv]p?e?|execvpe|fexecve|execveat"
                     # A system call by its number, an end among them, and the handler of an end that the library
                     # keeps, called by hand.
                     r"|syscall|std::get_terminate\(\)|__gnu_cxx::__verbose_terminate_handler\(\))(?:@.*)?$")
# Where a signal is sent only to ask whether a process still lives (signal 0), which ends nothing.
PROBES = {"src/engine/io/Files.cpp": "asks whether the process that left a draft still runs, with signal 0"}
# What the compiler adds where an exception leaves a function that may throw none, which no source writes.
COMPILER_ENDS = {"__clang_call_terminate"}
LIBRARY_GUARDS = {"std::terminate()"}
# What a library's own header calls to guard itself (an assertion of a header-only library's, say), which is no end of
# the sources' where it is inlined into their code; any other end that a header holds is the one that the sources
# handed it, a std::function's made direct.
GUARDS = re.compile(r"^(?:abort|__assert_fail|__assert_perror_fail|__assert|__chk_fail|std::terminate\(\)|std::abort)"
                    r"(?:@.*)?$")
# What ends the process and calls nothing, which only the text shows: a trap, and an instruction written by hand (a
# system call or a trap of its own).
TRAPS = re.compile(r"\b__builtin_(?:trap|debugtrap)\b|(?<![\w.>:])(?:__asm__|__asm|asm)\b")


def read_objects():
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None
    try:
        calls = built_calls.calls(objects, root, ("src/",), lambda symbol: SYMBOLS.match(symbol) is not None, jobs,
                                  through_library=False, inlined_headers=lambda symbol: not GUARDS.match(symbol))
    except FileNotFoundError as error:
        return [str(error)]
    # An optimised object (the engine's) has the library's own guards inlined into it, a joinable thread's end among
    # them, at the line of the code around them; the game's objects are built unoptimised and keep only their own.
    built = built_calls.objects_of(objects, root, ("src/",))
    optimised = {built[path] for path in built_calls.optimised(built)}
    found, ways_out = {}, 0
    for call in calls:
        if call.function in COMPILER_ENDS or (call.symbol in LIBRARY_GUARDS and call.source in optimised):
            continue
        ways_out += call.written == THE_WAY_OUT
        if call.written in ENDERS or (call.written in PROBES and re.match(r"kill(?:@|$)", call.symbol)):
            continue
        place = f"{call.written}:{call.line}" if call.line else call.written
        built = f" (built into {call.source})" if call.written != call.source else ""
        found.setdefault(place, f"{place}: calls {call.symbol}, which {MESSAGE}{built}")
    for path in sorted((root / "src").rglob("*")):
        name = path.relative_to(root).as_posix()
        if path.suffix in SUFFIXES and path.is_file() and name not in ENDERS:
            text = without_comments(path.read_text(encoding="utf-8", errors="ignore"))
            for number, line in enumerate(text.splitlines(), 1):
                for match in TRAPS.finditer(line):
                    found.setdefault(f"{name}:{number}", f"{name}:{number}: {match.group(0)} traps or runs an "
                                     f"instruction by hand, which {MESSAGE}")
    if not ways_out and not built_calls.partial():
        found[""] = f"no object under {objects} ends the process in {THE_WAY_OUT}: the check looks in the wrong place"
    return [problem for _, problem in sorted(found.items())]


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


found = read_objects() if objects else check()
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
