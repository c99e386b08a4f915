#!/usr/bin/env python3
"""Names each key of the preferences that the sources read or write and the table of stored keys lacks.

Every key that the game stores has an entry in src/backend/persistence/StoredKeys.cpp, with the kind that decides how
a damaged value of it reads back: a thing bought reads as bought, a list of what was paid pays nothing again, progress
is set back and told. A key outside the table is read with no rule at all, and the sweeps of the save never damage it.
The game itself holds every key that it touches to the table in a development build, which names one built from parts
as a playtest reaches it; this check names, before anything is built or run, the keys that the sources spell out in a
call of the preferences (tools/scripts/stored_keys.py), and an entry that the table holds twice.

A thing bought, a grant paid once, a list of what was paid and an entry's mark keep a second copy, which only their kind's own readers
and writers in SavedDataDamage know of: a key of those kinds that a call reads or writes past them (a getter or a
setter of the store, a JSON list stored by hand) would read one copy alone, or leave the other behind, and is named
too.
"""
import collections
import pathlib
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
here = pathlib.Path(__file__).resolve().parent
sys.argv = [sys.argv[0], str(root)]
sys.path.insert(0, str(here))
import stored_keys  # noqa: E402

problems = []
entries = stored_keys.table()
if not entries:
    problems.append(f"{stored_keys.TABLE} holds no entry that the check can read: the check looks at another tree")
for (key, match), count in collections.Counter((key, match) for key, _, match in entries).items():
    if count > 1:
        problems.append(f"{stored_keys.TABLE}: \"{key}\" has {count} entries: a key has one kind")
# The readers and writers of the kinds that keep a second copy, which read both copies and write both.
COPIED = {
    "Bought": {"ReadBought", "WriteBought", "RemoveWithCopy"},
    "Granted": {"ReadGranted", "WriteGranted", "RemoveWithCopy"},
    "PaidList": {"ReadPaidList", "ReadOlderPaidLines", "WritePaidList", "ReadClaimedPosition", "WriteClaimedPosition",
                 "RemoveWithCopy"},
    "EntryMark": {"MarksRunningEntry", "ReadEntryMark", "WriteEntryMark", "RemoveWithCopy"},
}
calls_of = {}
for key in sorted(stored_keys.found_keys(strict=True, calls_of=calls_of)):
    if not stored_keys.named(key, entries):
        problems.append(f"\"{key}\" is read or written in src/, and no entry of {stored_keys.TABLE} names it: add it "
                        "with its kind")
        continue
    kind = stored_keys.kind_of(key, entries)
    for path, name in sorted(calls_of.get(key, ())):
        if kind in COPIED and name not in COPIED[kind]:
            problems.append(f"{path}: \"{key}\" is of the kind {kind}, which keeps a second copy, and {name} reads or "
                            f"writes one copy alone: use {', '.join(sorted(COPIED[kind]))} of SavedDataDamage")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
