#!/usr/bin/env python3
"""Names every place in the game's sources that glues a sign or a unit onto a figure in code: a "+", "-", "%", "x" or
"×" joined to a text (`"-" + std::to_string(p) + "%"`), appended to one, or written around a figure's placeholder in a
format of its own (`fmt::format("-{}%", p)`).

Each language writes its signs and units its own way ("-60 %" in German, "-%60" in Turkish, "x3" in French, "×3" in
Japanese), and so does the player's language: an amount is written through `StringFormatHelper` (`FormatPercentOff`,
`FormatCurrencyAmountGained`, `FormatCurrencyAmountTimes`, `FormatProgress`), any other figure with a sign or a unit
by a text of its own. The engine, the developer's menu and the tools show no figure to a player and are not read;
the places below that glue a sign onto a name or a key that no player reads are listed with their reasons.

    check_figures.py [ROOT]
"""
import pathlib
import re
import sys

from kept_results import KeptResults

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

SUFFIXES = {".h", ".cpp", ".inl"}
# Where no player reads a figure.
UNREAD = ("src/engine/", "src/devmenu/", "src/services/debug/")
# The helpers that write signs as each language does, and the places that glue one onto what no player reads.
PLACES = {
    "src/ui/toolkit/text/StringFormatHelper.cpp": "the helpers that write each language's signs",
    "src/ui/events/digging/DiggingBoard.cpp": "a tile's object name (\"Tile3-4\"), which the playtests tap",
    "src/meta/collection/YardManager.Prices.cpp": "an analytics item's id (\"2-5\")",
}

# A text of a sign or a unit alone, a space beside it at most.
SIGN = r'"\s?(?:[-+%x×−]|\\u2212|\\u00d7){1,2}\s?"'
JOINED = re.compile(rf"{SIGN}\s*\+(?!\+)|(?<!\+)\+=?\s*{SIGN}|\b(?:append|insert|push_back)\s*\((?:[^,()]*,\s*)?{SIGN}"
                    rf"|\bstring\s*[({{]\s*{SIGN}\s*[)}}]\s*\.\s*(?:append|insert)\b")
# A format of placeholders and signs alone, with a sign in it: "-{}%", "+{}", "x{}", "{} %".
FORMAT = re.compile(r'\b(?:fmt|std)\s*::\s*format\s*\(\s*"((?:\s|[-+%x×]|\\u2212|\\u00d7)*'
                    r'(?:\{[^{}]*\}(?:\s|[-+%x×]|\\u2212|\\u00d7)*)+)"')

MESSAGE = ("glues a sign or a unit onto a figure in code, which each language writes its own way: write an amount "
           "through StringFormatHelper (FormatPercentOff for a price cut, FormatCurrencyAmountGained for an amount "
           "won, FormatCurrencyAmountTimes, FormatProgress), and any other figure with a unit by a text of its own")


def without_comments(text):
    """Blanks comments and character literals, keeping the lines where they were; `##` pastes its tokens together."""
    blank = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    code = re.sub(r"//[^\n]*|/\*.*?\*/|'(?:\\.|[^'\\\n])*'", lambda m: blank(m) if not m.group(0).startswith('"')
                  else m.group(0), text, flags=re.S)
    return re.sub(r"[ \t]*##[ \t]*", "", code)


def read_source(name, text):
    found = []
    code = without_comments(text)
    for pattern in (JOINED, FORMAT):
        for match in pattern.finditer(code):
            # A format's own specs ("{:02x}") are no sign.
            if pattern is FORMAT and not re.sub(r"\{[^{}]*\}|\s", "", match.group(1)):
                continue
            place = f"{name}:{code.count(chr(10), 0, match.start()) + 1}: {MESSAGE}"
            if place not in found:
                found.append(place)
    return sorted(found, key=lambda place: int(place.split(":")[1]))


problems, files = [], 0
results = KeptResults(root, "check_figures", trusted=[])
for path in sorted((root / "src").rglob("*")):
    if path.suffix not in SUFFIXES or not path.is_file():
        continue
    name = path.relative_to(root).as_posix()
    if name.startswith(UNREAD) or name in PLACES:
        continue
    files += 1
    problems += results.of(name, path.read_text(encoding="utf-8", errors="ignore"), lambda text: read_source(name, text))
results.save()
for place in sorted(PLACES):
    if not (root / place).is_file():
        problems.append(f"tools/scripts/check_figures.py lists {place}, which is gone: take it off the list")
if files < 500:
    problems.append(f"check_figures.py read only {files} sources under {root / 'src'}: is that the project's root?")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
