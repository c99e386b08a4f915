"""Every name of the code and every path of the project that the engineers' pages (those under docs/, but the
content's) write in a code span is one that the project still has, and every page that any page links to (the README
and the content's pages too) is there: a type, function or file renamed or taken out leaves no page telling a new
engineer to use it. Names of two or more words (`BalanceFields`, `SetBackOutOfBounds`) are held, `TokenEvent*` as the
start of a name; `TheManager` and its kin stand for the reader's own, as `NAME`, `<name>` and `*` do in a path. The
content's pages, whose names are examples to copy, are left to the content check. Argument: the project's root."""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(sys.argv[1])
# Where the names live: the sources, the tools, the tests and the content, with the build's files.
PLACES = ("src", "tools", "tests", "content", "cmake")
NAME = re.compile(r"\b[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*[A-Z][A-Za-z0-9]*\b(\*)?")
PLACEHOLDER = re.compile(r"I?The[A-Z]\w*")
# A path from the project's root, as a page writes it: `src/player/record/BrskUser.h`, or a folder, `tests/play/`.
PATH = re.compile(r"(?<![\w/.])((?:src|content|tests|tools|docs|cmake)/[\w./*<>{}-]*)")
PATH_PLACEHOLDER = re.compile(r"[A-Z]{3,}|[<>{}*]")
# What a page may name by its path without its suffix (`runner/EndlessRun`, `src/modes/rest/ApiClient`).
SUFFIXES = ("", ".h", ".cpp", ".yaml", ".md", ".sh", ".play", ".py", ".bash", ".svg", ".jsonc", ".json")
# The folder of "feature off" bodies, which is gone once every class that they stand in for is built.
GONE_BY_DESIGN = {"src/unbuilt/"}
LINK = re.compile(r"\]\(([^)#\s]+)(?:#[^)]*)?\)")


def words():
    found = set()
    files = [ROOT / "CMakeLists.txt", *(file for place in PLACES for file in (ROOT / place).rglob("*"))]
    for file in files:
        # The fuzzers' seeds and the trained policies are data, not names.
        if file.is_file() and "seeds" not in file.parts and file.suffix != ".policy":
            found.update(re.findall(r"\w+", file.read_text(encoding="utf-8", errors="ignore")))
            found.add(file.stem)
    return found


def pages():
    """Every page that git lists, or in a tree that is no checkout, every page under the root."""
    listed = subprocess.run(["git", "-C", str(ROOT), "ls-files", "*.md"], capture_output=True, text=True)
    if listed.returncode == 0 and listed.stdout.strip():
        return sorted(ROOT / name for name in listed.stdout.split())
    return sorted(ROOT.rglob("*.md"))


def main():
    known = words()
    faults = []
    for page in pages():
        engineers = page.is_relative_to(ROOT / "docs") and not page.is_relative_to(ROOT / "docs" / "content")
        for number, line in enumerate(page.read_text(encoding="utf-8").splitlines(), 1):
            for span in re.findall(r"`([^`]+)`", line) if engineers else []:
                for name in NAME.finditer(span):
                    is_start = name[1] is not None
                    word = name[0].rstrip("*")
                    if PLACEHOLDER.fullmatch(word) or word in known:
                        continue
                    if is_start and any(other.startswith(word) for other in known):
                        continue
                    faults.append(f"{page.relative_to(ROOT)}:{number}: `{word}` is named nowhere in the project")
                for path in PATH.findall(span):
                    path = path.rstrip(".,;:")
                    if PATH_PLACEHOLDER.search(path) or path in GONE_BY_DESIGN:
                        continue
                    if not any((ROOT / (path + suffix)).exists() for suffix in SUFFIXES):
                        faults.append(f"{page.relative_to(ROOT)}:{number}: `{path}` is no file or folder of the project")
            for link in LINK.findall(line):
                if "://" not in link and not (page.parent / link).exists():
                    faults.append(f"{page.relative_to(ROOT)}:{number}: the link to {link} leads nowhere")
    if faults:
        sys.exit("The pages name what the project no longer has:\n  " + "\n  ".join(faults))


main()
