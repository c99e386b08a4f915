#!/usr/bin/env python3
"""Checks that every include under src/ points down the layers that docs/architecture.md describes, that the page's
list of layers names every folder of src/ and none that is gone, and that the page names every namespace of src/.

The game's folders are in the page's order too: one includes only those listed below it, but for the includes that
tools/scripts/upward-includes.txt lists, a list that may only shrink. `--prune` drops its lines that are gone, and
`--figures` counts how the game's folders include each other."""

import argparse
import collections
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
ARCHITECTURE = ROOT / "docs" / "architecture.md"
UPWARD = ROOT / "tools" / "scripts" / "upward-includes.txt"
FRAMEWORK = {"foundation", "platform", "backend"}
NOT_GAME = FRAMEWORK | {"engine", "desktop"}
INCLUDE = re.compile(r'\s*#\s*include\s*([<"])(.+?)[>"]')
DEVICE_HEADER = re.compile(r"SDL|GL/|GLES\d?/|EGL/")
# An entry of the page's list of layers: its indent, and the folders that it names ("states/ dialogs/").
FOLDERS = re.compile(r"( *)((?:\S+/ )*\S+/)(?: |$)")
NAMESPACE = re.compile(r"^namespace (Korvalen::\w+)\b", re.MULTILINE)


def layer_of(path):
    """A body in unbuilt/ belongs to the layer of the header that it stands in for."""
    return path.removeprefix("unbuilt/").split("/")[0]


def violation(layer, header, is_system):
    if is_system:
        is_misplaced = DEVICE_HEADER.match(header) and layer not in ("engine", "desktop")
        return "only engine and desktop may include SDL or GL" if is_misplaced else None

    target = layer_of(header)
    if not (SOURCES / header).is_file() or ".." in header:
        return "includes are rooted at src/"
    if target == "desktop" and layer != "desktop":
        return "nothing may include desktop"
    if layer == "engine" and target != "engine":
        return "the engine includes nothing above it"
    if layer in FRAMEWORK and target not in FRAMEWORK | {"engine"}:
        return f"{layer} may not include the game"
    return None


def violations_in(file):
    name = file.relative_to(SOURCES).as_posix()
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        include = INCLUDE.match(line)
        if include and (reason := violation(layer_of(name), include[2], include[1] == "<")):
            yield f"src/{name}:{number}: {include[2]}: {reason}"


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
    """Every include of a game folder by another: (the including file, its line number, the header)."""
    for file in files:
        name = file.relative_to(SOURCES).as_posix()
        if layer_of(name) in NOT_GAME:
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            if not include or include[1] == "<" or layer_of(include[2]) in NOT_GAME:
                continue
            if layer_of(include[2]) != layer_of(name):
                yield name, number, include[2]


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


def order_violations(files):
    order = game_order()
    listed = set(listed_upward())
    found = list(upward_includes(files, order))
    rank_name = {rank: folder for folder, rank in order.items()}
    unlisted = [
        f"src/{name}:{number}: {header}: {layer_of(name)}/ is below {rank_name[order[layer_of(header)]]}/ in "
        "docs/architecture.md, so it may not include it (forward-declare, include a smaller header or move the type "
        "down)"
        for name, number, header in found
        if entry(name, header) not in listed
    ]
    present = {entry(name, header) for name, _, header in found}
    gone = [
        f"tools/scripts/upward-includes.txt lists {line}, which is no longer an upward include: remove the line "
        "(check_layers.py --prune)"
        for line in sorted(listed - present)
    ]
    return unlisted + gone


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
    missing = [f"src/{name}/ is not in the list of layers of docs/architecture.md" for name in sorted(present - listed)]
    gone = [f"docs/architecture.md lists src/{name}/, which does not exist" for name in sorted(listed - present)]
    return missing + gone


def unnamed_namespaces(files):
    """The namespaces just below Korvalen; those inside them group a class's helpers and need no word on the page."""
    page = ARCHITECTURE.read_text(encoding="utf-8")
    used = {name for file in files for name in NAMESPACE.findall(file.read_text(encoding="utf-8"))}
    unnamed = sorted(name for name in used if f"`{name}`" not in page)
    return [f"docs/architecture.md does not name the namespace {name}" for name in unnamed]


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("--figures", action="store_true", help="count how the game's folders include each other")
    arguments.add_argument("--prune", action="store_true", help="drop the upward includes that are gone from the list")
    options = arguments.parse_args()
    files = sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))
    if options.figures:
        figures(files)
        return 0
    if options.prune:
        prune(files)
        return 0
    found = [message for file in files for message in violations_in(file)] + folder_mismatches()
    found += unnamed_namespaces(files) + order_violations(files)
    print("\n".join(found) or f"The layers hold in {len(files)} files.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
