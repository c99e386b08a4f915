"""Every name of the code that the engineers' pages (docs/*.md) write in a code span is one that the project still has:
a type, function or file renamed or taken out leaves no page telling a new engineer to use it. Names of two or more
words (`BalanceFields`, `SetBackOutOfBounds`) are held, `TokenEvent*` as the start of a name; `TheManager` and its kin
stand for the reader's own. The content's pages, whose names are examples to copy, are left to the content check.
Argument: the project's root."""

import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1])
# Where the names live: the sources, the tools, the tests and the content, with the build's files.
PLACES = ("src", "tools", "tests", "content", "cmake")
NAME = re.compile(r"\b[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*[A-Z][A-Za-z0-9]*\b(\*)?")
PLACEHOLDER = re.compile(r"I?The[A-Z]\w*")


def words():
    found = set()
    files = [ROOT / "CMakeLists.txt", *(file for place in PLACES for file in (ROOT / place).rglob("*"))]
    for file in files:
        if file.is_file() and "seeds" not in file.parts:
            found.update(re.findall(r"\w+", file.read_text(encoding="utf-8", errors="ignore")))
            found.add(file.stem)
    return found


def main():
    known = words()
    faults = []
    for page in sorted((ROOT / "docs").glob("*.md")):
        for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
            for span in re.findall(r"`([^`]+)`", line):
                for name in NAME.finditer(span):
                    is_start = name[1] is not None
                    word = name[0].rstrip("*")
                    if PLACEHOLDER.fullmatch(word) or word in known:
                        continue
                    if is_start and any(other.startswith(word) for other in known):
                        continue
                    faults.append(f"{page.relative_to(ROOT)}:{number}: `{word}` is named nowhere in the project")
    if faults:
        sys.exit("The pages name what the code no longer has:\n  " + "\n  ".join(faults))


main()
