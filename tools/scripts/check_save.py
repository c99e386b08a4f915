#!/usr/bin/env python3
"""Names every source that reaches the save's database around the key-value stores.

The save lives in one database, which only `Engine::KeyValueStore` opens, writes and empties: each of its commits keeps
all of a step's writes or none of them, and `KeyValueStore::EraseAllBut` empties it in one commit that keeps what an
erase promises to keep. Code that deletes or renames the database's files, or drops the writes that wait for a commit,
lets a kill fall between a half and the other: an erase that had deleted the file and not yet written the store's
account back lost what the player had paid for. Only the stores (src/engine/io/) and the data folder's claim, which
checks that the files may be read and written, name the files.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
store = "src/engine/io/"
claim = "src/desktop/DataFolder.cpp"
ways = [
    # The file's name in pieces ("stores" ".db", "stores" + ext) names it as well as whole.
    (re.compile(r'"stores(\.|")'), claim, "names the save's database file"),
    # Taken by its address, as well as called.
    (re.compile(r"\bKeyValueStore\s*::\s*Abandon\b"), None, "drops the writes that wait for a commit"),
    (re.compile(r"\bStoreDatabase\b|\bsqlite3_\w+|<sqlite3\.h>"), None, "opens the save's database itself"),
]

problems = []
for path in sorted((root / "src").rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    name = path.relative_to(root).as_posix()
    if name.startswith(store):
        continue
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", path.read_text(errors="ignore"), flags=re.S)
    found = {}
    for pattern, allowed, what in ways:
        for match in pattern.finditer(text):
            if name != allowed:
                found.setdefault((text.count("\n", 0, match.start()) + 1, what), None)
    for line, what in sorted(found):
        problems.append(f"{name}:{line}: {what}: the save is changed only through Engine::KeyValueStore, and erased "
                        "through KeyValueStore::EraseAllBut")
if not (root / store / "KeyValueStore.cpp").is_file():
    problems.append(f"{root / store} holds no KeyValueStore.cpp: the check looks at another tree")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
