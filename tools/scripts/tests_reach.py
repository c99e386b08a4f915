"""Which unit tests reach which sources, read from the built objects: a test folder's objects call functions that a
source's object defines, or call a helper's that does, and so on. The quick loop chooses by this map what a change to a
source runs, whatever the test's folder is named after.

The symbols of each object are kept beside the build (`reach.json`), so that after a build only the objects built
since are read again:

    python3 tools/scripts/tests_reach.py BUILD     reads what was built since and brings BUILD/reach.json up to date
"""
import collections
import concurrent.futures
import json
import os
import pathlib
import subprocess
import sys

MAP = "reach.json"
# The kinds of symbol that an object defines for the others to call, and those that it leaves to them.
DEFINED = set("TDBR")
# The targets whose objects are the game's and the engine's code, and the one of the unit tests.
CODE = ("game", "engine")
TESTS = "unit_tests"
# How many helpers away from a test a source may lie and still count as reached by it.
FARTHEST = 3


def objects(build):
    """The objects of the game's code and of the unit tests, by path, with the source that each was built from."""
    found = {}
    for target in (*CODE, TESTS):
        folder = pathlib.Path(build) / "CMakeFiles" / f"{target}.dir"
        for path in folder.rglob("*.o"):
            found[str(path)] = (target, path.relative_to(folder).as_posix()[: -len(".o")])
    return found


def symbols(paths):
    """For each object, the symbols that it defines and those that it uses, as nm lists them: only those seen from other
    objects, which are all that a caller can reach, and far fewer lines to read."""
    listing = subprocess.run(["nm", "-A", "--extern-only", *paths], capture_output=True, text=True, check=True).stdout
    found = {path: ([], []) for path in paths}
    for line in listing.splitlines():
        path, _, entry = line.rpartition(":")
        fields = entry.split()
        if len(fields) < 2 or path not in found:
            continue
        if fields[-2] in DEFINED:
            found[path][0].append(fields[-1])
        elif fields[-2] == "U":
            found[path][1].append(fields[-1])
    return found


def update(build, jobs=None):
    """Brings the map of BUILD up to date: the objects built since it was written are read again, and those gone are
    left out. Returns the map."""
    kept = pathlib.Path(build) / MAP
    try:
        known = json.loads(kept.read_text())
    except (OSError, ValueError):
        known = {}
    built = objects(build)
    entries, stale = {}, []
    for path, (target, source) in built.items():
        time = os.stat(path).st_mtime_ns
        entry = known.get(path)
        if entry and entry["time"] == time:
            entries[path] = entry
        else:
            entries[path] = {"time": time, "target": target, "source": source}
            stale.append(path)
    if stale:
        batches = [stale[start:start + 100] for start in range(0, len(stale), 100)]
        with concurrent.futures.ThreadPoolExecutor(jobs or os.cpu_count()) as pool:
            for found in pool.map(symbols, batches):
                for path, (defined, used) in found.items():
                    entries[path]["defines"], entries[path]["uses"] = defined, used
    if stale or set(known) != set(entries):
        written = kept.with_suffix(".next")
        written.write_text(json.dumps(entries))
        written.replace(kept)
    return entries


class Reach:
    """What calls what, by source: `callers[source]` are the sources whose objects call a function that its object
    defines. A source is a path of the repository (`src/events/token/TokenEventManager.cpp`)."""

    def __init__(self, entries):
        definer = {}
        for entry in entries.values():
            for symbol in entry.get("defines", ()):
                definer.setdefault(symbol, entry["source"])
        self.callers = collections.defaultdict(set)
        for entry in entries.values():
            for symbol in entry.get("uses", ()):
                if (called := definer.get(symbol)) and called != entry["source"]:
                    self.callers[called].add(entry["source"])
        # How many of a source's functions each caller calls, which tells a test of it from one that passes by it.
        self.calls = collections.Counter()
        for entry in entries.values():
            for symbol in set(entry.get("uses", ())):
                if (called := definer.get(symbol)) and called != entry["source"]:
                    self.calls[(called, entry["source"])] += 1
        self.sources = {entry["source"] for entry in entries.values()}

    @staticmethod
    def test_of(source):
        """The unit test run that a source of the tests belongs to (`unit/events`), or None for a helper of them."""
        parts = source.split("/")
        if parts[0] != "tests" or len(parts) < 3 or parts[1] == "support":
            return None
        return "unit/" + "/".join(parts[1:-1])

    def tests(self, sources):
        """The unit test runs that reach any of `sources`, each with how near: how many sources away (1 for a test
        that calls one of them itself), then how many of their functions it calls, negated."""
        found = {}
        reached, seen = {source: 0 for source in sources}, set(sources)
        for distance in range(1, FARTHEST + 1):
            following = {}
            for source, _ in reached.items():
                for caller in self.callers.get(source, ()):
                    if (test := self.test_of(caller)) is not None:
                        near = (distance, -self.calls[(source, caller)])
                        found[test] = min(found.get(test, near), near)
                    elif caller not in seen and caller.startswith("src/"):
                        following[caller] = 0
            if found:
                break
            seen |= set(following)
            reached = following
        return found


def load(build):
    """The map of BUILD as it was last written, or None where no build has written one."""
    try:
        return Reach(json.loads((pathlib.Path(build) / MAP).read_text()))
    except (OSError, ValueError):
        return None


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    update(sys.argv[1], int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None)
