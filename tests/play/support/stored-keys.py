"""The preferences of a save, damaged in one shape at a time, key by key, and what a launch left of them.

    stored-keys.py damage SAVE SHAPE [KEY]    puts every key that the sources name (tools/scripts/stored_keys.py) and every
                                         key that the save holds in SHAPE, as far as its kind has that shape, and
                                         writes what it put in SAVE.put; with KEY, that key alone
    stored-keys.py shapes                the shapes, one a line
    stored-keys.py pairs SAVE [KIND...]  each key that damage would change alone in each shape, "KEY SHAPE" a line; with
                                         KINDs (Bought, PaidList, Stamp...), only the keys of the table's entries of
                                         those kinds (tools/scripts/stored_keys.py --table)
    stored-keys.py record SAVE           the player record's balances and counts, one "FIELD VALUE" a line
    stored-keys.py set-back SAVE         the keys of SAVE.put that the game holds otherwise now, one a line
"""
import json
import pathlib
import re
import sqlite3
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[3]
STORE = "com.korvalen.brisklane.preferences"
RECORD = "com.korvalen.enterprise.persistence"

# What is no reward nor progress, and whose damage the game may take as it comes: the save's machinery, the
# downloads' caches, the developer menu, which the other sweeps of the save hold; and the digests of an event's
# configuration, any other value of which is a new configuration that starts the event afresh, so that it would read
# none of the progress that the sweep damages beside it.
NOT_SWEPT = re.compile(
    r".*(Hash|HashId)$|^(PersistenceManager::|MigratedToPersistenceManager|Korvalen\.Common\.Util\.MigrationPreferences|"
    r"DownloadManager::|HubMapDownloadManager::|FilePersistentCacheIndex|WebMeshManagerUrls|CachedHubConfig|"
    r"DeveloperMenuV2|developerMenuPrefs|LocalizationManager\.|AppSession\.|AppTiming\.|LastSessionState|"
    r"Brsk::RemoteRestoreConflictManager|PurchasingWorker\.|SpecialOffers\.ProcessingSpecialOffers|"
    r"performancetracker\.|MetEvent\.)")

# Counts that the game itself saves below nothing, and reads as none: there a value below 0 is one that it wrote, not
# damage, and no shape below nothing is put in it.
SAVED_BELOW_NOTHING = {
    "LqvVideoClipManager.NumOfVideosForRandomRewardLeft": "every reward's video counts it down, and earlier versions "
    "counted on below none",
}
BELOW_NOTHING = ("negative", "lowest")

TICKS_UTC = 1 << 62
FAR_AHEAD_TICKS = 3155378975999999999  # the last moment of the year 9999
FAR_BEHIND_TICKS = 630822816000000000  # the year 2000
WHOLE = re.compile(r"-?\d+")
DAY = re.compile(r"\d{4}-\d\d-\d\d(/\d{4}-\d\d-\d\dT[\d:.]+Z)?")


def kind_of(value, source_kinds):
    if value is None:
        for kind in ("json", "list", "date", "long", "int", "bool", "float", "text"):
            if kind in source_kinds:
                return kind
        return "int"
    if value in ("True", "False"):
        return "bool"
    if WHOLE.fullmatch(value):
        number = int(value)
        if abs(number) >= 1 << 61 or "date" in source_kinds:
            return "date"
        if 10**11 <= number <= 10**14:
            return "milliseconds"
        return "int"
    if DAY.fullmatch(value):
        return "day"
    if value[:1] in "[{":
        return "json"
    if "," in value or "list" in source_kinds:
        return "list"
    return "text"


def day_text(year):
    return f"{year:04}-01-01/{year:04}-01-02T00:00:00.0000000Z"


# For each shape, what a value of each kind becomes; a kind that the shape leaves out stays as it is.
SHAPES = {
    "negative": {"int": "-5", "milliseconds": "-5", "date": "-5", "float": "-5"},
    "beyond": {"int": "2147483647", "milliseconds": "9223372036854775807", "float": "3e38"},
    "lowest": {"int": "-2147483648", "milliseconds": "-9223372036854775808"},
    "not-a-number": {"int": "plenty", "milliseconds": "plenty", "date": "plenty", "bool": "plenty",
                     "float": "plenty", "day": "plenty"},
    "wrong-kind": {"int": "[1]", "milliseconds": "{}", "date": "[1]", "bool": "7", "day": "7", "json": "7",
                   "list": "{}", "text": "{\"a\":-5}"},
    "far-ahead": {"date": str(TICKS_UTC | FAR_AHEAD_TICKS), "milliseconds": "253402300799000", "day": day_text(9999)},
    "far-behind": {"date": str(TICKS_UTC | FAR_BEHIND_TICKS), "milliseconds": "946684800000", "day": day_text(2000)},
    "long-lists": {"list": "unknown-id," * 300 + "unknown-id"},
    "unknown-ids": {"list": "unknown-id", "text": "unknown-id"},
}


def leaf(value, shape):
    """A value inside a stored record, in the shape: the record's own kinds, as they would read alone."""
    if isinstance(value, bool):
        return value
    if isinstance(value, (int, float)):
        put = SHAPES[shape].get(kind_of(str(value), ()), None)
        if put is None:
            return value
        try:
            return int(put)
        except ValueError:
            return put
    if isinstance(value, str):
        if shape == "unknown-ids" and not WHOLE.fullmatch(value) and not DAY.fullmatch(value) and value:
            return "unknown-id"
        return SHAPES[shape].get(kind_of(value, ()), value) if value else value
    if isinstance(value, list):
        items = [leaf(item, shape) for item in value]
        if shape == "long-lists" and value:
            items = [json.loads(json.dumps(value[0])) for _ in range(300)]
        return items
    if isinstance(value, dict):
        return {key: leaf(item, shape) for key, item in value.items()}
    return value


def packed(ticks, like):
    """A stamp of `ticks` packed as the game packs one of the zone of the stamp `like` (UTC, or local below 0)."""
    if like is not None and WHOLE.fullmatch(like) and int(like) < 0:
        return str(((ticks & ((1 << 62) - 1)) | (2 << 62)) - (1 << 64))
    return str(TICKS_UTC | ticks)


def damaged(value, kind, shape):
    if kind == "date" and shape in ("far-ahead", "far-behind"):
        return packed(FAR_AHEAD_TICKS if shape == "far-ahead" else FAR_BEHIND_TICKS, value)
    if kind == "json" and value is not None and shape != "wrong-kind":
        try:
            return json.dumps(leaf(json.loads(value), shape))
        except ValueError:
            return None
    if kind == "text" and value and value[:1] in "[{":
        return damaged(value, "json", shape)
    return SHAPES[shape].get(kind)


def source_keys():
    listing = subprocess.run([sys.executable, str(ROOT / "tools/scripts/stored_keys.py"), str(ROOT)],
                             capture_output=True, text=True, check=True).stdout
    keys = {}
    for line in listing.splitlines():
        key, kinds = line.split(" ", 1)
        keys[key] = set(kinds.split(","))
    return keys


def changes(held, named, shape, only=None):
    """What damage puts in each key in SHAPE: the keys whose kind has the shape, each to its damaged value."""
    for key in sorted(set(held) | set(named)):
        if NOT_SWEPT.match(key) or only and key != only or key in SAVED_BELOW_NOTHING and shape in BELOW_NOTHING:
            continue
        value = held.get(key)
        new = damaged(value, kind_of(value, named.get(key, set())), shape)
        if new is not None and new != value:
            yield key, new


def damage(save, shape, only=None):
    database = sqlite3.connect(f"{save}/stores.db")
    held = dict(database.execute("SELECT key, value FROM entries WHERE store = ?", (STORE,)))
    put = {}
    for key, new in changes(held, source_keys(), shape, only):
        put[key] = new
        database.execute("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", (STORE, key, new))
    database.commit()
    pathlib.Path(f"{save}.put").write_text(json.dumps(put, indent=0))
    print(f"{shape}: {len(put)} keys")


def record(save):
    database = sqlite3.connect(f"{save}/stores.db")
    text = database.execute("SELECT value FROM entries WHERE store = ? AND key = '0'", (RECORD,)).fetchone()[0]
    fields = json.loads(text)

    def walk(prefix, value):
        if isinstance(value, bool):
            return
        if isinstance(value, (int, float)):
            print(prefix, value)
        elif isinstance(value, dict):
            for key in sorted(value):
                walk(f"{prefix}.{key}" if prefix else key, value[key])
        elif isinstance(value, list):
            print(prefix, f"{len(value)} items")
            for number, item in enumerate(value):
                walk(f"{prefix}[{number}]", item)
    walk("", fields)


def set_back(save):
    database = sqlite3.connect(f"{save}/stores.db")
    held = dict(database.execute("SELECT key, value FROM entries WHERE store = ?", (STORE,)))
    for key, value in json.loads(pathlib.Path(f"{save}.put").read_text()).items():
        if held.get(key) != value:
            print(key)


def of_kinds(kinds):
    """Whether a key is of the table's entries of these kinds, each entry a whole key, a prefix or a suffix."""
    listing = subprocess.run([sys.executable, str(ROOT / "tools/scripts/stored_keys.py"), "--table", str(ROOT)],
                             capture_output=True, text=True, check=True).stdout
    entries = [line.split() for line in listing.splitlines()]
    entries = [(name, match) for name, kind, match in entries if kind in kinds]

    def matches(key):
        return any(key == name if match == "whole" else key.startswith(name) if match == "prefix" else
                   key.endswith(name) for name, match in entries)
    return matches


def pairs(save, kinds):
    database = sqlite3.connect(f"{save}/stores.db")
    held = dict(database.execute("SELECT key, value FROM entries WHERE store = ?", (STORE,)))
    named = source_keys()
    chosen = of_kinds(kinds) if kinds else lambda key: True
    for shape in SHAPES:
        for key, _ in changes(held, named, shape):
            if chosen(key):
                print(key, shape)


command = sys.argv[1]
if command == "damage":
    damage(*sys.argv[2:5])
elif command == "shapes":
    print("\n".join(SHAPES))
elif command == "pairs":
    pairs(sys.argv[2], set(sys.argv[3:]))
elif command == "record":
    record(sys.argv[2])
elif command == "set-back":
    set_back(sys.argv[2])
