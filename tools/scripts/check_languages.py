#!/usr/bin/env python3
"""Names every script of the project that writes out the whole list of the languages that a player may choose, which
the game keeps in one place, `SupportedLanguageCodes` (src/services/SupportedLanguages.h).

A script that needs every language reads the game's list, through tests/play/support/languages.bash
(`all_languages`), so that a new language is one more code in the game and every screenshot, sheet and playtest of
the languages takes it. A list of some of them (the longest texts, the other scripts) is a choice of its own and is
left alone; one that holds every code is a copy that a new language would leave behind.

    check_languages.py [ROOT]
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

THE_LIST = "src/services/SupportedLanguages.h"
READER = "tests/play/support/languages.bash"
SCRIPTS = ("tests/play", "tools/scripts", ".ci")
WHOLE_FILES = ("test", "run")


def scripts():
    for top in SCRIPTS:
        for path in sorted((root / top).rglob("*")):
            if path.is_file() and path.suffix not in {".png", ".txt", ".play", ".policy"}:
                yield path
    for name in WHOLE_FILES:
        if (root / name).is_file():
            yield root / name


def main():
    problems = []
    header = root / THE_LIST
    listed = re.search(r"SupportedLanguageCodes\[\]\s*=\s*\{([^}]*)\}", header.read_text(encoding="utf-8")) \
        if header.is_file() else None
    codes = set(re.findall(r'"([a-z-]+)"', listed.group(1))) if listed else set()
    if len(codes) < 2:
        print(f"{THE_LIST} under {root} lists no languages: the check looks in the wrong place", file=sys.stderr)
        return 1
    for path in scripts():
        name = path.relative_to(root).as_posix()
        if name == READER:
            continue
        text = path.read_text(encoding="utf-8", errors="ignore")
        # A line that a backslash carries on is read with the next, and named by its first.
        starts, line = [], ""
        for number, piece in enumerate(text.split("\n"), 1):
            if not line:
                starts.append(number)
            line += piece
            if piece.endswith("\\"):
                continue
            starts[-1] = (starts[-1], line)
            line = ""
        for number, line in [start for start in starts if isinstance(start, tuple)]:
            words = set(re.findall(r"(?<!\w)[a-z]{2}(?:-[a-z]{4})?(?![\w-])", line))
            if codes <= words:
                problems.append(f"{name}:{number}: writes out every language that a player may choose: read the "
                                f"game's list ({THE_LIST}) through {READER}'s all_languages")
    print("\n".join(problems), file=sys.stderr)
    return 1 if problems else 0


sys.exit(main())
