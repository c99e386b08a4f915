# Every screenshot that a playtest takes is checked as a player would look at it, for labels that do not show whole
# and rows that a panel cuts: the checks fail a playtest by default, no file of the tests turns them down (a script, a
# settings file or a configuration), and every set of screenshots that the scripts of support/ take is taken by a
# playtest, so that the checks look at each of them.
"$BRISKLANE_BIN/playtest" --help | grep -E '^  shot-checks .*\(default fail\)$' >/dev/null ||
    { echo "The screenshots' checks do not fail a playtest by default." >&2 && exit 1; }
cd "$(dirname "$0")/.."
if found=$(grep -rnI -e 'shot-checks' . | grep -v '^\./play/shots-checked\.sh:'); then
    echo "These turn the screenshots' checks down:" >&2
    echo "$found" >&2
    exit 1
fi
untaken=()
for set in play/support/*-screens.bash; do
    grep -lqF "support/$(basename "$set")" play/*.sh || untaken+=("$set")
done
if ((${#untaken[@]})); then
    echo "No playtest takes these screenshots, so no check looks at them: ${untaken[*]}" >&2
    exit 1
fi
