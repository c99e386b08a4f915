#!/usr/bin/env python3
"""Names every source that breaks text into lines, puts it into drawing order or measures it by a font's glyphs outside
the text layout's doors, and every label that shows a player's name as the game's own text.

A label's text reaches the screen through `Engine::TextLayout`, which breaks each paragraph as it is read and then
draws each line in its own order. The game's texts are joined and ordered once, by the localisation's `FormatText`,
and a text from outside (a name) by `Text::SetPlainContent`, which also bounds the marks that a letter may carry.
Code that shapes, reorders or breaks text on its own (a label that splits a long Arabic text into lines before it is
laid out, say) puts a paragraph's first words below the rest, and only a reader of that script would see it.

Once a game text is formatted, Arabic is in drawing order, so nothing may be put into it, joined to it or cut from it
afterwards, however long it was kept first: a value replaced into a label's text lands on the wrong side of its words,
a name joined to it reads in the game's order, not its own, and a list sorted by it sorts Arabic from its last letters. A value goes in as an argument or a fill of the localisation (`LocalizeFilled`), a
part of a text is taken unshaped (`GetText(key, false)`) to go into another, which `L10n::Ordered` orders whole, and a name is cut by
`SetContentCutToFit`, which cuts it as written and leaves the ellipsis to the layout's order.
"""
import pathlib
import re
import sys

from kept_results import KeptResults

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
# A font's glyphs, which only the layout measures and places and the painter draws: a source that reaches them itself
# measures or draws a text without the layout's breaks, order, shaping and fallbacks.
glyphs = re.compile(r'#\s*include\s*[<"](?:engine/canvas/text/Typeface\.h|ft2build\.h|freetype/[\w/]+\.h|hb\.h|'
                    r'harfbuzz/[\w/]+\.h)[>"]|\bFT_(?:Load|Get|Set|Render)_\w+\s*\(|'
                    r'\bFont\s*::\s*Default\s*\(\s*\)\s*\.\s*(?:Find|RoomBetween)\s*\(')
painters = ("src/engine/canvas/drawing/CanvasPainter.cpp", "src/engine/canvas/drawing/PictureCache.cpp")
declaring = ("src/engine/canvas/text/DrawingOrder.", "src/foundation/localization/LocalizationHelper.")
# A label given a player's name as game text: its tags would style it, its marks would stack without end, and its
# Arabic would not be joined. A text field's own SetContent takes what the player types, and shows it as outside text.
named = re.compile(r"(\w+)\s*(?:->|\.)\s*SetContent\(([^;]*(?:[Nn]ickname|PlayerName|\.Name\b|->Name\b)[^;]*)\)\s*;")

# A label's shown text read back to be changed, cut or joined: for a game text it is already in drawing order.
read_back = re.compile(r"(\w+)\s*(?:->|\.)\s*(?:Content|ShownText)\(\)\s*(?:\.(?:substr|replace|insert|append|erase|"
                       r"resize)\b|\+)")
stored = re.compile(r"std::string\s+(\w+)\s*=\s*(\w+)\s*(?:->|\.)\s*(?:Content|ShownText)\(\)\s*;")
# A game text in drawing order joined to another text, or formatted into one, by any of the formatters.
formatter = r"(?:(?:fmt|std)::format|(?:Engine::)?Format|fmt::to_string|std::to_string)\("
joined = re.compile(r"(?:\+=?\s*(?:\w+::)*(?:GetText|Ordered)\((?P<a>(?:[^()]|\([^()]*\))*)\)|"
                    r"(?:\w+::)*(?:GetText|Ordered)\((?P<b>(?:[^()]|\([^()]*\))*)\)\)*\s*(?:\+|\.\s*append\b)|"
                    rf"{formatter}[^;]*?(?:\w+::)*(?:GetText|Ordered)\((?P<c>(?:[^()]|\([^()]*\))*)\))")
# A game text kept in drawing order, in a variable or a field, to be joined to another later: the text of a label, or
# a text put into drawing order whole.
kept = re.compile(r"(?:\b(?:std::string|auto)\s*&?\s*|[.>])(\w+)\s*=\s*(?:\w+::)*(?:GetText\((?P<call>(?:[^()]|"
                  r"\([^()]*\))*)\)|Ordered\((?:[^()]|\([^()]*\))*\))\s*;")
# The parts of a text put in another order for Arabic by hand, where ordering the text whole puts each in its place.
by_hand = re.compile(r"IsArabicLanguage\(\)\s*\?[^;]*(?:\+|fmt::format)")
# An ellipsis written by hand, where a cut text should have been cut by the one cutter.
ellipsis = re.compile(r'"[^"\n]*(?:\.\.\.|\\u2026|\u2026)[^"\n]*"|\'(?:\\u2026|\u2026)\'')
cutter = "src/ui/toolkit/text/CutToFit.cpp"
# The files that may do so, each with what makes it sound.
exempt = {
    # A tag renamed in place: the drawing order keeps tags whole, and a name of a tag has no direction.
    ("src/ui/toolkit/text/LocalizedWidgets.cpp", "read back"),
    # The desktop's notice of the settings file's lines that it passed over: each line as written, cut to a length
    # that the card's one line holds, then shown as a text from outside, which orders it whole.
    ("src/desktop/plugins/DesktopActivity.LoadingScreen.cpp", "ellipsis"),
}
fields = ("Input", "Field", "Udid")

def problems_of(name, original):
    """What one source does around the text layout."""
    found = []
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", original, flags=re.S)
    for match in headers.finditer(text):
        if not name.startswith(layout) and name not in allowed:
            found.append(f"{name}: includes unicode/{match.group(1)}.h: lines are broken and ordered by "
                            "Engine::TextLayout alone; give the label the whole text")
    for match in named.finditer(text):
        if not match.group(1).endswith(("Input", "Field")):
            found.append(f"{name}: {match.group(1)} shows a name with SetContent: a text from outside is shown "
                            "with SetPlainContent (or SetContentCutToFit), which draws it as it was written")
    # Only a source that gives a label its text can show an ellipsis; one in a log or an error is no one's business.
    shows = re.search(r'#\s*include\s*"(?:engine/canvas/text/Text|ui/toolkit/text/\w+|desktop/plugins/NativeCard)\.h"',
                      text) is not None
    kept_names = {match.group(1) for match in kept.finditer(text)
                  if match.group("call") is None or not re.search(r",\s*false\s*(?:,|$)", match.group("call"))}
    for line, code in enumerate(text.split("\n"), 1):
        if name.startswith(layout):
            continue
        for match in stored.finditer(code):
            if not match.group(2).endswith(fields) and (name, "read back") not in exempt:
                found.append(f"{name}:{line}: reads the text that {match.group(2)} shows back into "
                                f"{match.group(1)}: a game text is in drawing order once shown, so fill it before "
                                "(Localize's arguments, LocalizeFilled) and cut a name with SetContentCutToFit")
        for match in read_back.finditer(code):
            if not match.group(1).endswith(fields) and not code.strip().startswith("return") and \
                    (name, "read back") not in exempt and not stored.search(code):
                found.append(f"{name}:{line}: works on the text that {match.group(1)} shows: a game text is in "
                                "drawing order once shown, so fill it before it is formatted")
        for shaped in kept_names:
            if re.search(rf"(?<![\w.])(?:\w+(?:->|\.))?{shaped}\s*(?:\+(?!\+)|\.\s*(?:append|insert|replace|substr)\b)|"
                         rf"(?:\+=?|\bappend\s*\()\s*(?:\w+(?:->|\.))?{shaped}\b|"
                         rf"{formatter}[^;]*,\s*(?:\w+(?:->|\.))?{shaped}\s*[,)]", code):
                found.append(f"{name}:{line}: joins {shaped}, a game text already in drawing order, to another: "
                                "take its parts unshaped (GetText(key, false)) and order the whole (L10n::Ordered), "
                                "or give the other as an argument")
            if re.search(rf"\bCollate\s*\([^;]*\b{shaped}\b", code):
                found.append(f"{name}:{line}: sorts by {shaped}, a game text in drawing order, in which Arabic "
                                "reads backwards: collate the text as written (GetText(key, false))")
        for match in joined.finditer(code):
            call = next(group for group in match.groups() if group is not None)
            if not re.search(r",\s*false\s*(?:,|$)", call):
                found.append(f"{name}:{line}: joins a game text that is already in drawing order to another: "
                                "give the other as an argument, or take the part unshaped (GetText(key, false)) "
                                "to go into a text that is formatted whole")
        if by_hand.search(code):
            found.append(f"{name}:{line}: orders the parts of a text by hand for Arabic: write them in reading "
                            "order, unshaped, and let L10n::Ordered put the text into drawing order whole")
        if name != cutter and shows and ellipsis.search(code) and (name, "ellipsis") not in exempt:
            found.append(f"{name}:{line}: writes an ellipsis by hand: a text is cut by SetContentCutToFit, "
                            "which cuts it as written and draws it in its own order")
    if not name.startswith(layout) and name not in painters and glyphs.search(text):
        found.append(f"{name}: reaches a font's glyphs: a text is measured and drawn by Engine::TextLayout alone "
                        "(a Text's layout, or a TextLayout of its settings), which breaks, orders and shapes it")
    for function, call, callers in ordering:
        if re.search(call, text) and name not in callers and not name.startswith(declaring):
            found.append(f"{name}: calls {function}: a text is put into drawing order only where the game's "
                            "texts are formatted and where a label takes a text from outside (SetPlainContent)")

    return found


results = KeptResults(root, "check_text", trusted=[])
problems, files = [], 0
for path in sorted((root / "src").rglob("*")):
    if path.suffix not in (".h", ".cpp"):
        continue
    files += 1
    name = path.relative_to(root).as_posix()
    problems += results.of(name, path.read_text(errors="ignore"), lambda text: problems_of(name, text))
results.save()

if files < 500:
    sys.exit(f"check_text.py read only {files} sources under {root / 'src'}: is that the project's root?")
for problem in problems:
    print(problem, file=sys.stderr)
sys.exit(1 if problems else 0)
