# Every file and folder of the repository chooses the tests that ./test runs after a change to it: a source of src/ its
# folder's, or the nearest folder's above it, and for a screen or a dialog the playtests that open it; any other file
# the test that it is part of, or the tests that name it or a helper that names it, a content file the content check
# too, a page of the docs the docs' checks, a file of the build the build's checks. A file that chooses nothing is
# named, and nothing else is.
root=$(dirname "$0")/../..
source "$root/tests/play/support/listed-tests.bash"
source "$root/tools/scripts/test-names.sh"
choose=$root/tools/scripts/tests-of-sources
listed_tests --show-only=json-v1 >tests.json
python3 "$choose" --every <tests.json >chosen.txt

# The paths below are cases, not files that this runs.

# A path as a developer gives it, from the root or below it, with or without ./, absolute, a folder with its slash,
# names the same file of the repository; a name, a path outside it or into the build names none.
here=$PWD
(
    cd "$root"
    absolute=$(pwd -P)
    while IFS='|' read -r given from expected; do
        path=$(repository_path "${given//ROOT/$absolute}" "$absolute/$from") || path=
        [[ $path == "$expected" ]] ||
            { echo "\"$given\" from ${from:-the root} is \"$path\", not \"$expected\"" >&2 && exit 1; }
    done <<'CASES'
tests/engine/core/text/FormatTest.cpp||tests/engine/core/text/FormatTest.cpp
./tests/engine/core/text/FormatTest.cpp||tests/engine/core/text/FormatTest.cpp
ROOT/tests/engine/core/text/FormatTest.cpp|tools|tests/engine/core/text/FormatTest.cpp
core/text/FormatTest.cpp|tests/engine|tests/engine/core/text/FormatTest.cpp
tests/play/tour.play|tools|tests/play/tour.play
../docs/playtest.md|tools|docs/playtest.md
docs/||docs
.||.
..|tools|.
test||test
engine/io|src|src/engine/io
engine/io||
play/tour||
build||
ROOT/..||
CASES
)
cd "$here"

# A file of each kind chooses the tests that exercise it, and the tests chosen are listed ones.
seed=$(cd "$root" && git ls-files tests/fuzz/seeds/Mesh | head -1)
names=$(python3 -c 'import json; print(" ".join(t["name"] for t in json.load(open("tests.json"))["tests"]))')
while IFS='|' read -r path expected; do
    line=$(awk -F'\t' -v path="$path" '$1 == path { print $2 "\t" $4; found = 1; exit } END { exit !found }' \
        chosen.txt) || { echo "$path chooses nothing" >&2 && exit 1; }
    chosen=${line%%$'\t'*} built=${line#*$'\t'}
    picked=" "
    for name in $names; do [[ ! $name =~ $chosen ]] || picked+="$name "; done
    for test in $expected; do
        [[ $test == built:* && " $built " == *" ${test#built:} "* ]] || [[ $picked == *" $test "* ]] ||
            { echo "$path chooses \"$picked\" (builds \"$built\"), without $test" >&2 && exit 1; }
    done
done <<CASES
tests/engine/core/text/FormatTest.cpp|unit/engine/core/text
tests/engine/core/text|unit/engine/core/text
tests/play/tour.play|play/tour
tests/fuzz/Mesh.cpp|fuzz/Mesh
$seed|fuzz/Mesh
tests/support/RecordSamples.h|unit/config
tests/support/HostilePictures.cpp|unit/engine/render
tests/play/support/listed-tests.bash|play/filter-names
tests/play/support/hostile-pictures.py|play/downloads-damaged
tests/profiles/unskilled.play|play/skill-restored
tools/scripts/check_dice.py|play/dice-held
tools/scripts/raw-casts.txt|play/casts-hold
tools/scripts/kept_results.py|play/ends-door
tools/playtest/LavaValues.cpp|play/lava-event
tools/playtest/Veils.cpp|unit/tools
tools/local_backend/main.cpp|play/outside-door
tools/wav/main.cpp|built:wav
content/UI/Tutorial/TutorialHand.yaml|content unit/flow
content/Localizations|content
docs/playtest.md|play/driver-documented
README.md|play/driver-documented
cmake/Tests.cmake|play/statuses-heard
test|play/quick-loop-last-line
src/states/home/HomeState.cpp|play/home-arrows-clear
src/states/home/HomeState.Actions.cpp|play/home-locked-yard-bought
src/ui/home/LockedYardUiController.cpp|play/home-locked-yard-bought
src/states/shop/ShopState.cpp|play/shop-rows-ledger
src/ui/shop/OfferCellControllers.cpp|play/shop-rows-ledger
src/ui/shop/ConsumablePackCellController.cpp|play/shop-rows-ledger
src/ui/shop/ShopUiController.Vault.cpp|play/shop-rows-ledger
src/desktop/DataFolder.cpp|unit/desktop play/data-folder
src/states/events/TokenEventState.Rungs.cpp|play/token-event-vault-claim
src/events/token/TokenEventManager.Progression.cpp|unit/events play/token-event-vault-claim
src/states/events/DiggingEventState.cpp|play/digging-paid-once
src/states/shop/ShopState.Purchases.cpp|play/shop-rows-ledger
CASES

# A screen's source runs a few playtests, and each of them opens it.
chosen=$(python3 "$choose" states/home/HomeState.Actions <tests.json)
mapfile -t tests < <(grep -o 'play/[^|)]*' <<<"${chosen%%$'\t'*}")
((${#tests[@]} >= 1 && ${#tests[@]} <= 3)) || { echo "The home screen's source chooses \"$chosen\"" >&2 && exit 1; }
for test in "${tests[@]}"; do
    grep -qw HomeState "$root/tests/$test".* ||
        { echo "$test, chosen for the home screen, never opens it" >&2 && exit 1; }
done

rm -rf sample
mkdir -p sample/src/{engine/io,screens/shop,lonely} sample/tests/play/support sample/tools/scripts sample/docs
touch sample/src/engine/io/Files.{h,cpp} sample/src/screens/shop/{ShopState.cpp,ShopState.Vault.cpp,Shelf.h} \
    sample/src/screens/Quiet.cpp sample/src/lonely/Orphan.cpp sample/docs/lonely.txt \
    sample/tests/play/support/helper.bash sample/tools/scripts/check_shelves.py
printf 'until state == ShopState\n# support/helper.bash\n' >sample/tests/play/shop-opens.play
printf 'until state == ShopState\npython3 "$root/tools/scripts/check_shelves.py"\n' >sample/tests/play/another-shop.sh
printf 'until state == HomeState\n' >sample/tests/play/home.play
tests='{"tests": [{"name": "unit/engine/io"}, {"name": "play/shop-opens"}, {"name": "play/another-shop"},
    {"name": "play/home"}, {"name": "content"}]}'
while IFS='|' read -r source expected; do
    chosen=$(python3 "$choose" "$source" "$PWD/sample" <<<"$tests")
    [[ ${chosen%%$'\t'*} == "$expected" ]] || { echo "$source chooses \"$chosen\", not \"$expected\"" >&2 && exit 1; }
done <<'CASES'
engine/io/Files|^(unit/engine/io)$
engine|^(unit/engine/io)$
screens/shop/ShopState.Vault|^(play/shop-opens|play/another-shop)$
screens/shop/Shelf|^(play/shop-opens|play/another-shop)$
screens/Quiet|^(play/shop-opens|play/another-shop)$
screens|^(play/shop-opens|play/another-shop)$
src/screens/shop/ShopState.cpp|^(play/shop-opens|play/another-shop)$
tests/play/home.play|^(play/home)$
tests/play/support/helper.bash|^(play/shop-opens)$
tools/scripts/check_shelves.py|^(play/another-shop)$
CASES
if python3 "$choose" --every "$PWD/sample" <<<"$tests" 2>found.txt; then
    echo "A source that chooses no test passes the sweep." >&2
    exit 1
fi
[[ $(cut -d: -f1 found.txt | tr '\n' ' ') == "docs/lonely.txt src/lonely/Orphan.cpp docs src/lonely " ]] ||
    { echo "The sweep names more or less than the files that choose nothing:" >&2 && cat found.txt >&2 && exit 1; }

# A source runs the unit tests whose objects reach it, itself or through a helper of the game's, whatever their folders
# are named after, and not a folder that only ends as its path does. The map is the one that the build keeps.
rm -rf reaching
mkdir -p reaching/src/{events/token,events/helper,shop} reaching/build
touch reaching/src/events/token/Claim.cpp reaching/src/events/helper/Helper.cpp reaching/src/shop/{Row,Board}.cpp
cat >reaching/build/reach.json <<'EOF'
{"a.o": {"time": 0, "target": "game", "source": "src/events/token/Claim.cpp", "defines": ["claim"], "uses": []},
 "b.o": {"time": 0, "target": "game", "source": "src/shop/Row.cpp", "defines": ["row"], "uses": ["claim"]},
 "c.o": {"time": 0, "target": "game", "source": "src/shop/Board.cpp", "defines": ["board"], "uses": []},
 "d.o": {"time": 0, "target": "game", "source": "src/events/helper/Helper.cpp", "defines": ["help"], "uses": ["board"]},
 "e.o": {"time": 0, "target": "unit_tests", "source": "tests/events/ClaimTest.cpp", "defines": [], "uses": ["claim"]},
 "f.o": {"time": 0, "target": "unit_tests", "source": "tests/meta/shop/RowTest.cpp", "defines": [], "uses": ["row"]},
 "g.o": {"time": 0, "target": "unit_tests", "source": "tests/ui/events/token/ScreenTest.cpp", "defines": [],
         "uses": ["nothing"]},
 "h.o": {"time": 0, "target": "unit_tests", "source": "tests/support/Fixture.cpp", "defines": [], "uses": ["help"]},
 "i.o": {"time": 0, "target": "unit_tests", "source": "tests/runner/HelpTest.cpp", "defines": [], "uses": ["help"]}}
EOF
tests='{"tests": [{"name": "unit/events"}, {"name": "unit/meta/shop"}, {"name": "unit/ui/events/token"},
    {"name": "unit/runner"}]}'
while IFS='|' read -r source expected; do
    chosen=$(BRISKLANE_REACH_BUILD=reaching/build python3 "$choose" "$source" "$PWD/reaching" <<<"$tests")
    [[ ${chosen%%$'\t'*} == "$expected" ]] || { echo "$source chooses \"$chosen\", not \"$expected\"" >&2 && exit 1; }
done <<'CASES'
events/token/Claim|^(unit/events)$
shop/Row|^(unit/meta/shop)$
shop/Board|^(unit/runner)$
shop|^(unit/meta/shop)$
CASES
# Without a map, as before a checkout's first build, a source of a folder that no test is named after chooses nothing.
if BRISKLANE_REACH_BUILD=reaching/none python3 "$choose" shop/Row "$PWD/reaching" <<<"$tests" >/dev/null 2>&1; then
    echo "shop/Row chooses a test that only the map of the build could give" >&2 && exit 1
fi

# On the game's own objects, the sources that pay a rung's claim and a dug tile choose the tests that claim and dig.
build=${BRISKLANE_BIN:+$BRISKLANE_BIN/..}
if [[ -n $build && -d $build/CMakeFiles/unit_tests.dir ]]; then
    python3 "$root/tools/scripts/tests_reach.py" "$build"
    for source in events/token/TokenEventManager.Progression events/digging/DiggingEventManager.Board; do
        chosen=$(BRISKLANE_REACH_BUILD=$build python3 "$choose" "$source" <tests.json)
        [[ ${chosen%%$'\t'*} =~ [(|]unit/events[|)] ]] ||
            { echo "$source chooses \"$chosen\", without unit/events" >&2 && exit 1; }
    done
fi
