# docs/playtest.md and its pages have an entry for every option, command, key and setting that the driver answers, and
# none for what it does not know; docs/architecture/modes.md's lists of modes have the entries of every join that
# ModeJoins.h lists, and its list of kinds of run names the rules and the state of every kind that src/ holds; no page
# names a type or function that the project no longer has, or a path or link that leads nowhere; every page is shaped
# for a newcomer: it fits a screen's reading, and no line or table's cell is too long to read; and the how-to of a
# configuration's field names every form that a field is read with and every switch that a section leaves off.
root=$(dirname "$0")/../..
"$BRISKLANE_BIN/playtest" --help | python3 "$root/tests/play/support/playtest-doc.py" "$root/docs/playtest.md"
# The cases below that plant joins and rows read an empty tree for the kinds of run, which costs nothing to read.
rm -rf no-sources && mkdir no-sources
modes() { python3 "$root/tests/play/support/modes-documented.py" "$1" "$2" "${3:-no-sources}"; }
modes "$root/docs/architecture/modes.md" "$root/src/app/joins/ModeJoins.h" "$root/src"
python3 "$root/tests/play/support/names-documented.py" "$root"
python3 "$root/tests/play/support/pages-shaped.py" "$root"
howto=$root/docs/architecture/outside-data
python3 "$root/tests/play/support/forms-documented.py" "$howto/adding-a-field.md" "$howto/adding-a-field-2.md" \
    "$howto/switches.md" "$root/src"

# The cases below change a copy of the pages of modes: the first page, and those of its folder that list the modes.
copy_modes() {
    rm -rf page && mkdir -p page/modes
    cp "$root/docs/architecture/modes.md" page/ && cp "$root/docs/architecture/modes/"*.md page/modes/
}
# An entry of a list, with its items, taken out of a page.
drop_entry() { awk -v start="$1" '/^- /{skip = index($0, start) == 1} !skip' "$2" >entry.md && mv entry.md "$2"; }

# A join that the lists lack, and an entry taken out of one of them, fail the check by their names.
sed 's/JOIN(WeeklyRacingJoin)/JOIN(KiteFestivalJoin) JOIN(WeeklyRacingJoin)/' "$root/src/app/joins/ModeJoins.h" >joins.h
copy_modes && drop_entry '- digging (' page/modes/reached.md
if modes "$root/docs/architecture/modes.md" joins.h 2>found.txt ||
    modes page/modes.md "$root/src/app/joins/ModeJoins.h" 2>>found.txt; then
    echo "The lists' check passes a join without its entries." >&2
    exit 1
fi
grep -q 'KiteFestivalJoin has 0 entries in the list "mode or event: code"' found.txt
grep -q 'DiggingEventJoin has 0 entries in the list "mode or event: from home"' found.txt

# A join written as the preprocessor also reads it, and an entry whose items are left empty, fail it too.
sed 's/JOIN(WeeklyRacingJoin)/JOIN( KiteFestivalJoin ) JOIN(WeeklyRacingJoin)/' "$root/src/app/joins/ModeJoins.h" >joins.h
sed 's|JOIN(WeeklyRacingJoin)|JOIN(/* the kites */ SkyLanternJoin) JOIN(WeeklyRacingJoin)|' \
    "$root/src/app/joins/ModeJoins.h" >commented.h
copy_modes && drop_entry '- digging (' page/modes/reached.md
printf -- '- digging (`DiggingEventJoin`)\n  - from home:\n  - stands on, shares:\n  - keeps:\n' >>page/modes/reached.md
if modes "$root/docs/architecture/modes.md" joins.h 2>found.txt ||
    modes "$root/docs/architecture/modes.md" commented.h 2>>found.txt ||
    modes page/modes.md "$root/src/app/joins/ModeJoins.h" 2>>found.txt; then
    echo "The lists' check passes a join written with spaces or a comment, or an entry without its items." >&2
    exit 1
fi
grep -q 'KiteFestivalJoin has 0 entries in the list "mode or event: code"' found.txt
grep -q 'SkyLanternJoin has 0 entries in the list "mode or event: code"' found.txt
grep -q 'an entry of the list "mode or event: from home" leaves an item out or empty: | digging' found.txt

# A join named without "Join" is found by its entries all the same.
sed 's/JOIN(WeeklyRacingJoin)/JOIN(KiteFestival) JOIN(WeeklyRacingJoin)/' "$root/src/app/joins/ModeJoins.h" >joins.h
copy_modes
sed -i 's/^- floor is lava (`FloorIsLavaJoin`)$/- kites (`KiteFestival`)\n  - from home: a\n  - stands on, shares: b\n  - keeps: c\n&/' \
    page/modes/reached.md
sed -i 's/^- floor is lava$/- kites\n  - code: `src\/app\/joins\/KiteFestival.cpp`\n  - screens: a\n  - content: b\n&/' page/modes/where.md
modes page/modes.md joins.h

# Rules of a kind of run, at any remove from RunMode, and a kind's state that the table of kinds lacks fail it.
rm -rf sources && mkdir -p sources/modes/kites sources/modes/race
printf 'class KiteRun final : public RaceLikeRun {};\nclass KiteRunState final : public RunModeState {};\n' \
    >sources/modes/kites/KiteRun.h
cp "$root/src/modes/race/RaceRun.h" sources/modes/race/
mkdir -p sources/app/joins
printf 'class KiteSprintRun final : public RunMode {};\n' >sources/app/joins/KiteJoin.cpp
if modes "$root/docs/architecture/modes.md" "$root/src/app/joins/ModeJoins.h" sources 2>found.txt; then
    echo "The tables' check passes a kind of run that the table of kinds lacks." >&2
    exit 1
fi
grep -q 'names neither `modes/kites/KiteRun` nor `KiteRun`' found.txt
grep -q 'does not name `KiteRunState`' found.txt
grep -q 'names neither `app/joins/KiteJoin` nor `KiteSprintRun`' found.txt

# A name, a path or a link that a page keeps after the project has lost it fails the check; the start of a name, a
# placeholder and a path without its suffix pass.
rm -rf project && mkdir -p project/docs project/src
printf 'struct Record {\n    void SetBackOutOfBounds();\n};\n' >project/src/Record.h
cat >project/docs/page.md <<'PAGE'
Its bounds (`SetBackOutOfBounds`, `SetBack*`, `TheRecord`), then (`ZeroNegatives`).
In `src/Record.h`, `src/Record`, `src/NAME.cpp` and `src/`, then `src/player/Record.h`; see [the record](page.md).
The [old page](gone.md).
PAGE
printf 'See [the way in](docs/gone.md).\n' >project/README.md
if python3 "$root/tests/play/support/names-documented.py" project 2>found.txt; then
    echo "The names' check passes a page that names what the project does not have." >&2
    exit 1
fi
grep -q 'docs/page.md:1: `ZeroNegatives` is named nowhere' found.txt
grep -q 'docs/page.md:2: `src/player/Record.h` is no file or folder' found.txt
grep -q 'docs/page.md:3: the link to gone.md leads nowhere' found.txt
grep -q 'README.md:1: the link to docs/gone.md leads nowhere' found.txt
(($(grep -c 'docs/page.md' found.txt) == 3))

# A page longer than a screen's reading, a line or a table's cell too long to read fail the shape's check by page and
# line; a long table's row of short cells, a short page and a line of 120 characters pass.
rm -rf shaped && mkdir -p shaped/docs
{
    printf '# A page\n\n%s\n\n' "$(printf 'word%.0s ' {1..23})12345"
    printf '| a | b |\n|---|---|\n| %s | %s |\n' "$(printf 'x%.0s' {1..120})" "$(printf 'y%.0s' {1..120})"
} >shaped/docs/short.md
python3 "$root/tests/play/support/pages-shaped.py" shaped docs/short.md
{
    printf '# A page\n\n%s\n' "$(printf 'z%.0s' {1..121})"
    printf '| a | b |\n|---|---|\n| `x` | %s |\n\n' "$(printf 'y%.0s' {1..121})"
    printf 'word\n%.0s' {1..997}
} >shaped/docs/long.md
if python3 "$root/tests/play/support/pages-shaped.py" shaped docs/short.md docs/long.md 2>found.txt; then
    echo "The shape's check passes a page too long, or a line or a cell too long to read." >&2
    exit 1
fi
grep -q "docs/long.md:1: 1012 words, more than a screen's reading" found.txt
grep -q 'docs/long.md:3: a line of 121 characters' found.txt
grep -q "docs/long.md:6: a table's cell of 121 characters" found.txt
(($(grep -c 'docs/' found.txt) == 3))

# A form that a header adds, at the top or inside another, and one that inherits a rule, fail the forms' check by
# name until the how-to names them; a type's own form and what lies in Detail are no forms of a field.
rm -rf forms && mkdir -p forms/src/json
cat >forms/src/json/Forms.h <<'HEADER'
namespace Korvalen::Json {
namespace Detail {
template <class T>
struct Hidden {
    static T Read(const Value& value);
};
} // namespace Detail
template <class T>
struct Form<Kite> {
    static T Read(const Value& value);
};
template <class T>
struct Weight {
    static T Read(const Value& value) { return Form<T>::Read(value); }
};
template <auto Most>
struct Under {
    template <class T>
    struct Tally {
        static T Read(const Json::Value& value);
    };
};
template <class T>
struct Gust : Detail::Hidden<T> {};
} // namespace Korvalen::Json
HEADER
printf 'A field takes `Json::Weight`.\n' >forms/page.md
if python3 "$root/tests/play/support/forms-documented.py" forms/page.md forms/src 2>found.txt; then
    echo "The forms' check passes a header's form that the how-to leaves out." >&2
    exit 1
fi
grep -q 'the form `Under::Tally` is not named' found.txt
grep -q 'the form `Gust` is not named' found.txt
grep -q 'json/Forms.h: the form `Under` is not named' found.txt
(($(grep -c 'is not named' found.txt) == 3))
printf 'A field takes `Json::Weight`, `Json::Under<3>::Tally` or `Json::Gust`.\n' >forms/page.md
python3 "$root/tests/play/support/forms-documented.py" forms/page.md forms/src

# A switch that a section sent without it leaves off, on or off by its name, fails the check until the page names its
# key; one that is on unless sent, or that names no feature, passes.
cat >forms/src/Kites.h <<'HEADER'
struct Kites {
    bool KitesEnabled = false;
    bool DisableTails = true;
    bool Festive = false;
    bool WindActive = true;
};
HEADER
cat >forms/src/Kites.cpp <<'SOURCE'
JSON_KEYS(Kites) {
    keys.Add("kE", &Kites::KitesEnabled);
    keys.Add("dT", &Kites::DisableTails);
    keys.Add("f", &Kites::Festive);
    keys.Add("wA", &Kites::WindActive);
}
SOURCE
if python3 "$root/tests/play/support/forms-documented.py" forms/page.md forms/src 2>found.txt; then
    echo "The forms' check passes a switch that the how-to leaves out." >&2
    exit 1
fi
grep -q 'Kites.cpp: the switch `kE` (Kites::KitesEnabled)' found.txt
grep -q 'Kites.cpp: the switch `dT` (Kites::DisableTails)' found.txt
(($(grep -c 'the switch' found.txt) == 2))
printf 'The kites (`kE`) and their tails (`dT`).\n' >>forms/page.md
python3 "$root/tests/play/support/forms-documented.py" forms/page.md forms/src
