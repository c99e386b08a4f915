"""What the built objects of a build call, and from which file and line of the sources, for the checks that hold a
door by the calls that the compiled code makes: no alias, `using`, macro, lambda handed in, function pointer or second
header changes the name of the function that the code ends up calling.

An object's own name gives the source that it was built from (`CMakeFiles/game.dir/src/x/Y.cpp.o`); its line table,
which every build keeps (`-gline-tables-only`), gives the file and line where each call is written, so that a call
written in a door's header and built into its caller's object is the door's, and one written in the caller's lambda
and built into the door's template is the caller's. A call written in a library's own header (`strtol` within the
standard library's `std::stoi`, or `std::regex`'s own stream) is the library's: the call that counts is the one that
the sources make to the library's function.

The game's objects are built unoptimised and keep every such call; an optimised object (the engine's, in the
development build) may have inlined a library's function whole, and there the text is what shows it.
"""
import collections
import concurrent.futures
import os
import pathlib
import re
import subprocess

# A call that the sources make: the source whose object holds it, the file and line where it is written (the source
# and no line where the object only takes the function's address), and what it calls, demangled.
Call = collections.namedtuple("Call", "source written line symbol")

# The symbols that an object uses: those that it leaves to others, and the inline and template functions that it
# builds for itself, such as the standard library's.
USED = {"U", "W", "w", "V", "v", "u"}
OBJDUMP = "llvm-objdump-19"
# llvm-objdump's lines: the file and line where the code that follows is written, and a relocation within it.
LOCATION = re.compile(r"^; (\S+):(\d+)$")
CALL = re.compile(r"^\s+[0-9a-f]+:\s+R_\S+\s+(\S+?)(?:[+-]0x[0-9a-f]+)?$")
# readelf's line of a relocation: its offset, its type, and the symbol that it names.
RELOCATION = re.compile(r"^[0-9a-f]+\s+[0-9a-f]+\s+R_\S+\s+[0-9a-f]+\s+(\S+)\s*[+-]\s*[0-9a-f]+$")


def objects_of(build, root, tops):
    """Each object of `build` whose source still stands under one of `tops`, by that source's path under `root`."""
    built = {}
    for target in (pathlib.Path(build) / "CMakeFiles").glob("*.dir"):
        for path in target.rglob("*.o"):
            source = path.relative_to(target).as_posix()[: -len(".o")]
            if source.startswith(tops) and (pathlib.Path(root) / source).is_file():
                built[str(path)] = source
    return built


def demangled(names):
    names = list(names)
    if not names:
        return {}
    text = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True, check=True).stdout
    return dict(zip(names, text.splitlines()))


def function_name(demangled):
    """A demangled function's qualified name, without its parameters and the return type that a template's name
    begins with, which may hold a class local to a function, parentheses and all."""
    close = demangled.rfind(")")
    depth, index = 0, close
    while index >= 0:
        depth += {")": 1, "(": -1}.get(demangled[index], 0)
        if depth == 0:
            break
        index -= 1
    name = demangled[:index] if close >= 0 and index > 0 else demangled
    depth, start = 0, 0
    for index, character in enumerate(name):
        depth += {"<": 1, "(": 1, "[": 1, ">": -1, ")": -1, "]": -1}.get(character, 0)
        # A conversion's name holds the type that it converts to: `A::operator std::string`.
        if character == " " and depth == 0 and not name[start:index].endswith("operator"):
            start = index + 1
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


def calls_in(path, source, watched, root):
    """Each call or address of `path`'s code and data to a watched symbol, where it is written."""
    relocations = subprocess.run(["readelf", "-W", "-r", path], capture_output=True, text=True, check=True).stdout
    code, found, section = set(), [], None
    for line in relocations.splitlines():
        if line.startswith("Relocation section '"):
            section = line.split("'")[1].removeprefix(".rela")
        elif (entry := RELOCATION.match(line)) and entry.group(1) in watched and section:
            if section.startswith(".text"):
                code.add(section)
            elif not section.startswith((".debug", ".eh_frame")):
                # A table of pointers calls its functions from wherever it is read: the object's own source is the
                # place.
                found.append(Call(source, source, None, watched[entry.group(1)]))
    if not code:
        return found
    # The binutils read the line table of a section that a template or an inline function has to itself as if it were
    # the object's first; LLVM's reader tells the sections apart.
    listing = subprocess.run([OBJDUMP, "-d", "-l", "-r", "--no-show-raw-insn", *(f"--section={name}" for name in
                              sorted(code)), path], capture_output=True, text=True, check=True).stdout
    place = (source, None)
    for line in listing.splitlines():
        if line.startswith("Disassembly of section "):
            place = (source, None)
        elif location := LOCATION.match(line):
            place = (written_at(location.group(1), root), int(location.group(2)))
        elif (call := CALL.match(line)) and call.group(1) in watched and place[0] is not None:
            found.append(Call(source, place[0], place[1], watched[call.group(1)]))
    return found


def calls(build, root, tops, wanted, jobs=None):
    """Each call that the objects of `tops` make to a function whose demangled name `wanted` matches. Raises
    FileNotFoundError when the build holds no such objects."""
    built = objects_of(build, root, tops)
    if not built:
        raise FileNotFoundError(f"{build} holds no objects of {', '.join(tops)}: build it first")
    uses = collections.defaultdict(set)
    paths = sorted(built)
    for start in range(0, len(paths), 200):
        listed = subprocess.run(["nm", "-A", *paths[start:start + 200]], capture_output=True, text=True,
                                check=True).stdout
        for line in listed.splitlines():
            # "OBJECT:VALUE TYPE NAME", the value blank for a symbol left to others; a mangled name holds no colon.
            path, _, entry = line.rpartition(":")
            fields = entry.split()
            if len(fields) >= 2 and fields[-2] in USED:
                uses[path].add(fields[-1])
    names = demangled(set().union(*uses.values()))
    watched = {name: plain for name, plain in names.items() if wanted(plain)}
    candidates = {path: {name: watched[name] for name in used if name in watched} for path, used in uses.items()}
    candidates = {path: names for path, names in candidates.items() if names}
    found = []
    with concurrent.futures.ThreadPoolExecutor(jobs or os.cpu_count()) as pool:
        listings = [pool.submit(calls_in, path, built[path], names, root) for path, names in sorted(candidates.items())]
        for listing in listings:
            found += listing.result()
    return found


def allowed(path, places):
    """Whether `path` is one of `places`, where a place that ends in "/" is a folder."""
    return any(path == place or (place.endswith("/") and path.startswith(place)) for place in places)
