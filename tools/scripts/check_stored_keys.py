#!/usr/bin/env python3
"""Names each key of the preferences that the sources read or write and the table of stored keys lacks.

Every key that the game stores has an entry in src/backend/persistence/StoredKeys.cpp, with the kind that decides how
a damaged value of it reads back: a thing bought reads as bought, a list of what was paid pays nothing again, progress
is set back and told. A key outside the table is read with no rule at all, and the sweeps of the save never damage it.
The game itself holds every key that it touches to the table in a development build, which names one built from parts
as a playtest reaches it; this check names, before anything is built or run, the keys that the sources spell out in a
call of the preferences (tools/scripts/stored_keys.py), and an entry that the table holds twice.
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
for key in sorted(stored_keys.found_keys(strict=True)):
    if not stored_keys.named(key, entries):
        problems.append(f"\"{key}\" is read or written in src/, and no entry of {stored_keys.TABLE} names it: add it "
                        "with its kind")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
