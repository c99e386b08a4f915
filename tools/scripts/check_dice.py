#!/usr/bin/env python3
"""Names every place under src/ and tools/ that rolls dice other than through `Engine::Random` or a `RandomSource`
(src/engine/core/math/Random.cpp): the standard library's engines and its device of random numbers, and C's and the
system's own draws.

A test, a playtest's `--seed` and a replayed game seed `Random`, and every source that a game draws from follows that
seed, so that a run, a loot or a bot's choice comes out the same again. Dice drawn from an engine of one's own, seeded
by the device (`std::mt19937{std::random_device{}()}` for a vault's loot), come out otherwise at every launch, and
nothing that a test sets reaches them. Only the playtest driver, which draws its players' whims from the session's own
seed, keeps an engine of its own.

    check_dice.py [ROOT]                  reads the sources, a line at a time, before anything is built
    check_dice.py --objects BUILD [ROOT]  reads what the built objects call, and from which file and line, which no
                                          alias, macro or function pointer hides
"""
import os
import pathlib
import re
import sys

import built_calls
from kept_results import read_counted

arguments = sys.argv[1:]
objects = None
if arguments[:1] == ["--objects"]:
    objects = pathlib.Path(arguments[1])
    arguments = arguments[2:]
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])

THE_DICE = "src/engine/core/math/Random.cpp"
SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx", ".m", ".mm"}
# Who may roll dice of their own, and why. A place ending in "/" is a folder.
ROLLERS = {THE_DICE: "the one source of dice", "tools/playtest/": "the driver's players, on the session's seed"}
MESSAGE = ("rolls dice outside Engine::Random, which no test or seed reaches: draw from Engine::Random, or from a "
           "RandomSource of one's own")

# The standard library's engines, adaptors and device, and C's and the system's draws, called or named.
ENGINES = (r"random_device|mt19937(?:_64)?|mersenne_twister_engine|minstd_rand0?|default_random_engine|ranlux\w+"
           r"|knuth_b|linear_congruential_engine|subtract_with_carry_engine|discard_block_engine"
           r"|independent_bits_engine|shuffle_order_engine")
DRAWS = (r"rand|srand|rand_r|(?:random|srandom|initstate|setstate)(?:_r)?"
         r"|(?:[dejlmn]rand48|srand48|seed48|lcong48)(?:_r)?|arc4random\w*|getrandom|getentropy|random_shuffle")
# What draws from the processor or the kernel and calls nothing, which only the text shows: the processor's own
# random numbers and its counter of cycles, and the random bytes that the kernel hands each process at its start.
DEVICE_DRAWS = re.compile(r"\b(?:__rdtscp?|_rdtsc|_rdrand\d+_step|_rdseed\d+_step|__builtin_ia32_(?:rdrand|rdseed|rdtsc)"
                          r"\w*|__builtin_readcyclecounter|AT_RANDOM)\b")
TEXT = re.compile(rf"\b(?:{ENGINES})\b|(?:\bstd\s*|(?<![\w)\]>]))::\s*(?:{DRAWS})\b|(?:^|(?<=[^\w.:>\s])|(?<=\breturn))\s*(?:{DRAWS})\s*\("
                  r"|/dev/u?random\b")


def allowed(path):
    return built_calls.allowed(path, ROLLERS)


def without_comments(text):
    """Blanks comments and character literals, keeping the lines where they were (a device's path is read in its
    string); `##` pastes its tokens together."""
    blank = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    code = re.sub(r'//[^\n]*|/\*.*?\*/|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)
    return re.sub(r"[ \t]*##[ \t]*", "", code)


def read_source(name, text):
    """What one source rolls, and how many rolls of its own the one source of dice makes."""
    problems, rolls = [], 0
    for number, line in enumerate(without_comments(text).splitlines(), 1):
        for match in [*TEXT.finditer(line), *DEVICE_DRAWS.finditer(line)]:
            if name == THE_DICE:
                rolls += 1
            if not allowed(name):
                problems.append(f"{name}:{number}: {match.group(0).strip()} {MESSAGE}")
    return [problems, rolls]


def read_sources():
    return read_counted(root, "check_dice", ("src", "tools"), SUFFIXES, read_source,
                        f"{THE_DICE} under {root} rolls no dice of its own: the check looks in the wrong place")


# What a built object calls, by its demangled name: the library's engines and device, and C's and the system's draws.
SYMBOLS = re.compile(
    r"^(?:std::(?:random_device|mersenne_twister_engine<|linear_congruential_engine<|subtract_with_carry_engine<"
    r"|discard_block_engine<|independent_bits_engine<|shuffle_order_engine<)"
    # The library's experimental dice, which keep an engine of their own for each thread.
    r"|std::experimental::(?:fundamentals_v\d::)?(?:randint|reseed)<?"
    rf"|(?:{DRAWS})(?:@.*)?$)")


# The library's engines and device that an optimised object may build inline whole, by the names that its line tables
# give their constructors.
INLINED = {r"random_device": "std::random_device::random_device()",
           r"(?:mersenne_twister|linear_congruential|subtract_with_carry|discard_block|independent_bits|shuffle_order)"
           r"_engine(?:<.*>)?": "std::{}", r"randint(?:<.*>)?|reseed": "std::experimental::{}"}


def read_objects():
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None
    try:
        calls = built_calls.calls(objects, root, ("src/", "tools/"), lambda symbol: SYMBOLS.match(symbol) is not None,
                                  jobs, INLINED)
    except FileNotFoundError as error:
        return [str(error)]
    found, rolls = {}, 0
    # What calls nothing, which the objects cannot show, is read from the text still.
    for path in sorted(p for folder in ("src", "tools") for p in (root / folder).rglob("*")):
        name = path.relative_to(root).as_posix()
        if path.suffix in SUFFIXES and path.is_file() and not allowed(name):
            for number, line in enumerate(without_comments(path.read_text(errors="ignore")).splitlines(), 1):
                for match in DEVICE_DRAWS.finditer(line):
                    found.setdefault(f"{name}:{number}", f"{name}:{number}: {match.group(0)} {MESSAGE}")
    for call in calls:
        if call.written == THE_DICE:
            rolls += 1
        if allowed(call.written):
            continue
        place = f"{call.written}:{call.line}" if call.line else call.written
        built = f" (built into {call.source})" if call.written != call.source else ""
        found.setdefault(place, f"{place}: calls {call.symbol}, which {MESSAGE}{built}")
    if rolls == 0 and not built_calls.partial():
        found[""] = f"The object of {THE_DICE} under {objects} rolls no dice of its own: the check looks in the wrong place"
    return [problem for _, problem in sorted(found.items())]


found = read_objects() if objects else read_sources()
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
