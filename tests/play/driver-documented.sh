# docs/playtest.md has a row for every option, command, key and setting that the driver answers, and none for what it
# does not know; docs/architecture/modes.md's tables of modes have the rows of every join that ModeJoins.h lists, and
# its table of kinds of run names the rules and the state of every kind that src/ holds; and no page names a type or
# function that the project no longer has, or a path or link that leads nowhere.
root=$(dirname "$0")/../..
"$BRISKLANE_BIN/playtest" --help | python3 "$root/tests/play/support/playtest-doc.py" "$root/docs/playtest.md"
# The cases below that plant joins and rows read an empty tree for the kinds of run, which costs nothing to read.
rm -rf no-sources && mkdir no-sources
modes() { python3 "$root/tests/play/support/modes-documented.py" "$1" "$2" "${3:-no-sources}"; }
modes "$root/docs/architecture/modes.md" "$root/src/app/joins/ModeJoins.h" "$root/src"
python3 "$root/tests/play/support/names-documented.py" "$root"

# A join that the tables lack, and a row taken out of one of them, fail the check by their names.
sed 's/JOIN(WeeklyRacingJoin)/JOIN(KiteFestivalJoin) JOIN(WeeklyRacingJoin)/' "$root/src/app/joins/ModeJoins.h" >joins.h
grep -v '^| digging (' "$root/docs/architecture/modes.md" >page.md
if modes "$root/docs/architecture/modes.md" joins.h 2>found.txt ||
    modes page.md "$root/src/app/joins/ModeJoins.h" 2>>found.txt; then
    echo "The tables' check passes a join without its rows." >&2
    exit 1
fi
grep -q 'KiteFestivalJoin has 0 rows in the table "mode or event | code"' found.txt
grep -q 'DiggingEventJoin has 0 rows in the table "mode or event | from home"' found.txt

# A join written as the preprocessor also reads it, and a row whose cells are left empty, fail it too.
sed 's/JOIN(WeeklyRacingJoin)/JOIN( KiteFestivalJoin ) JOIN(WeeklyRacingJoin)/' "$root/src/app/joins/ModeJoins.h" >joins.h
sed 's|JOIN(WeeklyRacingJoin)|JOIN(/* the kites */ SkyLanternJoin) JOIN(WeeklyRacingJoin)|' \
    "$root/src/app/joins/ModeJoins.h" >commented.h
sed 's/^| digging (`DiggingEventJoin`) |.*/| digging (`DiggingEventJoin`) | | | |/' "$root/docs/architecture/modes.md" >page.md
if modes "$root/docs/architecture/modes.md" joins.h 2>found.txt ||
    modes "$root/docs/architecture/modes.md" commented.h 2>>found.txt ||
    modes page.md "$root/src/app/joins/ModeJoins.h" 2>>found.txt; then
    echo "The tables' check passes a join written with spaces or a comment, or a row without its cells." >&2
    exit 1
fi
grep -q 'KiteFestivalJoin has 0 rows in the table "mode or event | code"' found.txt
grep -q 'SkyLanternJoin has 0 rows in the table "mode or event | code"' found.txt
grep -q 'a row of the table "mode or event | from home" leaves a cell out or empty: | digging' found.txt

# A join named without "Join" is found by its rows all the same.
sed 's/JOIN(WeeklyRacingJoin)/JOIN(KiteFestival) JOIN(WeeklyRacingJoin)/' "$root/src/app/joins/ModeJoins.h" >joins.h
sed -e 's/^| floor is lava (`FloorIsLavaJoin`) |/| kites (`KiteFestival`) | a | b | c |\n&/' \
    -e 's/^| floor is lava | `src\/events\/lava\//| kites | `src\/app\/joins\/KiteFestival.cpp` | a | b |\n&/' \
    "$root/docs/architecture/modes.md" >page.md
modes page.md joins.h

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
if python3 "$root/tests/play/support/names-documented.py" project 2>found.txt; then
    echo "The names' check passes a page that names what the project does not have." >&2
    exit 1
fi
grep -q 'docs/page.md:1: `ZeroNegatives` is named nowhere' found.txt
grep -q 'docs/page.md:2: `src/player/Record.h` is no file or folder' found.txt
grep -q 'docs/page.md:3: the link to gone.md leads nowhere' found.txt
(($(grep -c 'docs/page.md' found.txt) == 3))
