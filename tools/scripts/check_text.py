#!/usr/bin/env python3
"""Names every source that breaks text into lines or puts it into drawing order outside the text layout's doors, and
every label that shows a player's name as the game's own text.

A label's text reaches the screen through `Engine::TextLayout`, which breaks each paragraph as it is read and then
draws each line in its own order. The game's texts are joined and ordered once, by the localisation's `FormatText`,
and a text from outside (a name) by `Text::SetPlainContent`, which also bounds the marks that a letter may carry.
Code that shapes, reorders or breaks text on its own (a label that splits a long Arabic text into lines before it is
laid out, say) puts a paragraph's first words below the rest, and only a reader of that script would see it.
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

# ICU's line breaking, bidirectional ordering and Arabic shaping, and the files that may use them.
headers = re.compile(r'#\s*include\s*[<"]unicode/(brkiter|ubrk|rbbi|ubidi|ushape)\.h[>"]')
layout = "src/engine/canvas/text/"
allowed = {"src/foundation/localization/LocalizationHelper.cpp"}
# The functions that put a text into drawing order, the pattern of a call, and the files that may call them.
ordering = [
    ("FixArabic", r"LocalizationHelper::FixArabic\s*\(", {"src/foundation/localization/LocalizationHelper.cpp"}),
    ("InDrawingOrder", r"\bInDrawingOrder\s*\(", {"src/engine/canvas/text/Text.cpp"}),
]
declaring = ("src/engine/canvas/text/DrawingOrder.", "src/foundation/localization/LocalizationHelper.")
# A label given a player's name as game text: its tags would style it, its marks would stack without end, and its
# Arabic would not be joined. A text field's own SetContent takes what the player types, and shows it as outside text.
named = re.compile(r"(\w+)\s*(?:->|\.)\s*SetContent\(([^;]*(?:[Nn]ickname|PlayerName|\.Name\b|->Name\b)[^;]*)\)\s*;")

problems, files = [], 0
for path in sorted((root / "src").rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    files += 1
    name = path.relative_to(root).as_posix()
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", path.read_text(errors="ignore"), flags=re.S)
    for match in headers.finditer(text):
        if not name.startswith(layout) and name not in allowed:
            problems.append(f"{name}: includes unicode/{match.group(1)}.h: lines are broken and ordered by "
                            "Engine::TextLayout alone; give the label the whole text")
    for match in named.finditer(text):
        if not match.group(1).endswith(("Input", "Field")):
            problems.append(f"{name}: {match.group(1)} shows a name with SetContent: a text from outside is shown "
                            "with SetPlainContent (or SetContentCutToFit), which draws it as it was written")
    for function, call, callers in ordering:
        if re.search(call, text) and name not in callers and not name.startswith(declaring):
            problems.append(f"{name}: calls {function}: a text is put into drawing order only where the game's "
                            "texts are formatted and where a label takes a text from outside (SetPlainContent)")

if files < 500:
    sys.exit(f"check_text.py read only {files} sources under {root / 'src'}: is that the project's root?")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
