#!/usr/bin/env python3
"""Lists the preferences' keys that the sources read and write, each with the kinds that it is read as, so that a
sweep of the save (tests/play/damaged-stored-keys.sh) puts every key in every damaged shape, a new key among them the
day that it is written.

    stored_keys.py [ROOT]    prints "KEY KIND[,KIND...]" a line, KIND one of int, long, bool, float, text, json,
                             date, list; a key that the sources build from parts (a prefix and an id) is not listed,
                             and the sweep finds it in the save that a game has written
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])
SUFFIXES = {".h", ".cpp"}

# The getters and setters of the preferences, by the kind of value that each reads or writes.
KINDS = {
    "GetInt": "int", "SetInt": "int", "ReadInt": "int",
    "GetLong": "long", "SetLong": "long",
    "GetBool": "bool", "SetBool": "bool",
    "GetFloat": "float", "SetFloat": "float",
    "GetString": "text", "GetStringOrNull": "text", "SetString": "text",
    "GetJson": "json", "SetJson": "json", "TryLoad": "json", "Store": "json",
    "GetDateTime": "date", "SetDateTime": "date", "GetTimespan": "long",
    "GetCollectionAsList": "list", "GetCollectionOrNull": "list", "SetCollection": "list",
    "Set": None, "SetAndSave": None,
}
# A call of one of them on the preferences: the store's name, or the helpers that take it first.
CALL = re.compile(
    r"(?P<on>(?:\w*[Pp]ref\w*(?:\(\))?\s*(?:->|\.|::))|(?:SavedDataDamage|StoredJson)::)\s*"
    r"(?P<name>" + "|".join(KINDS) + r")\s*\(\s*(?:[\w:()*]+\s*,\s*)?(?P<key>\"[^\"\\]*\"|[A-Za-z_][\w:]*)\s*[,)]")
# Where a key is named once: `SomeKey = "Text"`, `SomeKey{"Text"}`, `SomeKey("Text")`.
DEFINITION = re.compile(r"\b([A-Za-z_]\w*)\s*(?:=|\{|\()\s*\"([^\"\\]*)\"")


def sources():
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in SUFFIXES and path.is_file():
            yield path, path.read_text(encoding="utf-8", errors="ignore")


def main():
    files = list(sources())
    by_file, everywhere = {}, {}
    for path, text in files:
        for name, value in DEFINITION.findall(text):
            by_file.setdefault(path, {}).setdefault(name, set()).add(value)
            everywhere.setdefault(name, set()).add(value)

    found = {}
    for path, text in files:
        nearby = {}
        for sibling in (path.with_suffix(".h"), path.with_suffix(".cpp"), path):
            nearby.update(by_file.get(sibling, {}))
        # A class split by topic (Manager.Rewards.cpp) names its keys in Manager.h.
        stem = path.name.split(".")[0]
        nearby.update(by_file.get(path.with_name(stem + ".h"), {}))
        for call in CALL.finditer(text):
            if call.group("on").startswith("StoredJson") and call.group("name") not in ("TryLoad", "Store"):
                continue
            key = call.group("key")
            if key.startswith('"'):
                values = {key[1:-1]}
            else:
                name = key.split("::")[-1]
                values = nearby.get(name) or (everywhere.get(name) if len(everywhere.get(name, ())) == 1 else None)
                if not values:
                    continue
            kind = KINDS[call.group("name")]
            for value in values:
                if value and re.fullmatch(r"[\w.:\-]+", value):
                    kinds = found.setdefault(value, set())
                    if kind:
                        kinds.add(kind)
    for key in sorted(found):
        print(key, ",".join(sorted(found[key])) or "any")


main()
