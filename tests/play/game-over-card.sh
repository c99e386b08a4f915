# The game-over card is as tall as the rows that it shows. With no gold, no Double-it button is offered, and the rows
# under the gold close up: the card ends as far below its last row as it does below the button when there is one,
# with and without an event's tokens on it, and the event's bar under the card moves up with it.
quiet="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' "$quiet" >no-tokens.jsonc

# card GOLD [OPTION...]: ends a veteran's run with that much gold and prints the card's edges.
card() {
    local gold=$1
    shift
    "$BRISKLANE_BIN/playtest" --profile veteran "$@" - <<SCRIPT | sed -n 's/^\([a-z]*\.[^=]*\)=/\1 /p'
until state == HomeState
tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
set-run gold $gold
tap Buttons/GiveUp
until state == GameOverState
seconds 4
print bottom.Card
print bottom.Card/Gold
print bottom.Card/DoubleIt
print bottom.Card/Tokens
print top.Card/Tokens
print top.TokenProgress
SCRIPT
}

# edge LINES KEY: the value of one printed edge.
edge() { awk -v key="${3:-bottom}.$2" '$1 == key { print $2 }' <<<"$1"; }

fails=0
check() {
    echo "$1: $2"
    (($2)) || { echo "  fails" && fails=1; }
}

with=$(card 250)
gap=$(($(edge "$with" Card/Tokens top) - $(edge "$with" Card/DoubleIt)))
margin=$(($(edge "$with" Card) - $(edge "$with" Card/Tokens)))
without=$(card 0)
check "the tokens under the gold" "$(edge "$without" Card/Tokens top) - $(edge "$without" Card/Gold) <= $gap + 4"
check "the card under the tokens" "$(edge "$without" Card) - $(edge "$without" Card/Tokens) <= $margin + 4"
check "the card shorter without gold" "$(edge "$without" Card) < $(edge "$with" Card)"

with=$(card 250 --set configuration=no-tokens.jsonc)
margin=$(($(edge "$with" Card) - $(edge "$with" Card/DoubleIt)))
without=$(card 0 --set configuration=no-tokens.jsonc)
check "under the gold without tokens" "$(edge "$without" Card) - $(edge "$without" Card/Gold) <= $margin + 4"
# In a themed week the event's bar follows the card.
carnival=(--set time=2027-01-11T12:00:00Z)
with=$(card 250 "${carnival[@]}")
without=$(card 0 "${carnival[@]}")
check "the bar as far under the card" \
    "$(edge "$without" TokenProgress top) - $(edge "$without" Card) == $(edge "$with" TokenProgress top) - $(edge "$with" Card)"
exit $fails
