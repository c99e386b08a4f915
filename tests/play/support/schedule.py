"""What the bundled schedule opens on each day of play, read from the configuration document itself.

    python3 schedule.py CONFIGURATION DAY...
    python3 schedule.py CONFIGURATION deals
    python3 schedule.py CONFIGURATION wall
    python3 schedule.py CONFIGURATION spent EVENT FROM TO

prints a line for each day named (days of the playtest clock, counted from day 0 of the 28-day cycle, in order),
`DAY KEY=VALUE...`, with what the playtest keys of the timed events must read at two in the afternoon that day for a
player who played the first hour at noon on the first day named and then plays on those days and no others, and
`gift=TYPE:ID:AMOUNT` on a day that unlocks a sign-in gift. An event that lasts each player some days from the moment
it first reaches them has reached this one in the first hour if it was open then: its days end at noon, two hours
before the day's launch.
The second form prints the cascade offer's road, and the third the game wall's gold. The fourth prints the tokens
that a progression token event's ladder takes as the player climbs it from rung FROM to rung TO: the price of each rung
passed, but the first's, which the tutorial hands over for nothing, with the ladder going on from its last unique rung
after the last.
"""

import json
import pathlib
import re
import sys

import yaml

PERIODS = {"rotation": 8 * 28, "cycle": 28, "week": 7, "day": 1}
FIRST_HOUR = 12 / 24
LAUNCH = 14 / 24


def read(path):
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"^\s*//.*$", "", text, flags=re.M)
    text = re.sub(r"\s//[^\"\n]*$", "", text, flags=re.M)
    return json.loads(text)


def period_start(name, day):
    return day // PERIODS[name] * PERIODS[name]


def at(value, day):
    """A relative date of the document, in days from the cycle's first, as the desktop expands it on DAY. The playtest
    clock is on UTC, where a date read as the device's clock shows it ("@clock") is the same moment."""
    match = re.fullmatch(r"(rotation|cycle|week|day)((?:\+\d+[dh])*)(?:@clock)?", value)
    if not match:
        raise ValueError(f"not a relative date: {value}")
    offset = 0.0
    for amount, unit in re.findall(r"\+(\d+)([dh])", match.group(2)):
        offset += int(amount) / (24 if unit == "h" else 1)
    return period_start(match.group(1), day) + offset


def number(text, day):
    for name in PERIODS:
        text = text.replace("{" + name + "}", str(day // PERIODS[name]))
    return text


class Window:
    """One entry's window, and the player's own days of it from when it first reached them."""

    def __init__(self):
        self.reached = {}

    def open(self, key, start, end, days, now):
        if not start <= now < end:
            return False
        if days is None:
            return True
        first = self.reached.setdefault((key, start), now)
        return now < min(end, first + days)

    @staticmethod
    def coming(start, now, lead):
        """Taken LEAD days before its window opens, and waiting for it."""
        return start - lead <= now < start


def main():
    doc = read(sys.argv[1])
    played = [int(day) for day in sys.argv[2:]]
    ext, loe = doc["ext"], doc["ckv"]["loe"]
    windows = Window()

    def running(entries, start_key, end_key, now, day, id_key="t"):
        for entry in entries:
            start, end = at(entry[start_key], day), at(entry[end_key], day)
            if windows.open(entry.get(id_key), start, end, entry.get("dID"), now):
                return entry
        return None

    lists = [(loe.get("dEC", []), "t"), (ext.get("tLOEs", []), "t"), (loe.get("lOFILEs", []), "id"),
             (loe.get("cOs", []), "t"), (loe.get("eM", []), "eid")]
    first = played[0] if played else 0
    for entries, id_key in lists:
        for entry in entries:
            windows.open(entry.get(id_key), at(entry["sT"], first), at(entry["eT"], first), entry.get("dID"),
                         first + FIRST_HOUR)

    sign_in_days = {}
    for day in played:
        now = day + LAUNCH
        keys = {}
        digging = running(loe.get("dEC", []), "sT", "eT", now, day)
        token = None if digging else running(ext.get("tLOEs", []), "sT", "eT", now, day)
        keys["token-event"] = token["t"] if token else "none"
        # The digging event is taken two days before its window opens, to have its pictures ready, and waits.
        coming = any(Window.coming(at(entry["sT"], day), now, 2) for entry in loe.get("dEC", []))
        keys["digging-event"] = digging["t"] if digging else "held" if coming else "none"
        lava = running(loe.get("lOFILEs", []), "sT", "eT", now, day, "id")
        keys["lava-event"] = lava["id"] if lava else "held"
        cascade = running(loe.get("cOs", []), "sT", "eT", now, day)
        keys["cascade-offer"] = cascade["t"] if cascade else "off"
        extraction = running(loe.get("eM", []), "sT", "eT", now, day, "eid")
        keys["extraction"] = extraction["eid"] if extraction else "held"
        weekly = ext.get("rC", {}).get("cT")
        if weekly and at(weekly["sD"], day) <= now < at(weekly["eD"], day):
            keys["weekly.tournament"] = number(weekly["id"], day)
        calendar = running(loe.get("7Dsir", []), "sT", "eT", now, day, "eId")
        if calendar:
            name = number(calendar["eId"], day)
            keys["sign-in"] = name
            count = sign_in_days.get(name, 0) + 1
            if count <= len(calendar["rS"]):
                sign_in_days[name] = count
                gift = calendar["rS"][count - 1]
                keys["gift"] = f'{gift["t"]}:{gift["v"]}:{gift["a"]}'
            keys["sign-in.days"] = str(sign_in_days[name])
        print(day, " ".join(f"{key}={value}" for key, value in keys.items()))


def deals():
    """The cascade offer's road, a deal a line: `VIDEOS DYNAMITE TYPE:ID:AMOUNT...`, then `again N`."""
    offer = read(sys.argv[1])["ckv"]["loe"]["cOs"][0]
    for deal in offer["d"]:
        print(deal["vR"], deal["dR"], " ".join(f'{r["t"]}:{r["v"]}:{r["a"]}' for r in deal["r"]))
    print("again", offer["cSDI"])


def spent():
    """The tokens taken by the rungs climbed from FROM to TO, read from the event's data in the content folder."""
    event, rung, to = sys.argv[3], int(sys.argv[4]), int(sys.argv[5])
    folder = pathlib.Path(sys.argv[1]).resolve().parent.parent / "Data" / "TokenEvents"
    data = next(doc for doc in (yaml.safe_load(path.read_text(encoding="utf-8")) for path in folder.glob("*.yaml"))
                if doc.get("Id") == event)
    ladder, again = data.get("Rungs", []), data.get("LastUniqueRungIndex", 0)
    tokens = 0
    for _ in range(len(ladder) * 2):
        if rung == to:
            break
        tokens += ladder[rung]["PriceAmount"] if rung > 0 else 0
        rung = rung + 1 if rung + 1 < len(ladder) else again
    if rung != to:
        raise ValueError(f"{event} has no way up to rung {to}")
    print(tokens)


if sys.argv[2] == "deals":
    deals()
elif sys.argv[2] == "spent":
    spent()
elif sys.argv[2] == "wall":
    print(read(sys.argv[1])["pc"]["gWC"]["rA"])
else:
    main()
