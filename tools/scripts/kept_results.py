"""What a check of the sources found in each file, kept between its runs in build/checks/, so that after a small change
the check reads again only the files that changed. A file's result stands for as long as its text, the check's own
script, this one and the lists that the check reads stay as they were; what a check finds across files (a count, a
list's stale lines) it works out again from the files' results on every run.

A check whose findings are each about one file may say what a file that it need not read adds (`trusted`, or a function
of the file's name that gives it, for a file that a list of the check names): before the
check first keeps anything in a checkout, a quick loop names in BRISKLANE_CHANGED_SOURCES a file that lists, each ended
by a NUL, the files that differ from where the checkout left main, and the check reads those alone, main's own files
having passed CI. The others are kept as trusted, and read again once their text changes.
"""
import hashlib
import json
import os
import pathlib
import sys
import tempfile


class KeptResults:
    def __init__(self, root, check, lists=(), trusted=None):
        self._path = pathlib.Path(root) / "build" / "checks" / f"{check}.json"
        self._trusted, self._changed = trusted, None
        # How many files this run took as trusted, unread.
        self.trusted = 0
        if trusted is not None and not self._path.exists():
            self._changed = changed_from_main()
            # Main's pass says nothing once the change touches the check itself or a list that it reads.
            own = {os.path.realpath(each) for each in (sys.argv[0], __file__, *lists)}
            if self._changed is not None and any(os.path.realpath(pathlib.Path(root) / name) in own
                                                 for name in self._changed):
                self._changed = None
        version = hashlib.sha1()
        for each in (pathlib.Path(sys.argv[0]), pathlib.Path(__file__), *map(pathlib.Path, lists)):
            version.update(each.read_bytes() if each.is_file() else b"-")
        self._version = version.hexdigest()
        try:
            kept = json.loads(self._path.read_text(encoding="utf-8"))
            self._kept = kept["files"] if kept.get("version") == self._version else {}
        except (OSError, ValueError, KeyError, TypeError):
            self._kept = {}
        self._now = {}

    def of(self, name, text, read):
        """`read(text)`'s result for the file `name`, or what it gave for this very text before."""
        digest = hashlib.sha1(text.encode("utf-8", "surrogateescape")).hexdigest()
        kept = self._kept.get(name)
        # A result taken on trust stays one on the runs after, for a check that counts what it saw to know that it
        # looked in the right place.
        trusted = isinstance(kept, list) and kept[2:] == ["trusted"]
        if isinstance(kept, list) and len(kept) in (2, 3) and kept[0] == digest:
            result = kept[1]
        elif self._changed is not None and name not in self._changed:
            result = json.loads(json.dumps(self._trusted(name) if callable(self._trusted) else self._trusted))
            trusted = True
        else:
            result, trusted = read(text), False
        self.trusted += trusted
        self._now[name] = [digest, result] + (["trusted"] if trusted else [])
        return result

    def save(self):
        """Keeps the results of this run's files alone, so that a file that is gone leaves them too. A folder that
        cannot be written to only costs the next run its time."""
        try:
            self._path.parent.mkdir(parents=True, exist_ok=True)
            with tempfile.NamedTemporaryFile("w", dir=self._path.parent, delete=False, encoding="utf-8") as file:
                json.dump({"version": self._version, "files": self._now}, file)
            os.replace(file.name, self._path)
        except OSError:
            pass


def changed_from_main():
    """The names that BRISKLANE_CHANGED_SOURCES lists, or None where it names no readable list."""
    listing = os.environ.get("BRISKLANE_CHANGED_SOURCES")
    try:
        return {name for name in pathlib.Path(listing).read_text(encoding="utf-8").split("\0") if name} if listing else None
    except OSError:
        return None


def read_tree(root, check, tops, suffixes, read, trusted=None):
    """`read(name, text)` for each file under the folders `tops` of `root` whose suffix is one of `suffixes`, by the
    file's path under the root, in order, each kept in build/checks/ for the next run as `KeptResults` keeps it."""
    root = pathlib.Path(root)
    results = KeptResults(root, check, trusted=trusted)
    found = []
    for top in tops:
        for path in sorted((root / top).rglob("*")):
            if path.suffix not in suffixes or not path.is_file():
                continue
            name = path.relative_to(root).as_posix()
            found.append(results.of(name, path.read_text(encoding="utf-8", errors="ignore"),
                                    lambda text: read(name, text)))
    results.save()
    return found


def read_counted(root, check, tops, suffixes, read, unseen):
    """What `read_tree` finds, where `read` gives each file's problems and a count of what the check must see somewhere
    to know that it looked in the right place; `unseen` is the problem where nothing was counted."""
    problems, count = [], 0
    # A trusted file counts as one seen: main's tree, which it is part of, passed.
    for found, counted in read_tree(root, check, tops, suffixes, read, trusted=[[], 1]):
        problems += found
        count += counted
    return problems if count else problems + [unseen]
