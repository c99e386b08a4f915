#!/usr/bin/env python3
"""Checks that every include under src/ points down the layers that docs/architecture/layers.md describes, that
the page's list of layers names every folder of src/ and none that is gone, and that the page names every
namespace of src/.

The game's folders are in the page's order too: one includes only those listed below it, but for the includes that
tools/scripts/upward-includes.txt lists, a list that may only shrink. `--prune` drops its lines that are gone, and
`--figures` counts how the game's folders include each other.

An include is judged by the file that it names, found as the compiler finds it, whatever its brackets, spelling or
macro, and through any symbolic link, and so is the file that a `__has_include` asks for: one of src/ is held to the
layers, and is written as its path from src/. Every file of src/ is read, whatever its suffix, and the headers of
cmake/ that every source is given are held as the engine's. An include that the check cannot follow (a macro that it
cannot expand, a path that climbs or starts at the root) fails, and so does one of src/ that only another program's
include folder (tools/, tests/) finds, or that names a file of src/ that is not there, as a header written at build
time would. The build's own files are read for the folders that it hands the compiler, the headers that it puts
before every source of a target and the sources that it compiles: a folder or a source outside those that the check
reads, and a header of src/ given to every source, fail it. `check_layers.py ROOT` checks another
tree."""

import argparse
import collections
import functools
import os
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
FRAMEWORK = {"foundation", "platform", "backend"}
NOT_GAME = FRAMEWORK | {"engine", "desktop"}
# A directive that pulls in a file, and what follows it: `<name>`, `"name"` or a macro that stands for one of those.
# `%:` is the digraph of `#`.
INCLUDE = re.compile(r"\s*(?:#|%:)\s*(?:include|include_next|import)\b\s*(.*)")
# The operand of `__has_include`, which names a file as an include does.
HAS_INCLUDE = re.compile(r"\b__has_include(?:_next)?\s*\(\s*((?:<[^>]*>|\"[^\"]*\"|[^)]*?))\s*\)")
# An object-like macro, and a function-like one (`#define HEADER(name) <ui/name.h>`), whose body the check cannot take.
DEFINE = re.compile(r"\s*(?:#|%:)\s*define\s+(\w+)(\()?\s*(.*)")
# The outside libraries' own macros for their headers, which no file of the project defines (`FT_FREETYPE_H`).
LIBRARY_MACRO = re.compile(r"FT_\w+_H")
TOKEN = re.compile(r"\b[A-Za-z_]\w*\b")
NAMED = re.compile(r'([<"])(.+?)[>"]')
DEVICE_HEADER = re.compile(r"SDL|GL/|GLES\d?/|EGL/")
# An entry of the page's list of layers: its indent, and the folders that it names ("states/ dialogs/").
FOLDERS = re.compile(r"( *)((?:\S+/ )*\S+/)(?: |$)")
NAMESPACE = re.compile(r"^namespace (Korvalen::\w+)\b", re.MULTILINE)


# The folders of the project that the build may hand the compiler: src/ and cmake/ to every source, and the others only
# to the tools' and the tests' programs, whose own sources the layers do not hold.
GIVEN_TO_EVERY_SOURCE = ("src", "cmake")
GIVEN_TO_PROGRAMS = ("tools", "tests", "tests/fuzz")
# The folders whose sources the build may compile: the game's, and the tools' and tests' programs'.
COMPILED = ("src", "tools", "tests")
# A call of the build's files that hands targets include folders, and the arguments that are no folder.
INCLUDE_FOLDERS = re.compile(r"\b(target_include_directories|include_directories)\s*\(([^)]*)\)", re.I)
NOT_A_FOLDER = {"PRIVATE", "PUBLIC", "INTERFACE", "SYSTEM", "BEFORE", "AFTER"}
# A folder that an outside library's package names (`${Curl_INCLUDE_DIRS}`), which holds no file of the project.
LIBRARY_FOLDER = re.compile(r"\$\{\w+_INCLUDE_DIRS?\}")
PROJECT_FOLDER = re.compile(r"^\$\{(?:PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|CMAKE_CURRENT_SOURCE_DIR)\}/?")
# A header that the build puts before every source of a target: a precompiled one, or one forced in (`-include`,
# `-imacros`).
GIVEN_HEADERS = re.compile(r"\btarget_precompile_headers\s*\(([^)]*)\)", re.I)
FORCED_HEADER = re.compile(r"(?:^|[\s\"(;])-(?:include|imacros)(?:\"?\s*\"?)([^\s\")]+)")
# A source or a glob of sources that the build compiles, as the build's files write it.
COMPILED_SOURCE = re.compile(r"(?<![\w/.*${}-])([\w/.*${}-]+\.(?:cpp|cc|cxx|c|mm?))(?![\w$\\])")


def set_root(root):
    global ROOT, SOURCES, INCLUDE_PATH, OTHER_INCLUDE_PATH, ARCHITECTURE, UPWARD
    ROOT = Path(root).resolve()
    SOURCES = ROOT / "src"
    # The folders that the build hands every source, in its order (cmake/Dependencies.cmake).
    INCLUDE_PATH = [ROOT / folder for folder in GIVEN_TO_EVERY_SOURCE]
    OTHER_INCLUDE_PATH = [ROOT / folder for folder in GIVEN_TO_PROGRAMS]
    ARCHITECTURE = ROOT / "docs" / "architecture" / "layers.md"
    UPWARD = ROOT / "tools" / "scripts" / "upward-includes.txt"


set_root(ROOT)


@functools.cache
def directives(file):
    """Each preprocessor directive of a source with its line number, as the preprocessor reads it: the lines that a
    backslash continues joined to it, and comments left out."""
    # A mark of UTF-8 at the start is no part of the first line, to the compiler as here.
    text = file.read_text(encoding="utf-8-sig", errors="replace")
    if "/*" in text:
        text = re.sub(r"/\*.*?\*/", lambda comment: " " + "\n" * comment[0].count("\n"), text, flags=re.S)
    lines = text.split("\n")
    found = []
    for number, line in enumerate(lines):
        if not line.lstrip().startswith(("#", "%:")):
            continue
        start = number
        while line.endswith("\\") and number + 1 < len(lines):
            number += 1
            line = line[:-1] + lines[number]
        found.append((start + 1, line.split("//", 1)[0]))
    return found


def macros(files):
    """Every body that each object-like macro of the sources is given (`#define SHOWN <ui/Shown.h>`); a function-like
    macro's body is None, as an include through it cannot be read."""
    found = collections.defaultdict(set)
    for file in files:
        for _, line in directives(file):
            if define := DEFINE.match(line):
                found[define[1]].add(None if define[2] else define[3].strip())
    return found


def expansions_of(argument, expansions, depth=0):
    """Every text that an include's argument may become once the project's macros in it are expanded, as far as
    they go; None among them where a macro cannot be expanded."""
    if argument[:1] in ('"', "<") or depth > 8:
        return {argument}
    token = next((token for token in TOKEN.finditer(argument) if token[0] in expansions), None)
    if token is None:
        return {argument}
    found = set()
    for body in expansions[token[0]]:
        if body is None:
            found.add(None)
        else:
            expanded = argument[: token.start()] + body + argument[token.end() :]
            found |= expansions_of(expanded, expansions, depth + 1)
    return found


def header_name(text):
    """The name that an expanded argument gives, as the preprocessor joins the tokens of `<` ... `>`, or None."""
    if text is None:
        return None
    if text.startswith('"'):
        return NAMED.match(text)
    if text.startswith("<") and ">" in text:
        return NAMED.match("<" + re.sub(r"\s+", "", text[1 : text.index(">")]) + ">")
    return None


class Include:
    """An include as written, and the file of src/ that the compiler takes for it (`named`, from src/), if any."""

    def __init__(self, file, number, written, is_system, named, unread=None):
        self.file, self.number, self.written, self.is_system, self.named = file, number, written, is_system, named
        # Why the check cannot say what file the include names, if it cannot.
        self.unread = unread


@functools.cache
def named_file(folder, written, is_system):
    """The file of src/ that an include in FOLDER names, searched as the compiler searches: beside the including
    file first for quotes, then the build's include folders, through any link. None where it names no file of src/."""
    sources = f"{SOURCES}/"
    for place in ([] if is_system else [folder]) + [str(path) for path in INCLUDE_PATH]:
        path = os.path.join(place, written)
        if os.path.isfile(path):
            path = os.path.realpath(path)
            return path.removeprefix(sources) if path.startswith(sources) else None
    return None


def found_elsewhere(written):
    """The file of the project that only the include folders of the tools' and tests' programs hold, from the root."""
    for place in OTHER_INCLUDE_PATH:
        path = place / written
        if path.is_file():
            return path.resolve().relative_to(ROOT).as_posix() if path.resolve().is_relative_to(ROOT) else None
    return None


def is_cmake_header(file):
    """A file of cmake/ that an include can reach: all but the build's scripts and lists."""
    if file.suffix in (".cmake", ".txt") or not file.is_file():
        return False
    with open(file, "rb") as text:
        return text.read(2) != b"#!"


def checked_files():
    """The files whose includes are held to the layers: all of src/, and the headers of cmake/ at any depth, with the
    name by which they are reported. A link is listed too, to be refused."""
    found = [(file, file.relative_to(SOURCES).as_posix()) for file in SOURCES.rglob("*")
             if file.is_file() or file.is_symlink()]
    cmake = ROOT / "cmake"
    found += [(file, f"../cmake/{file.relative_to(cmake).as_posix()}") for file in cmake.rglob("*")
              if is_cmake_header(file)]
    return sorted(found)


def build_files():
    return [file for file in [ROOT / "CMakeLists.txt", *sorted((ROOT / "cmake").rglob("*.cmake"))] if file.is_file()]


def build_mismatches():
    """The folders that the build hands the compiler and the sources that it compiles, where the check reads neither:
    a folder of the project beyond the known ones, one written at build time, and a source outside src/, tools/ and
    tests/."""
    known = set(GIVEN_TO_EVERY_SOURCE + GIVEN_TO_PROGRAMS)
    found = []
    for file in build_files():
        text = re.sub(r"#[^\n]*", "", file.read_text(encoding="utf-8", errors="replace"))
        where = file.relative_to(ROOT).as_posix()

        def line(match, where=where, text=text):
            return f"{where}:{text.count(chr(10), 0, match.start()) + 1}"

        for call in INCLUDE_FOLDERS.finditer(text):
            words = [word.strip('"') for word in call[2].split()]
            for word in words[1:] if call[1].lower().startswith("target_") else words:
                if word.upper() in NOT_A_FOLDER or LIBRARY_FOLDER.fullmatch(word):
                    continue
                folder = PROJECT_FOLDER.sub("", word).rstrip("/")
                if "$" in folder or os.path.isabs(folder):
                    found.append(f"{line(call)}: the build hands the compiler {word}, a folder that the layer check "
                                 "cannot read: a header written at build time, or from outside, is held to no layer")
                elif folder not in known:
                    found.append(f"{line(call)}: the build hands the compiler {folder}/, which the layer check does "
                                 "not know: keep the game's headers in src/")
        given = [(call, name) for call in GIVEN_HEADERS.finditer(text)
                 for name in re.findall(r"[<\"]([^>\"]+)[>\"]", call[1])]
        given += [(forced, forced[1].strip("<>")) for forced in FORCED_HEADER.finditer(text)]
        for call, header in given:
            if found_in := named_file(str(SOURCES), header, True):
                found.append(f"{line(call)}: the build puts {found_in} before every source of a target, which the "
                             "layers cannot hold: only the headers of cmake/ are given to every source")
        for source in COMPILED_SOURCE.finditer(text):
            if PROJECT_FOLDER.sub("", source[1]).split("/")[0] not in COMPILED:
                found.append(f"{line(source)}: the build compiles {source[1]}, outside src/, tools/ and tests/, whose "
                             "includes the layer check does not read: move it into src/")
    return found


def layer_of_source(name):
    """The headers of cmake/ are given to the engine's sources, so they are held as the engine is."""
    return "engine" if name.startswith("../cmake/") else layer_of(name)


def named_arguments(line):
    """What a directive names a file by: an include's argument, and the operand of each `__has_include` in it."""
    if include := INCLUDE.match(line):
        return [include[1].strip()]
    return [operand[1].strip() for operand in HAS_INCLUDE.finditer(line)] if "__has_include" in line else []


def includes_of(file, expansions):
    """Every include of a source, each with the file that it names; a macro's include through what it expands to."""
    found = []
    for number, line in directives(file):
        for argument in named_arguments(line):
            found += arguments_named(file, number, argument, expansions)
    return found


def arguments_named(file, number, argument, expansions):
    """The includes that one argument of a directive may stand for."""
    found = []
    for expanded in sorted(expansions_of(argument, expansions), key=str):
        written = header_name(expanded)
        if written is None:
            if expanded is None or not LIBRARY_MACRO.fullmatch(expanded):
                found.append(Include(file, number, argument, False, None, "names its file in a way that the "
                                     "layer check cannot follow: write the header's path from src/"))
            continue
        is_system = written[1] == "<"
        if os.path.isabs(written[2]) or ".." in Path(written[2]).parts:
            found.append(Include(file, number, written[2], is_system, None, "includes are rooted at src/"))
            continue
        named = named_file(os.path.dirname(file), written[2], is_system)
        unread = None
        if named is None and (elsewhere := found_elsewhere(written[2])):
            unread = (f"is found in {elsewhere} only through the include folder of another program, which the "
                      "game's build lacks: src/ includes nothing of tools/ or tests/")
        elif named is None and is_system and (SOURCES / Path(written[2]).parts[0]).is_dir():
            unread = ("names no file of src/: a header that the build would write there is held to no layer, so "
                      "keep the file in src/ or name another")
        found.append(Include(file, number, written[2], is_system, named, unread))
    return found


def layer_of(path):
    """A body in unbuilt/ belongs to the layer of the header that it stands in for."""
    return path.removeprefix("unbuilt/").split("/")[0]


def violation(layer, include):
    if include.unread:
        return include.unread
    if include.named is None:
        if not include.is_system:
            return "includes are rooted at src/"
        is_misplaced = DEVICE_HEADER.match(include.written) and layer not in ("engine", "desktop")
        return "only engine and desktop may include SDL or GL" if is_misplaced else None

    target = layer_of(include.named)
    if include.written != include.named:
        return f"includes are rooted at src/: this names {include.named}"
    if target == "desktop" and layer != "desktop":
        return "nothing may include desktop"
    if layer == "engine" and target != "engine":
        return "the engine includes nothing above it"
    if layer in FRAMEWORK and target not in FRAMEWORK | {"engine"}:
        return f"{layer} may not include the game"
    return None


def violations_in(file, name, expansions):
    if file.is_symlink():
        yield f"{shown(name)}: is a symbolic link, through which the layers cannot be told: move the file instead"
        return
    for include in includes_of(file, expansions):
        if reason := violation(layer_of_source(name), include):
            yield f"{shown(name)}:{include.number}: {include.written}: {reason}"


def shown(name):
    """A checked file's path from the project's root."""
    return os.path.normpath(f"src/{name}")


def listed_entries():
    """The folders of src/ that the page's list of layers names, in its order: "src/engine/" at the start of a line,
    and "app/" or "states/ dialogs/" where an entry of the game's begins, indented below "src/<the rest>/". Each comes
    with whether it is the game's."""
    block = ARCHITECTURE.read_text(encoding="utf-8").split("## Layers", 1)[1].split("\n\n", 2)[1]
    for line in block.splitlines():
        entry = FOLDERS.match(line)
        if not entry or "<" in entry[2]:
            continue
        if entry[1] == "    " and entry[2].startswith("src/"):
            yield entry[2].removeprefix("src/").rstrip("/"), False
        elif entry[1] == "      ":
            yield from ((word.rstrip("/"), True) for word in entry[2].split())


def listed_folders():
    return {folder for folder, _ in listed_entries()}


def game_order():
    """Each game folder's rank in the page's list, from 0 at the top."""
    return {folder: rank for rank, folder in enumerate(folder for folder, is_game in listed_entries() if is_game)}


def game_includes(files):
    """Every include of a game folder by another: (the including file, its line number, the header from src/)."""
    expansions = macros(files)
    for file in files:
        name = file.relative_to(SOURCES).as_posix()
        if layer_of(name) in NOT_GAME:
            continue
        for include in includes_of(file, expansions):
            if include.named is None or layer_of(include.named) in NOT_GAME:
                continue
            if layer_of(include.named) != layer_of(name):
                yield name, include.number, include.named


def upward_includes(files, order):
    """The includes that point from a game folder to one listed above it; a folder that the list lacks has no rank,
    and folder_mismatches reports it."""
    for name, number, header in game_includes(files):
        source, target = order.get(layer_of(name)), order.get(layer_of(header))
        if source is not None and target is not None and source > target:
            yield name, number, header


def listed_upward():
    """The lines of upward-includes.txt, "src/ui/Home.cpp: app/Main.h", without comments and blank lines."""
    lines = UPWARD.read_text(encoding="utf-8").splitlines() if UPWARD.is_file() else []
    return [line for line in lines if line.strip() and not line.startswith("#")]


def entry(name, header):
    return f"src/{name}: {header}"


def git(*arguments):
    """What git prints for the tree, or None where the tree is not a repository's root or git fails."""
    try:
        run = subprocess.run(["git", "-C", str(ROOT), *arguments], capture_output=True, text=True, check=False)
    except FileNotFoundError:
        return None
    return run.stdout if run.returncode == 0 else None


def listed_where_main_was():
    """The list as it stood where this branch left main (or origin/main), or None where there is no such commit to
    compare with, as in a tree that is not a repository."""
    if (git("rev-parse", "--show-toplevel") or "").strip() != str(ROOT):
        return None
    for branch in ("main", "origin/main"):
        if base := git("merge-base", "HEAD", branch):
            text = git("show", f"{base.strip()}:{UPWARD.relative_to(ROOT).as_posix()}")
            return None if text is None else {line for line in text.splitlines() if line.strip() and line[0] != "#"}
    return None


def grown_lines():
    """The lines that the list has gained since the branch left main: the list may only shrink, so an upward include
    that a line lets through counts as unlisted."""
    before = listed_where_main_was()
    return set() if before is None else set(listed_upward()) - before


def order_violations(files):
    order = game_order()
    grown = grown_lines()
    listed = set(listed_upward()) - grown
    found = list(upward_includes(files, order))
    rank_name = {rank: folder for folder, rank in order.items()}
    unlisted = [
        f"src/{name}:{number}: {header}: {layer_of(name)}/ is below {rank_name[order[layer_of(header)]]}/ in "
        "docs/architecture/layers.md, so it may not include it (forward-declare, include a smaller header, move the "
        "type down, or take a way that docs/architecture/layers/ways-down.md lists)"
        for name, number, header in found
        if entry(name, header) not in listed
    ]
    present = {entry(name, header) for name, _, header in found}
    gone = [
        f"tools/scripts/upward-includes.txt lists {line}, which is no longer an upward include: remove the line "
        "(check_layers.py --prune)"
        for line in sorted(listed - present)
    ]
    added = [
        f"tools/scripts/upward-includes.txt has gained {line} since this branch left main, but the list may only "
        "shrink: find another way for the include instead"
        for line in sorted(grown)
    ]
    return unlisted + gone + added


def prune(files):
    present = {entry(name, header) for name, _, header in upward_includes(files, game_order())}
    lines = UPWARD.read_text(encoding="utf-8").splitlines(keepends=True)
    kept = [line for line in lines if not line.strip() or line.startswith("#") or line.rstrip("\n") in present]
    UPWARD.write_text("".join(kept), encoding="utf-8")
    print(f"Dropped {len(lines) - len(kept)} lines of {UPWARD.relative_to(ROOT)}.")


def knots(edges, folders):
    """The strongly connected groups of folders, each as a sorted list: in one, every folder reaches every other."""
    reaches = {folder: {folder} for folder in folders}
    for source, target in edges:
        reaches[source].add(target)
    changed = True
    while changed:
        changed = False
        for folder in folders:
            wider = set().union(*(reaches[other] for other in reaches[folder]))
            if wider != reaches[folder]:
                reaches[folder], changed = wider, True
    groups = {tuple(sorted(other for other in reaches[folder] if folder in reaches[other])) for folder in folders}
    return sorted(groups, key=lambda group: (-len(group), group))


def figures(files):
    """The folder figures that issue reviews quote: pairs that include each other, the knots, upward lines."""
    lines = collections.Counter((layer_of(name), layer_of(header)) for name, _, header in game_includes(files))
    folders = sorted({folder for edge in lines for folder in edge})
    pairs = sorted((a, b) for a, b in lines if a < b and (b, a) in lines)
    thin = [pair for pair in pairs if min(lines[pair], lines[pair[::-1]]) <= 3]
    largest = knots(lines, folders)[0]
    order = game_order()
    upward = collections.Counter((layer_of(name), layer_of(header)) for name, _, header in upward_includes(files, order))
    print(f"{len(folders)} game folders; {len(pairs)} pairs include each other both ways, {len(thin)} of them with "
          "one way of 3 lines or fewer:")
    for a, b in sorted(pairs, key=lambda pair: (min(lines[pair], lines[pair[::-1]]), pair)):
        print(f"    {a} <-> {b}: {lines[a, b]} / {lines[b, a]}")
    print(f"The largest knot: {len(largest)} folders ({' '.join(largest)}).")
    print(f"{sum(upward.values())} include lines point up, over {len(upward)} pairs of folders:")
    for (a, b), count in upward.most_common():
        print(f"    {a} -> {b}: {count}")


def folder_mismatches():
    present = {folder.name for folder in SOURCES.iterdir() if folder.is_dir()}
    listed = listed_folders()
    page = "docs/architecture/layers.md"
    missing = [f"src/{name}/ is not in the list of layers of {page}" for name in sorted(present - listed)]
    gone = [f"{page} lists src/{name}/, which does not exist" for name in sorted(listed - present)]
    return missing + gone


def unnamed_namespaces(files):
    """The namespaces just below Korvalen; those inside them group a class's helpers and need no word on the page."""
    page = ARCHITECTURE.read_text(encoding="utf-8")
    used = {name for file in files for name in NAMESPACE.findall(file.read_text(encoding="utf-8", errors="replace"))}
    unnamed = sorted(name for name in used if f"`{name}`" not in page)
    return [f"docs/architecture/layers.md does not name the namespace {name}" for name in unnamed]


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--figures", action="store_true", help="count how the game's folders include each other")
    arguments.add_argument("--prune", action="store_true", help="drop the upward includes that are gone from the list")
    arguments.add_argument("root", nargs="?", default=ROOT, help="the tree to check (default: this one)")
    options = arguments.parse_args()
    set_root(options.root)
    checked = checked_files()
    files = [file for file, name in checked if not name.startswith("../") and not file.is_symlink()]
    if options.figures:
        figures(files)
        return 0
    if options.prune:
        prune(files)
        return 0
    expansions = macros(file for file, _ in checked if not file.is_symlink())
    found = [message for file, name in checked for message in violations_in(file, name, expansions)]
    found += folder_mismatches() + build_mismatches()
    found += unnamed_namespaces(files) + order_violations(files)
    print("\n".join(found) or f"The layers hold in {len(files)} files.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
