"""Holds docs/architecture/modes.md's tables of modes and events to the joins that ModeJoins.h lists, and its table of
the kinds of run to the rules and states that src/ holds.

Each join has one row in "Where each mode lives" (where its code, screens and content are) and one in the table of how
it is reached and what it keeps, a row naming it in a code span (`RaceJoin`, or `src/app/joins/RaceJoin.cpp`); a row
names no join that the list lacks, and every row fills each of its table's cells. In "Kinds of run", every source that
declares rules of a kind of run (a class on `RunMode`, at any remove) is named in the column of rules, by its path from
src/ or its class, and every state of a kind (on `RunModeState`) in its table. Arguments: the page, ModeJoins.h, and
src/.
"""

import pathlib
import re
import sys

HEADERS = ("| mode or event | code |", "| mode or event | from home |")


def tables(page):
    """The rows of each table under "## Where each mode lives", by the first cells of its header."""
    section = re.search(r"^## Where each mode lives\n(.*?)(?=^## |\Z)", page, re.M | re.S)
    if not section:
        sys.exit('docs/architecture/modes.md has no section "## Where each mode lives".')
    lines = section.group(1).splitlines()
    found = {}
    for header in HEADERS:
        start = next((number for number, line in enumerate(lines) if line.startswith(header)), None)
        if start is None:
            sys.exit(f'docs/architecture/modes.md has no table "{header} ..." under "## Where each mode lives".')
        rows = []
        for line in lines[start + 2 :]:
            if not line.startswith("|"):
                break
            rows.append(line)
        found[header] = rows
    return found


def joins_named(row, listed):
    """The joins that a row names in its code spans: a span that is a join's name, or a path to its file; a name that
    the list holds counts whatever its ending."""
    spans = {re.sub(r"^.*/|\.(cpp|h)$", "", span) for span in re.findall(r"`([^`]+)`", row)}
    return {span for span in spans if span in listed or re.fullmatch(r"\w+Join", span)}


def cells(row):
    """A row's cells, without the bars at its ends; a bar inside a code span is a cell's own."""
    spans = []
    hidden = re.sub(r"`[^`]*`", lambda span: spans.append(span[0]) or "\0", row.strip())
    found = hidden.removeprefix("|").removesuffix("|").split("|")
    return [re.sub("\0", lambda _: spans.pop(0), cell).strip() for cell in found]


KINDS = "| kind | rules | its own classes |"
DERIVED = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*(?:public\s+)?([\w:]+)")


def kinds_faults(page, sources):
    """The rules and states of kinds of run that the table of "Kinds of run" leaves out."""
    lines = page.splitlines()
    start = next((number for number, line in enumerate(lines) if line.startswith(KINDS)), None)
    if start is None:
        return [f'docs/architecture/modes.md has no table "{KINDS} ..."']
    rows = []
    for line in lines[start + 2 :]:
        if not line.startswith("|"):
            break
        rows.append(cells(line))

    def spans(column):
        return {span for row in rows if column < len(row) for span in re.findall(r"`([^`]+)`", row[column])}

    rules, everything = spans(1), spans(1) | spans(2)
    bases = {}
    for source in sorted(pathlib.Path(sources).rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for name, base in DERIVED.findall(source.read_text(encoding="utf-8", errors="replace")):
            bases.setdefault(name, (base.split("::")[-1], source.relative_to(sources).with_suffix("").as_posix()))

    def derives(name, root):
        seen = set()
        while name in bases and name not in seen:
            seen.add(name)
            name = bases[name][0]
            if name == root:
                return True
        return False

    faults = []
    for name, (_, path) in sorted(bases.items()):
        if derives(name, "RunMode") and path not in rules and name not in rules:
            faults.append(f'the table "{KINDS}" names neither `{path}` nor `{name}`, a kind\'s rules, among its rules')
        if derives(name, "RunModeState") and name not in everything:
            faults.append(f'the table "{KINDS}" does not name `{name}`, the state of a kind of run')
    return faults


def main():
    page = open(sys.argv[1], encoding="utf-8").read()
    # As the preprocessor reads the list: its lines joined, its comments gone, and `JOIN( RaceJoin )` a join too.
    source = open(sys.argv[2], encoding="utf-8").read().replace("\\\n", "")
    source = re.sub(r"/\*.*?\*/|//[^\n]*", " ", source, flags=re.S)
    listed = re.findall(r"\bJOIN\s*\(\s*(\w+)\s*\)", source)
    faults = []
    for header, rows in tables(page).items():
        table = header.split("|")[2].strip()
        columns = len(cells(next(line for line in page.splitlines() if line.startswith(header))))
        for row in rows:
            if len(found := cells(row)) != columns or not all(found):
                faults.append(f'a row of the table "mode or event | {table}" leaves a cell out or empty: {row[:60]}')
        named = [joins_named(row, set(listed)) for row in rows]
        for join in listed:
            count = sum(join in names for names in named)
            if count != 1:
                faults.append(f'{join} has {count} rows in the table "mode or event | {table}", not one')
        for join in sorted(set().union(*named) - set(listed)):
            faults.append(f'the table "mode or event | {table}" names {join}, which ModeJoins.h does not list')
    faults += kinds_faults(page, sys.argv[3])
    if faults:
        sys.exit(
            "docs/architecture/modes.md's tables of modes do not match ModeJoins.h and src/:\n  " + "\n  ".join(faults)
        )


main()
