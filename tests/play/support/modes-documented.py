"""Holds docs/architecture/modes.md's lists of modes and events (on the page or on the pages of docs/architecture/modes/
that it links) to the joins that ModeJoins.h lists, and its list of the kinds of run to the rules and states that src/
holds.

Each join has one entry in the list of where each mode lives (its code, screens and content) and one in the list of
how it is reached and what it keeps, an entry naming it in a code span (`RaceJoin`, or `src/app/joins/RaceJoin.cpp`);
an entry names no join that the list lacks, and every entry fills each of its list's labelled items. In the list of
kinds of run, every source that declares rules of a kind of run (a class on `RunMode`, at any remove) is named in the
item of rules, by its path from src/ or its class, and every state of a kind (on `RunModeState`) in its entry.
Arguments: the page, ModeJoins.h, and src/."""

import pathlib
import re
import sys

# Each list of modes and events by the labels of its entries' items, and the name that faults give it.
LISTS = {("code", "screens", "content"): "code", ("from home", "stands on, shares", "keeps"): "from home"}
KINDS = ("rules", "its own classes")


def pages(first):
    """The page and those of its own folder that it links, as one text."""
    text = open(first, encoding="utf-8").read()
    folder = pathlib.Path(first).parent
    linked = re.findall(r"\]\((modes/[\w-]+\.md)\)", text)
    return "\n\n".join([text, *((folder / link).read_text(encoding="utf-8") for link in linked)])


def lists(text):
    """Every list whose entries hold labelled items ("- name", then "  - label: cell" and its lines), each as the
    labels of its first entry and its entries as table rows ("| name | cell | cell |"), a bar inside a cell escaped."""
    found, entries, entry = [], [], None
    for line in [*text.splitlines(), ""]:
        if line.startswith("- "):
            entry = [line[2:].strip(), []]
            entries.append(entry)
        elif entry and line.startswith("  - "):
            label, _, cell = line[4:].partition(":")
            entry[1].append((label.strip(), cell.strip()))
        elif entry and line.startswith("    ") and entry[1]:
            label, cell = entry[1][-1]
            entry[1][-1] = (label, f"{cell} {line.strip()}")
        elif not line.strip() or not entry:
            if entries and any(items for _, items in entries):
                labels = tuple(label for label, _ in entries[0][1])
                rows = ["| " + " | ".join([name, *(cell for _, cell in items)]) + " |"
                        for name, items in entries]
                found.append((labels, rows))
            entries, entry = [], None
    return found


def tables(page):
    """The rows of each list of modes and events, by the name of its second column."""
    found = {}
    for labels, rows in lists(page):
        if labels in LISTS:
            found.setdefault(LISTS[labels], []).extend(rows)
    for labels, name in LISTS.items():
        if name not in found:
            sys.exit(f'docs/architecture/modes.md has no list whose entries are labelled "{", ".join(labels)}".')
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


DERIVED = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:\s*(?:public\s+)?([\w:]+)")


def kinds_faults(page, sources):
    """The rules and states of kinds of run that the table of "Kinds of run" leaves out."""
    rows = next(([cells(row) for row in rows] for labels, rows in lists(page) if labels == KINDS), None)
    if rows is None:
        return [f'docs/architecture/modes.md has no list of kinds whose entries are labelled "{", ".join(KINDS)}"']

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
            faults.append(f'the list of kinds names neither `{path}` nor `{name}`, a kind\'s rules, among its rules')
        if derives(name, "RunModeState") and name not in everything:
            faults.append(f'the list of kinds does not name `{name}`, the state of a kind of run')
    return faults


def main():
    page = pages(sys.argv[1])
    # As the preprocessor reads the list: its lines joined, its comments gone, and `JOIN( RaceJoin )` a join too.
    source = open(sys.argv[2], encoding="utf-8").read().replace("\\\n", "")
    source = re.sub(r"/\*.*?\*/|//[^\n]*", " ", source, flags=re.S)
    listed = re.findall(r"\bJOIN\s*\(\s*(\w+)\s*\)", source)
    faults = []
    for table, rows in tables(page).items():
        columns = 1 + len(next(labels for labels, name in LISTS.items() if name == table))
        for row in rows:
            if len(found := cells(row)) != columns or not all(found):
                faults.append(f'an entry of the list "mode or event: {table}" leaves an item out or empty: {row[:60]}')
        named = [joins_named(row, set(listed)) for row in rows]
        for join in listed:
            count = sum(join in names for names in named)
            if count != 1:
                faults.append(f'{join} has {count} entries in the list "mode or event: {table}", not one')
        for join in sorted(set().union(*named) - set(listed)):
            faults.append(f'the list "mode or event: {table}" names {join}, which ModeJoins.h does not list')
    faults += kinds_faults(page, sys.argv[3])
    if faults:
        sys.exit(
            "docs/architecture/modes.md's lists of modes do not match ModeJoins.h and src/:\n  " + "\n  ".join(faults)
        )


main()
