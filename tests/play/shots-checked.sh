# Every screenshot that a playtest takes is checked as a player would look at it, for labels that do not show whole
# and rows that a panel cuts: the checks fail a playtest by default, and no playtest, nor a file that playtests
# source, turns them down.
"$BRISKLANE_BIN/playtest" --help | grep -E '^  shot-checks .*\(default fail\)$' >/dev/null ||
    { echo "The screenshots' checks do not fail a playtest by default." >&2 && exit 1; }
cd "$(dirname "$0")"
if found=$(grep -rn --include='*.play' --include='*.sh' --include='*.bash' -e 'shot-checks' . |
    grep -v '^\./shots-checked\.sh:'); then
    echo "These turn the screenshots' checks down:" >&2
    echo "$found" >&2
    exit 1
fi
