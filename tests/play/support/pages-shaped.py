"""Every page that the repository holds for people (each Markdown file that git lists, or those given) is shaped for
someone new to the project: it fits a screen's reading, MOST_WORDS words at most, with the rest on pages of its own
that it links; and no line is longer than MOST_CHARACTERS, the sources' own limit, but a table's row, and no cell of a
table is. A fault names the page and the line (names-documented.py holds the links). Arguments: the project's
root, then the pages (paths from the root); without them, every page that git lists."""

import pathlib
import re
import subprocess
import sys

MOST_WORDS = 1000
MOST_CHARACTERS = 120
CELL = re.compile(r"(?<!\\)\|")


def pages(root, given):
    if given:
        return given
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "*.md"], capture_output=True, text=True, check=True)
    return listed.stdout.split()


def faults_of(root, name):
    page = root / name
    lines = page.read_text(encoding="utf-8").splitlines()
    faults = []
    words = sum(len(line.split()) for line in lines)
    if words > MOST_WORDS:
        faults.append(f"{name}:1: {words} words, more than a screen's reading ({MOST_WORDS}): move parts to pages it links")
    in_code = False
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("```"):
            in_code = not in_code
        if not in_code and line.lstrip().startswith("|"):
            for cell in CELL.split(line.strip())[1:-1]:
                if len(cell.strip()) > MOST_CHARACTERS:
                    faults.append(f"{name}:{number}: a table's cell of {len(cell.strip())} characters, more than "
                                  f"{MOST_CHARACTERS}: make the table a list")
                    break
        elif len(line) > MOST_CHARACTERS:
            faults.append(f"{name}:{number}: a line of {len(line)} characters, more than {MOST_CHARACTERS}")
    return faults


def main():
    root = pathlib.Path(sys.argv[1])
    faults = [fault for name in pages(root, sys.argv[2:]) for fault in faults_of(root, name)]
    if faults:
        sys.exit("Pages that a newcomer cannot read at a glance:\n  " + "\n  ".join(faults))


main()
