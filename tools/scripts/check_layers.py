#!/usr/bin/env python3
"""Checks that every include under src/ points down the layers that docs/architecture.md describes, that the page's
list of layers names every folder of src/ and none that is gone, and that the page names every namespace of src/."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
ARCHITECTURE = ROOT / "docs" / "architecture.md"
FRAMEWORK = {"foundation", "platform", "backend"}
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


def listed_folders():
    """The folders of src/ that the page's list of layers names: "src/engine/" at the start of a line, and "app/" or
    "states/ dialogs/" where an entry of the game's begins, indented below "src/<the rest>/"."""
    block = ARCHITECTURE.read_text(encoding="utf-8").split("## Layers", 1)[1].split("\n\n", 2)[1]
    folders = set()
    for line in block.splitlines():
        entry = FOLDERS.match(line)
        if not entry or "<" in entry[2]:
            continue
        if entry[1] == "    " and entry[2].startswith("src/"):
            folders.add(entry[2].removeprefix("src/").rstrip("/"))
        elif entry[1] == "      ":
            folders.update(word.rstrip("/") for word in entry[2].split())
    return folders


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
    files = sorted(file for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp"))
    found = [message for file in files for message in violations_in(file)] + folder_mismatches()
    found += unnamed_namespaces(files)
    print("\n".join(found) or f"The layers hold in {len(files)} files.")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
