"""Compares docs/playtest.md with what the driver answers, as its --help lists it on standard input.

Every option, command, key and setting of the driver has one row in its table of the page, and every row names only
what the driver knows. A key whose name ends in "." in the driver reads every key that starts with it, so the page
covers it with any key below it (`yard.ID`), and a key of the page that starts with it is known.
"""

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


def table(page, heading, header):
    """The code spans of the first cell of each row of the table that starts with `header` under `heading`."""
    section = re.search(rf"^{re.escape(heading)}\n(.*?)(?=^## |\Z)", page, re.M | re.S)
    if not section:
        sys.exit(f'docs/playtest.md has no section "{heading}".')
    lines = section.group(1).splitlines()
    if header not in lines:
        sys.exit(f'docs/playtest.md has no table "{header}" under "{heading}".')
    rows = []
    for line in lines[lines.index(header) + 2 :]:
        if not line.startswith("|"):
            break
        first = re.split(r"(?<!\\)\|", line)[1]
        rows.append(re.findall(r"`([^`]+)`", first))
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
    page = open(sys.argv[1], encoding="utf-8").read()
    options, commands, keys, settings = help_sections(sys.stdin.read())
    faults = []

    def compare(what, known, listed):
        faults.extend(f"{what} {name} has {len(rows)} rows" for name, rows in listed.items() if len(rows) > 1)
        faults.extend(f"{what} {name} is not on the page" for name in known if name not in listed)
        faults.extend(f"{what} {name} is on the page, but the driver does not know it" for name in listed
                      if name not in known)

    first_words = lambda spans: [span.split()[0] for span in spans]
    compare("option", options, rows_of(table(page, "# Playtests", "| option | meaning |"), first_words))
    compare("command", commands, rows_of(table(page, "## Scripts", "| command | does |"), first_words))
    compare("setting", settings, rows_of(table(page, "## Settings", "| setting | is |"), lambda spans: spans))

    exact = [key for key in keys if not key.endswith("*")]
    prefixes = [key[:-1] for key in keys if key.endswith("*")]
    listed = rows_of(table(page, "## Keys", "| key | reads |"), documented_keys)
    faults.extend(f"key {key} has {len(rows)} rows" for key, rows in listed.items() if len(rows) > 1)
    faults.extend(f"key {key} is not on the page" for key in exact if key not in listed)
    faults.extend(f"no key {prefix}... is on the page" for prefix in prefixes
                  if not any(key.startswith(prefix) and key not in exact for key in listed))
    faults.extend(f"key {key} is on the page, but the driver does not know it" for key in listed
                  if key not in exact and not any(key.startswith(prefix) for prefix in prefixes))

    if faults:
        sys.exit("docs/playtest.md does not match the driver:\n  " + "\n  ".join(faults))


main()
