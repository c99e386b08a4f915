"""What the built objects of a build call, and from which file and line of the sources, for the checks that hold a
door by the calls that the compiled code makes: no alias, `using`, macro, lambda handed in, function pointer or second
header changes the name of the function that the code ends up calling.

An object's own name gives the source that it was built from (`CMakeFiles/game.dir/src/x/Y.cpp.o`); its line table,
which every build keeps (`-gline-tables-only`), gives the file and line where each call is written, so that a call
written in a door's header and built into its caller's object is the door's, and one written in the caller's lambda
and built into the door's template is the caller's. A call written in a library's own header (`strtol` within the
standard library's `std::stoi`, or `std::regex`'s own stream) is the library's: the call that counts is the one that
the sources make to the library's function.

The game's objects are built unoptimised and keep every such call. An optimised object (the engine's, in the
development build) may have inlined a library's function whole, `std::from_chars` or `atoi`, and left no call of it, or
only a call written in the library's header: the object's debugging entries still name each function inlined into
its code, and the file and line where it was called, which `inlined` reads.

A sanitized or threads build is judged the same way: the tables that its instrumentation adds (the coverage's list of
the object's own functions, say) and the typeinfo that a sanitizer's description of a type names are no calls.
"""
import bisect
import collections
import concurrent.futures
import functools
import json
import os
import pathlib
import re
import subprocess

# A call that the sources make: the source whose object holds it, the file and line where it is written (the source
# and no line where the object only takes the function's address), what it calls, demangled, and the mangled name of
# the function whose code makes it (none for a table's).
Call = collections.namedtuple("Call", "source written line symbol function", defaults=(None,))

# The symbols that an object uses: those that it leaves to others, and the inline and template functions that it
# builds for itself, such as the standard library's.
USED = {"U", "W", "w", "V", "v", "u"}
# What the compiler makes of a class beside its functions, which no source calls: a sanitizer's description of a type
# names its typeinfo, whatever the type.
DATA = ("typeinfo for ", "typeinfo name for ", "vtable for ", "construction vtable for ", "VTT for ",
        "guard variable for ")
# The tables that a build's instrumentation adds, which list the object's own functions and call none of them: the
# coverage's program counters, guards and counters, the address sanitizer's globals, the profiler's records, and the
# entries that a function's patching keeps.
INSTRUMENTATION = ("__sancov_", "asan_globals", ".ASAN", "__llvm_prf_", "__llvm_covfun", "__patchable_function_entries",
                   ".stack_sizes")
OBJDUMP = "llvm-objdump-19"
# llvm-objdump's lines: the file and line where the code that follows is written, and a relocation within it.
LOCATION = re.compile(r"^; (\S+):(\d+)$")
CALL = re.compile(r"^\s+[0-9a-f]+:\s+R_\S+\s+(\S+?)(?:[+-]0x[0-9a-f]+)?$")
FUNCTION = re.compile(r"^[0-9a-f]+ <(\S+)>:$")
# readelf's line of a relocation: its offset, its type, and the symbol that it names.
RELOCATION = re.compile(r"^([0-9a-f]+)\s+[0-9a-f]+\s+R_\S+\s+[0-9a-f]+\s+(\S+)\s*[+-]\s*[0-9a-f]+$")
# readelf's lines of a section's header, by its number and name, and of a function's symbol: its start, its size, the
# number of its section and its name.
SECTION = re.compile(r"^\s+\[\s*(\d+)\]\s+(\S+)\s")
# A relocation section's heading: where in the file it lies.
RELOCATION_HEADING = re.compile(r"' at offset 0x([0-9a-f]+) contains")
SYMBOL = re.compile(r"^\s+\d+:\s+([0-9a-f]+)\s+(\S+)\s+FUNC\s+\S+\s+\S+\s+(\d+)\s+(\S+)$")


# A file that lists, a line each, the objects that a quick loop has just built: where it is set, a check reads those
# alone, and says nothing of what it would count in a whole build.
CHANGED = "BRISKLANE_CHANGED_OBJECTS"


def partial():
    """Whether the check reads only the objects that were just built, rather than the whole build."""
    return bool(os.environ.get(CHANGED))


def objects_of(build, root, tops):
    """Each object of `build` whose source still stands under one of `tops`, by that source's path under `root`;
    only those that were just built, where a quick loop says which."""
    built = {}
    changed = None
    if partial():
        changed = {os.path.realpath(line) for line in pathlib.Path(os.environ[CHANGED]).read_text().splitlines()
                   if line}
    for target in (pathlib.Path(build) / "CMakeFiles").glob("*.dir"):
        for path in target.rglob("*.o"):
            if changed is not None and os.path.realpath(path) not in changed:
                continue
            source = path.relative_to(target).as_posix()[: -len(".o")]
            if source.startswith(tops) and (pathlib.Path(root) / source).is_file():
                built[str(path)] = source
    return built


def demangled(names):
    names = list(names)
    # Each name is demangled once, however often a check asks.
    unknown = [name for name in dict.fromkeys(names) if name not in DEMANGLED]
    if unknown:
        text = subprocess.run(["c++filt"], input="\n".join(unknown), capture_output=True, text=True,
                              check=True).stdout
        DEMANGLED.update(zip(unknown, text.splitlines()))
    return {name: DEMANGLED[name] for name in names}


DEMANGLED = {}


# The standard library's namespaces, but for the parts whose readings of text are their own: a pattern's counts.
LIBRARY = re.compile(r"(?:std|__gnu_cxx)::(?!__detail::|(?:__cxx11::)?(?:basic_regex|regex_traits)<)")
BRACKETS = re.compile(r"[()]")
NESTING = re.compile(r"[<>()\[\] ]")
OPENS = {"<": 1, "(": 1, "[": 1, ">": -1, ")": -1, "]": -1}


def function_name(demangled):
    """A demangled function's qualified name, without its parameters and the return type that a template's name
    begins with, which may hold a class local to a function, parentheses and all."""
    close = demangled.rfind(")")
    name = demangled
    if close >= 0:
        depth = 0
        # The parameters' opening parenthesis, the one that closes the last: only brackets are stepped over.
        for bracket in reversed([match.start() for match in BRACKETS.finditer(demangled, 0, close + 1)]):
            depth += 1 if demangled[bracket] == ")" else -1
            if depth == 0:
                name = demangled[:bracket] if bracket > 0 else demangled
                break
    if " " not in name:
        return name
    depth, start = 0, 0
    for match in NESTING.finditer(name):
        character, index = match.group(0), match.start()
        # A conversion's name holds the type that it converts to: `A::operator std::string`.
        if character == " ":
            if depth == 0 and not name[start:index].endswith("operator"):
                start = index + 1
        else:
            depth += OPENS[character]
    return name[start:]


def written_at(location, root):
    """A line table's file under the root, as the build named it ("./src/x.cpp", or "./build/dev/./src/x.h" for a
    file that the compiler found through an include folder); None for a file outside the project."""
    if location.startswith("/"):
        try:
            return pathlib.Path(location).resolve().relative_to(pathlib.Path(root).resolve()).as_posix()
        except ValueError:
            return None
    return location.rsplit("/./", 1)[-1].removeprefix("./")


def calls_in(path, source, watched, root, library=lambda name: False, through_library=True, inlined_headers=False,
             library_callers=False):
    """Each call or address of `path`'s code and data to a watched symbol, where it is written. A function of the
    library's that the object builds for itself (`library` tells them by their mangled names) and that calls a watched
    one, itself or through another such, is watched as well, as what it calls: a view that reads numbers from a
    stream calls its stream's reader in the library's own header. Without `through_library`, only the sources' own
    calls count: the library's guards of its own (a joinable thread replaced ends the process) are no call of theirs.
    With `inlined_headers` (True, or what tells the watched names that it takes), a call written in a library's
    header and inlined into the sources' own function (a stream's reader of a number, whose inline operator calls the
    library's extractor) counts at the line of that function where the code around it was last written. With
    `library_callers`, a call that the library's own function makes (its invoker's of a lambda) counts too, at the
    object's source."""
    table = subprocess.run(["readelf", "-W", "-S", "-s", "-r", path], capture_output=True, text=True,
                           check=True).stdout
    sections, functions, referring, found, section = {}, collections.defaultdict(list), {}, [], None
    # readelf cuts a long name short in a relocation section's heading, a template's among them, but not in the list of
    # sections, where each relocation section says where it lies and which section it relocates.
    relocated = {}
    for line in table.splitlines():
        if entry := RELOCATION.match(line):
            if section:
                referring.setdefault(entry.group(2), []).append((section, int(entry.group(1), 16)))
        elif line.startswith("Relocation section '"):
            section = line.split("'")[1].removeprefix(".rela")
            if placed := RELOCATION_HEADING.search(line):
                section = relocated.get(int(placed.group(1), 16), section)
        elif header := SECTION.match(line):
            sections[header.group(1)] = header.group(2)
            fields = line.split("]", 1)[1].split()
            if len(fields) >= 8 and fields[1] == "RELA" and fields[-2].isdigit():
                relocated[int(fields[3], 16)] = fields[-2]
        elif symbol := SYMBOL.match(line):
            functions[sections.get(symbol.group(3))].append((int(symbol.group(1), 16), int(symbol.group(2), 0),
                                                             symbol.group(4)))
    referring = {symbol: [(sections.get(place, place), offset) for place, offset in places]
                 for symbol, places in referring.items()}
    starts = {}
    for name, each in functions.items():
        each.sort()
        starts[name] = [start for start, _, _ in each]

    def within(section, offset):
        """The functions, aliases and all, whose code holds that offset of the section."""
        each = functions[section]
        index = bisect.bisect_right(starts.get(section, []), offset) - 1
        first = each[index][0] if index >= 0 else None
        named = set()
        while index >= 0 and each[index][0] == first:
            if offset < each[index][0] + each[index][1]:
                named.add(each[index][2])
            index -= 1
        return named

    # The library's own functions in the object that call a watched one, themselves or through another such.
    reaching, waiting = dict(watched), [name for name in watched if name in referring and through_library]
    while waiting:
        reached = waiting.pop()
        for section, offset in referring.get(reached, []):
            if section.startswith(".text"):
                for caller in within(section, offset):
                    if caller not in reaching and library(caller):
                        reaching[caller] = reaching[reached]
                        waiting.append(caller)
    code = set()
    for symbol in reaching:
        for section, offset in referring.get(symbol, []):
            if section.startswith(".text"):
                callers = within(section, offset)
                # A function that names its own address calls nothing: the address sanitizer writes it into the
                # frame of each function with locals of its own, at the function's first line.
                if symbol in callers:
                    continue
                # The library's own functions are read too: a lambda of the sources' may be built into one (a
                # thread's or a callback's runner), where its lines are still the sources'.
                code.add((section, offset))
            elif symbol in watched and not section.startswith((".debug", ".eh_frame", *INSTRUMENTATION)):
                # A table of pointers calls its functions from wherever it is read: the object's own source is the
                # place.
                found.append(Call(source, source, None, watched[symbol]))
    if not code:
        return found
    # Only the functions that make the calls are listed, which is a small part of a large object.
    calling = set()
    for section, offset in code:
        if not (named := within(section, offset)):
            calling = set()
            break
        calling |= named
    # The binutils read the line table of a section that a template or an inline function has to itself as if it were
    # the object's first; LLVM's reader tells the sections apart.
    chosen = [f"--disassemble-symbols={','.join(sorted(calling))}"] if calling else []
    listing = subprocess.run([OBJDUMP, "-d", "-l", "-r", "--no-show-raw-insn", *chosen,
                              *(f"--section={name}" for name in sorted({name for name, _ in code})), path],
                             capture_output=True, text=True, check=True).stdout
    # A call within the library's own function counts where that is called; one written in the library's header and
    # inlined into the sources' function counts by the inlined function's own entry (`inlined`). What the library
    # does with a function that it was handed is the sources' doing, wherever it is built: the library's invoker
    # (bits/invoke.h) calls what a `std::function`, `std::bind`, `std::invoke`, `std::apply` or a thread was given, and
    # an address that the library's header takes (a `std::function` made from a function) is the one that it was
    # given, whereas the library's calls of its own (a thread's guard that ends the process) are no call of theirs.
    place, function, own, section, instruction, written_in = (source, None), None, None, None, None, ""
    unplaced = []
    for line in listing.splitlines():
        if line.startswith("Disassembly of section "):
            place, own, section = (source, None), None, line.removeprefix("Disassembly of section ").rstrip(":")
        elif start := FUNCTION.match(line):
            place, function, own = (source, None), start.group(1), None
        elif location := LOCATION.match(line):
            place = (written_at(location.group(1), root), int(location.group(2)))
            own = place if place[0] is not None else own
            written_in = location.group(1)
        elif code_line := INSTRUCTION.match(line):
            instruction = (int(code_line.group(1), 16), code_line.group(2))
        elif (call := CALL.match(line)) and call.group(1) in reaching and call.group(1) != function:
            symbol = reaching[call.group(1)]
            ours = not library(function or "")
            handed = written_in.endswith(INVOKER) or (ours and instruction and not CALLING.match(instruction[1]))
            if place[0] is not None:
                found.append(Call(source, place[0], place[1], symbol, function))
            elif not ours and library_callers:
                found.append(Call(source, source, None, symbol, function))
            elif not ours and not handed:
                continue
            elif own and (handed or inlined_headers is True or (inlined_headers and inlined_headers(symbol))):
                found.append(Call(source, own[0], own[1], symbol, function))
            elif handed and instruction:
                unplaced.append((section, instruction[0], symbol, function))
    found += placed_by_inlining(path, source, root, unplaced, functions)
    return found


# The library's header that calls whatever callable it was handed, and the instructions that call or jump, of which
# any other that names a function takes its address.
INVOKER = "/bits/invoke.h"
CALLING = re.compile(r"^(?:callq?|jmpq?|j[a-z]+)\b")
INSTRUCTION = re.compile(r"^\s+([0-9a-f]+):\s+([a-z].*)$")


def placed_by_inlining(path, source, root, unplaced, functions):
    """Each of the `unplaced` calls (section, offset, symbol, function), written in the library's header within a
    function of which no line is the sources' own, where the sources call the library's function that makes it: the
    innermost caller in the sources that the object's inlining entries give, for a function of the object's first
    section of code (where no other begins at its offset); the object's own source for any other. `functions` gives
    each section's functions as (start, size, name)."""
    if not unplaced:
        return []
    starts = {name: (start, start + size) for start, size, name in functions.get(".text", [])}
    entries = []
    if any(section == ".text" and starts.get(function, (0,))[0] for section, _, _, function in unplaced):
        listing = subprocess.run(["llvm-dwarfdump-19", "--debug-info", path], capture_output=True, text=True).stdout
        entry = None
        for line in listing.splitlines():
            if tag := ENTRY_AT.match(line):
                entry = {"depth": len(tag.group(1)), "tag": tag.group(2), "ranges": []}
                entries.append(entry)
            elif entry is None:
                continue
            elif low := LOW_PC.match(line):
                entry["low"] = int(low.group(1), 16)
            elif high := HIGH_PC.match(line):
                entry["ranges"].append((entry.get("low", 0), int(high.group(1), 16)))
            elif line.strip().startswith("DW_AT_ranges"):
                entry["ranges"] += [(int(a, 16), int(b, 16)) for a, b in RANGE.findall(line)]
            elif called := CALL_FILE.match(line):
                entry["file"] = called.group(1)
            elif number := CALL_LINE.match(line):
                entry["line"] = int(number.group(1))

    def innermost(function, offset):
        span = starts.get(function)
        if not span or not span[0]:
            return None
        inside, found = False, None
        for entry in entries:
            if entry["tag"] == "subprogram":
                inside = (span[0], span[1]) in entry["ranges"]
                depth = entry["depth"]
            elif inside and entry["tag"] == "inlined_subroutine" and entry["depth"] > depth and \
                    any(low <= offset < high for low, high in entry["ranges"]) and entry.get("file"):
                written = written_at(entry["file"], root)
                if written is not None and entry.get("line"):
                    found = (written, entry["line"])
        return found

    return [Call(source, *((section == ".text" and innermost(function, offset)) or (source, None)), symbol, function)
            for section, offset, symbol, function in unplaced]


ENTRY_AT = re.compile(r"^0x[0-9a-f]+:(\s+)DW_TAG_(\w+)")
LOW_PC = re.compile(r"^\s+DW_AT_low_pc\s+\(0x([0-9a-f]+)")
HIGH_PC = re.compile(r"^\s+DW_AT_high_pc\s+\(0x([0-9a-f]+)")
RANGE = re.compile(r"\[0x([0-9a-f]+), 0x([0-9a-f]+)\)")


# llvm-dwarfdump's lines of an entry: its start, the function that it inlines (as the line tables name it: unqualified,
# with a template's arguments), and the file and line of the call that it stands for.
ENTRY = re.compile(r"^0x[0-9a-f]+: DW_TAG_(\w+)")
ORIGIN = re.compile(r'^\s+DW_AT_abstract_origin\s+\(0x[0-9a-f]+ "(.*)"\)$')
CALL_FILE = re.compile(r'^\s+DW_AT_call_file\s+\("(.*)"\)$')
CALL_LINE = re.compile(r"^\s+DW_AT_call_line\s+\((\d+)\)$")


def optimised(built):
    """The objects of `built` that the build's list of commands compiles optimised, which alone inline a library's
    functions; all of them where the build keeps no such list."""
    paths = sorted(built)
    folder = next((parent for parent in pathlib.Path(paths[0]).parents if parent.name == "CMakeFiles"), None) \
        if paths else None
    listed = folder.parent / "compile_commands.json" if folder else None
    if not listed or not listed.is_file():
        return paths
    levels = {}
    for command in json.loads(listed.read_text()):
        words = command.get("command", "").split()
        if "-o" in words and words.index("-o") + 1 < len(words):
            level = [word for word in words if re.fullmatch(r"-O[0-3sgz]?|-Ofast", word)]
            levels[words[words.index("-o") + 1]] = level[-1] if level else "-O0"
    return [path for path in paths if levels.get(os.path.relpath(path, folder.parent), "-O1") != "-O0"]


def inlined(built, root, names, jobs=None):
    """Each call of a library's function that an optimised object inlined into the sources' code, which may leave no
    call of its own: `names` maps the unqualified name that the line tables give it (`from_chars<int>`, `stoi`) to the
    qualified one that the checks watch, or to None."""
    # LLVM's expressions are POSIX's extended ones.
    posix = lambda pattern: pattern.replace("(?:", "(").replace(r"\w", "[[:alnum:]_]").replace(r"\d", "[0-9]")
    expression = "^(" + "|".join(f"({posix(pattern)})" for pattern in names) + ")$"
    patterns = [(re.compile(f"^(?:{pattern})$"), qualified) for pattern, qualified in names.items()]

    def read(paths):
        listing = subprocess.run(["llvm-dwarfdump-19", "--regex", f"--name={expression}", *paths],
                                 capture_output=True, text=True, check=True).stdout
        found, path, entry = [], None, None

        def close():
            if entry and entry.get("file") and entry.get("line"):
                written = written_at(entry["file"], root)
                name = next((q for p, q in patterns if p.match(entry["name"])), None)
                if written is not None and name:
                    found.append(Call(built[path], written, entry["line"], name.format(entry["name"])))

        for line in listing.splitlines():
            if line.endswith("file format elf64-x86-64"):
                close()
                path, entry = line.split(":\t", 1)[0], None
            elif start := ENTRY.match(line):
                close()
                entry = {} if start.group(1) == "inlined_subroutine" else None
            elif entry is None:
                continue
            elif origin := ORIGIN.match(line):
                entry["name"] = origin.group(1)
            elif called := CALL_FILE.match(line):
                entry["file"] = called.group(1)
            elif number := CALL_LINE.match(line):
                entry["line"] = int(number.group(1))
        close()
        return found

    paths = optimised(built)
    found = []
    with concurrent.futures.ThreadPoolExecutor(jobs or os.cpu_count()) as pool:
        for listing in [pool.submit(read, paths[start:start + 50]) for start in range(0, len(paths), 50)]:
            found += listing.result()
    return found


# The symbols of each batch of objects that a check has read, by the batch.
SYMBOLS = {}


def calls(build, root, tops, wanted, jobs=None, inlines=None, through_library=True, inlined_headers=False,
          defined=False, library_callers=False):
    """Each call that the objects of `tops` make to a function whose demangled name `wanted` matches, and with
    `inlines` (as `inlined` takes them) each such call that an optimised object inlined; without `through_library`,
    none that the library's own functions make for them; with `defined`, the calls of the objects' own functions as
    well; with `library_callers`, those that the library's own functions make. Raises FileNotFoundError when the build
    holds no such objects."""
    built = objects_of(build, root, tops)
    if not built and partial():
        return []
    if not built:
        raise FileNotFoundError(f"{build} holds no objects of {', '.join(tops)}: build it first")
    uses = collections.defaultdict(set)
    paths = sorted(built)

    def listed(batch):
        # A check that asks again (for the callers of what it found) reads the same objects' symbols once.
        key = tuple(batch)
        if key not in SYMBOLS:
            SYMBOLS[key] = subprocess.run(["nm", "-A", *batch], capture_output=True, text=True, check=True).stdout
        return SYMBOLS[key]

    with concurrent.futures.ThreadPoolExecutor(jobs or os.cpu_count()) as pool:
        for listing in pool.map(listed, [paths[start:start + 100] for start in range(0, len(paths), 100)]):
            for line in listing.splitlines():
                # "OBJECT:VALUE TYPE NAME", the value blank for a symbol left to others; a mangled name holds no colon.
                path, _, entry = line.rpartition(":")
                fields = entry.split()
                if len(fields) >= 2 and (fields[-2] in USED or (defined and fields[-2] in "Tt")):
                    uses[path].add(fields[-1])
    names = demangled(set().union(*uses.values()))
    watched = {name: plain for name, plain in names.items() if not plain.startswith(DATA) and wanted(plain)}
    candidates = {path: {name: watched[name] for name in used if name in watched} for path, used in uses.items()}
    candidates = {path: names for path, names in candidates.items() if names}
    # The standard library's own functions, by their mangled names; a lambda of the sources' handed to one is the
    # sources'.
    library = functools.cache(lambda name: name in names and LIBRARY.match(function_name(names[name])) is not None
                              and "lambda" not in names[name])
    found = []
    with concurrent.futures.ThreadPoolExecutor(jobs or os.cpu_count()) as pool:
        listings = [pool.submit(calls_in, path, built[path], names, root, library, through_library, inlined_headers,
                                library_callers)
                    for path, names in sorted(candidates.items())]
        for listing in listings:
            found += listing.result()
    if inlines:
        found += inlined(built, root, inlines, jobs)
    return found


def allowed(path, places):
    """Whether `path` is one of `places`, where a place that ends in "/" is a folder."""
    return any(path == place or (place.endswith("/") and path.startswith(place)) for place in places)
