# ./test's FILTER picks the tests whose names it matches from the start of a name or of a part after a slash, never
# from the middle of a word: `io` is the unit tests of unit/engine/io, not every name with the letters in it.
root=$(dirname "$0")/../..
source "$root/tools/scripts/test-names.sh"
source "$root/tests/play/support/listed-tests.bash"
while read -r filter expected; do
    listed=$(listed_tests --show-only -R "$(named_by "$filter")")
    picked=$(sed -En 's/^ *Test +#[0-9]+: //p' <<<"$listed" | sort | tr '\n' ' ')
    [[ $picked == "$expected " ]] || { echo "./test '$filter' picks \"$picked\", not \"$expected\"" >&2 && exit 1; }
done <<'CASES'
io unit/engine/io
engine/io unit/engine/io
unit/engine/io/ unit/engine/io
play/memory play/memory play/memory-modes
memory$ play/memory
play/(monkey|kills)$ play/kills play/monkey
content content
four-weeks play/four-weeks
CASES
