# A game text is filled, joined and cut only before it is put into drawing order, and a name is shown as written: the
# check finds each way around those doors in the sources, and passes over the sound forms beside them.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_text.py" "$root"

rm -rf sample
mkdir -p sample/src/ui/rows sample/src/filler
for i in $(seq 500); do : >"sample/src/filler/F$i.h"; done
cat >sample/src/ui/rows/Rows.cpp <<'CPP'
#include "engine/canvas/text/Text.h"
std::string text = DescriptionText->Content();
Label->SetContent(Title->Content() + " 2");
Label->SetContent(Title->ShownText().substr(0, 4));
Version->SetContent(L10n::GetText("settings.app_name_long") + ' ' + version);
Tag->SetContent("@" + Enterprise::L10n::GetText("race.you"));
Note->SetContent(fmt::format("{} {}", L10n::GetText("race.rank"), rank));
Name->SetContent(shortened + "...");
Name->SetContent(shortened + "\u2026");
Tag->SetContent(player.Name);
return L10n::IsArabicLanguage() ? price + " " + text : text + " " + price;
// What follows is sound.
// std::string text = Title->Content();
std::string typed = NameInput->Content();
const bool same = Title->Content() == wanted;
list += L10n::GetText("restore.left_out.separator", false) + L10n::GetText(key, false);
Version->SetPlainContent(L10n::GetText("settings.app_name_long", false) + ' ' + version);
Button->SetContent(L10n::Ordered(L10n::GetText("builder.unlock_now", false) + " " + price));
Row->GetTransform().SetSiblingIndex(L10n::IsArabicLanguage() ? 1 : 0);
CPP
if python3 "$root/tools/scripts/check_text.py" sample 2>found.txt; then
    echo "The check misses a text changed after it was put into drawing order." >&2
    exit 1
fi
for line in "2:reads the text that DescriptionText" "3:works on the text that Title" "4:works on the text that Title" \
    "5:joins a game text" "6:joins a game text" "7:joins a game text" "8:writes an ellipsis" "9:writes an ellipsis" \
    "11:orders the parts of a text by hand"; do
    grep -qF "src/ui/rows/Rows.cpp:${line%%:*}: ${line#*:}" found.txt || { echo "Not found: $line" >&2 && exit 1; }
done
grep -qF "src/ui/rows/Rows.cpp: Tag shows a name with SetContent" found.txt || { echo "Not found: a name" >&2 && exit 1; }
if grep -E "Rows.cpp:(1[2-9]|2[0-9]):" found.txt; then
    echo "The check names a sound form." >&2
    exit 1
fi

# A game text kept in a variable or a field and joined, formatted or sorted later, and a text put into drawing order
# whole and then joined: each is in drawing order where it is joined, and an Arabic one reads backwards when sorted.
cat >sample/src/ui/rows/Parts.cpp <<'CPP'
#include "engine/canvas/text/Text.h"
const std::string title = L10n::GetText("race.rank");
Label->SetContent(title + " " + rank);
std::string line = L10n::GetText("race.you");
line += " " + name;
Note->SetContent(Engine::Format("{0} {1}", L10n::GetText("race.rank"), rank));
Note->SetContent(std::format("{} {}", title, rank));
row.Name = L10n::GetText("country.plain." + code);
return Engine::Collate(a->Name, b->Name) < 0;
Label->SetContent(L10n::Ordered(left) + " " + right);
const std::string ordered = L10n::Ordered(left + " " + right);
Label->SetContent(prefix + ordered);
// What follows is sound.
const std::string part = L10n::GetText("race.rank", false);
Label->SetContent(L10n::Ordered(part + " " + rank));
Label->SetContent(title);
return Engine::Collate(L10n::GetText(a, false), L10n::GetText(b, false)) < 0;
CPP
python3 "$root/tools/scripts/check_text.py" sample 2>found.txt && { echo "The check passes the planted sample." >&2 && exit 1; }
for line in 3:title 5:line 6: 7:title 9:"sorts by Name" 10: 12:ordered; do
    grep -qE "src/ui/rows/Parts.cpp:${line%%:*}: (joins ${line#*:}|${line#*:})" found.txt ||
        { echo "Not found: Parts.cpp line $line" >&2 && exit 1; }
done
if grep -E "Parts.cpp:(1[4-9]):" found.txt; then
    echo "The check names a sound form." >&2
    exit 1
fi

# A text measured or drawn by a font's glyphs, outside the layout.
mkdir -p sample/src/ui/signs
printf '#include "engine/canvas/text/Typeface.h"\n' >sample/src/ui/signs/Measured.cpp
printf 'for (char32_t c : word) width += Engine::Font::Default().Find(c).Advance;\n' >sample/src/ui/signs/ByHand.cpp
printf '#include "engine/canvas/text/Font.h"\nconst bool shows = Engine::Font::Default().CoversAll(name);\n' \
    >sample/src/ui/signs/Sound.cpp
python3 "$root/tools/scripts/check_text.py" sample 2>found.txt && { echo "The check passes the planted sample." >&2 && exit 1; }
for source in Measured ByHand; do
    grep -qF "src/ui/signs/$source.cpp: reaches a font's glyphs" found.txt || { echo "Not found: $source" >&2 && exit 1; }
done
if grep -F "Sound.cpp" found.txt; then
    echo "The check names a sound form." >&2
    exit 1
fi
