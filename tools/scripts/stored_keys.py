#!/usr/bin/env python3
"""Lists the preferences' keys that the sources read and write, each with the kinds that it is read as, so that a
sweep of the save (tests/play/damaged-stored-keys.sh) puts every key in every damaged shape, a new key among them the
day that it is written.

    stored_keys.py [ROOT]          prints "KEY KIND[,KIND...]" a line, KIND one of int, long, bool, float, text,
                                   json, date, list; a key that the sources build from parts (a prefix and an id) is
                                   not listed, and the sweep finds it in the save that a game has written
    stored_keys.py --table [ROOT]  prints the game's own table of every key that it stores (StoredKeys.cpp), "KEY
                                   KIND MATCH" a line: KIND one of Bought, DoneOnce, Granted, PaidList, Progress, Stamp,
                                   EntryMark, Choice, Cache, which says how a damaged value reads back; MATCH whole, or
                                   prefix or suffix for an entry that names every key joined from an id and that part.
                                   A thing bought, a grant paid once, a list of what was paid and an entry's mark keep
                                   a second copy under "StoredKeys.Copy." and the key
"""
import pathlib
import re
import sys

arguments = sys.argv[1:]
listing_table = arguments[:1] == ["--table"]
arguments = arguments[1:] if listing_table else arguments
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])
TABLE = "src/backend/persistence/StoredKeys.cpp"
# An entry of the table, a line: {"Key", Kind} or {"Key", Kind, Prefix}.
ENTRY = re.compile(r'^\s*\{"([^"\\]+)",\s*(\w+)(?:,\s*(Prefix|Suffix))?\},\s*$', re.M)
SUFFIXES = {".h", ".cpp"}

# The getters and setters of the preferences, by the kind of value that each reads or writes.
KINDS = {
    "GetInt": "int", "SetInt": "int", "ReadInt": "int", "ReadClaimedPosition": "int", "WriteClaimedPosition": "int",
    "ReadFurthestStep": "int",
    "ReadFlag": "bool", "ReadBought": "bool", "WriteBought": "bool", "ReadGranted": "bool", "WriteGranted": "bool",
    "ReadPaidList": "json", "WritePaidList": "json",
    "MarksRunningEntry": "long", "ReadEntryMark": "long", "WriteEntryMark": "long",
    "RemoveWithCopy": None,
    "GetLong": "long", "SetLong": "long",
    "GetBool": "bool", "SetBool": "bool",
    "GetFloat": "float", "SetFloat": "float",
    "GetString": "text", "GetStringOrNull": "text", "SetString": "text",
    "GetJson": "json", "SetJson": "json", "TryLoad": "json", "Store": "json",
    "GetDateTime": "date", "SetDateTime": "date", "GetTimespan": "long",
    "GetCollectionAsList": "list", "GetCollectionOrNull": "list", "SetCollection": "list",
    "Set": None, "SetAndSave": None, "Remove": None, "CheckAndRemove": None,
}
# A call of one of them on the preferences: the store's name, or the helpers that take it first.
CALL = re.compile(
    r"(?P<on>(?:\w*[Pp]ref\w*(?:\(\))?\s*(?:->|\.|::))|(?:SavedDataDamage|StoredJson)::)\s*"
    r"(?P<name>" + "|".join(KINDS) + r")\s*\(\s*(?:[\w:()*]+\s*,\s*)?(?P<key>\"[^\"\\]*\"|[A-Za-z_][\w:]*)\s*[,)]")
# The same, taking the key from the first argument of a call on the store, and from the second of a helper's.
STRICT_CALLS = [re.compile(
    on + r"\s*(?P<name>" + "|".join(KINDS) + r")\s*\(\s*" + first +
    r"(?P<key>\"[^\"\\]*\"|[A-Za-z_][\w:]*)\s*[,)]") for on, first in (
        (r"(?P<on>\w*[Pp]ref\w*(?:\(\))?\s*(?:->|\.|::))", ""),
        (r"(?P<on>(?:SavedDataDamage|StoredJson)::)", r"[\w:()*]+\s*,\s*"))]
# Where a key is named once: `SomeKey = "Text"`, `SomeKey{"Text"}`, `SomeKey("Text")`.
DEFINITION = re.compile(r"\b([A-Za-z_]\w*)\s*(?:=|\{|\()\s*\"([^\"\\]*)\"")


def sources():
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in SUFFIXES and path.is_file():
            yield path, path.read_text(encoding="utf-8", errors="ignore")


def table():
    """The game's table of stored keys: (key, kind, match) for each entry, in its order."""
    text = (root / TABLE).read_text(encoding="utf-8")
    body = text[text.index("constexpr Entry Table[]"):]
    body = body[: body.index("};")]
    return [(key, kind, (match or "whole").lower()) for key, kind, match in ENTRY.findall(body)]


def named(key, entries):
    """Whether an entry of the table names `key`."""
    for entry, _, match in entries:
        # The part itself, which the sources join to an id, is named by its entry.
        if key == entry or len(key) > len(entry) and (
                match == "prefix" and key.startswith(entry) or match == "suffix" and key.endswith(entry)):
            return True
    return False


def kind_of(key, entries):
    """The kind of the entry of the table that names `key`, or none."""
    for entry, kind, match in entries:
        if key == entry or len(key) > len(entry) and (
                match == "prefix" and key.startswith(entry) or match == "suffix" and key.endswith(entry)):
            return kind
    return None


def found_keys(strict=False, calls_of=None):
    """Each key that the sources name in a call of the preferences, with the kinds that it is read and written as.
    Strict, only a key spelt in the call or named once beside it, and the first argument of a call on the store
    itself: what a check can hold to the table without guessing. Given `calls_of`, a dict, it gathers under each key
    the (file, getter or setter) of each call that names it."""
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
        calls = CALL.finditer(text)
        if strict:
            calls = [call for pattern in STRICT_CALLS for call in pattern.finditer(text)]
        for call in calls:
            if call.group("on").startswith("StoredJson") and call.group("name") not in ("TryLoad", "Store"):
                continue
            key = call.group("key")
            if key.startswith('"'):
                values = {key[1:-1]}
            else:
                name = key.split("::")[-1]
                values = nearby.get(name)
                if not values and not strict and len(everywhere.get(name, ())) == 1:
                    values = everywhere.get(name)
                if not values:
                    continue
            kind = KINDS[call.group("name")]
            for value in values:
                if value and re.fullmatch(r"[\w.:\-]+", value):
                    if calls_of is not None:
                        calls_of.setdefault(value, set()).add((path.relative_to(root).as_posix(), call.group("name")))
                    kinds = found.setdefault(value, set())
                    if kind:
                        kinds.add(kind)
    return found


if __name__ == "__main__":
    if listing_table:
        for key, kind, match in table():
            print(key, kind, match)
    else:
        found = found_keys()
        for key in sorted(found):
            print(key, ",".join(sorted(found[key])) or "any")
