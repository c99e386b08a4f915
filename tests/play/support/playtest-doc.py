"""Compares docs/playtest.md, and the pages of docs/playtest/ that it links, with what the driver answers, as its --help
lists it on standard input.

Every option, command, key and setting of the driver has one entry in its list: the options on the first page, the
commands on the pages titled "Scripts" and "Commands ...", the keys on those titled "Keys...", the settings on
"Settings". Every entry names only what the driver knows. A key whose name ends in "." in the driver reads every key
that starts with it, so the pages cover it with any key below it (`yard.ID`), and a key of theirs that starts with it
is known.
"""

import os
import re
import sys


def help_sections(text):
    """The help's options, and its names under each of "Commands:", "Keys:" and "Settings:"."""
    head, rest = text.split("\nCommands:\n", 1)
    commands, rest = rest.split("\nKeys:\n", 1)
    keys, settings = rest.split("\nSettings:\n", 1)
    words = lambda block: [line.split()[0] for line in block.splitlines() if line.strip()]
    options = re.findall(r"(?<![\w-])--[a-z][a-z-]*", head)
    return options, words(commands), words(keys), words(settings)


def head_of(entry):
    """The part of a list's entry before the colon that ends its name, outside code spans."""
    in_code = False
    for at, letter in enumerate(entry):
        if letter == "`":
            in_code = not in_code
        elif letter == ":" and not in_code:
            return entry[:at]
    return entry


def entries(text):
    """The code spans that name each entry of the page's lists: an entry starts with "- " and a code span,
    and goes on over the lines indented below it."""
    found, entry = [], None
    for line in [*text.splitlines(), ""]:
        if entry is not None and line.startswith("  ") and line.strip():
            entry += " " + line.strip()
            continue
        if entry is not None:
            found.append(re.findall(r"`([^`]+)`", head_of(entry)))
        entry = line[2:] if line.startswith("- `") else None
    return found


def pages(first):
    """The driver's pages: the first, and each of those it links to in its own folder, by their titles."""
    text = open(first, encoding="utf-8").read()
    folder = os.path.dirname(first)
    found = {"": text}
    for link in re.findall(r"\]\(([\w-]+/[\w-]+\.md)\)", text):
        linked = open(os.path.join(folder, link), encoding="utf-8").read()
        found[linked.split("\n", 1)[0].removeprefix("# ")] = linked
    return found


def listed_on(found, title_start):
    """The entries of the pages whose titles start with one of `title_start`."""
    rows = [row for title, text in found.items() if title.startswith(title_start) for row in entries(text)]
    if not rows:
        sys.exit(f'the driver\'s pages have no page titled "{title_start[0]}..." with a list of entries.')
    return rows


def documented_keys(spans):
    """The keys of a row of the key table; `.name` after `group.key` stands for `group.name`."""
    keys, group = [], ""
    for span in spans:
        if span.startswith("."):
            span = group + span
        else:
            group = span.rpartition(".")[0] or span
        keys.append(span)
    return keys


def rows_of(rows, name_of):
    """Each name that the rows give, with the rows that give it."""
    found = {}
    for row, spans in enumerate(rows):
        for name in name_of(spans):
            found.setdefault(name, set()).add(row)
    return found


def main():
    found = pages(sys.argv[1])
    options, commands, keys, settings = help_sections(sys.stdin.read())
    faults = []

    def compare(what, known, listed):
        faults.extend(f"{what} {name} has {len(rows)} rows" for name, rows in listed.items() if len(rows) > 1)
        faults.extend(f"{what} {name} is not on the pages" for name in known if name not in listed)
        faults.extend(f"{what} {name} is on the pages, but the driver does not know it" for name in listed
                      if name not in known)

    first_words = lambda spans: [span.split()[0] for span in spans]
    compare("option", options, rows_of(entries(found[""]), first_words))
    compare("command", commands, rows_of(listed_on(found, ("Scripts", "Commands")), first_words))
    compare("setting", settings, rows_of(listed_on(found, ("Settings",)), lambda spans: spans))

    exact = [key for key in keys if not key.endswith("*")]
    prefixes = [key[:-1] for key in keys if key.endswith("*")]
    listed = rows_of(listed_on(found, ("Keys",)), documented_keys)
    faults.extend(f"key {key} has {len(rows)} rows" for key, rows in listed.items() if len(rows) > 1)
    faults.extend(f"key {key} is not on the pages" for key in exact if key not in listed)
    faults.extend(f"no key {prefix}... is on the pages" for prefix in prefixes
                  if not any(key.startswith(prefix) and key not in exact for key in listed))
    faults.extend(f"key {key} is on the pages, but the driver does not know it" for key in listed
                  if key not in exact and not any(key.startswith(prefix) for prefix in prefixes))

    if faults:
        sys.exit("docs/playtest.md and its pages do not match the driver:\n  " + "\n  ".join(faults))


main()
