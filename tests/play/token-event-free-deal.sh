# A token deal priced at nothing pays once, as a free deal: its tile says "Free", and once claimed it wears a check
# mark and takes no touch. A deal of 10 tokens pays as often as the tokens pay for it, and a tap past them takes
# nothing and moves on to the row that tells how to get more.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,|& "tEOC": {"dV": "CUSTOM", "d": [DEALS]},|' \
    -e 's|DEALS|{"n": "Zero", "pA": 0, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}}, TEN|' \
    -e 's|TEN|{"n": "Ten", "pA": 10, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >deals.jsonc
grep -q '"Zero"' deals.jsonc
screen=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout
# tap DEAL: a tap on the deal's button, and the reward dialog that it opens closed.
tap() {
    printf 'tap %s/List/Content/DoubleColumn/%s/Buy\nseconds 2\n' "$screen" "$1"
    printf 'if dialog == RewardDialogState then tap RewardDialogState/Dimmer\nuntil dialog == none\nseconds 1\n'
}

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=deals.jsonc - <<SCRIPT
until state == HomeState
grant token 20
tap OpenTokenEvent
until state == TokenEventState
seconds 3
expect text.$screen/List/Content/DoubleColumn/Left/Buy/Face/Price/Label == Free
expect text.$screen/List/Content/DoubleColumn/Right/Buy/Face/Price/Label == 10
shot free-deal.png
expect currency.bar-gold == 100000
$(tap Left)
expect currency.bar-gold == 100500
expect currency.token == 20
expect shown.$screen/List/Content/DoubleColumn/Left/Buy/Face/Owned == yes
shot free-deal-claimed.png
$(for _ in 1 2 3 4 5; do tap Right; done)
expect currency.bar-gold == 101500
expect currency.token == 0
expect dialog == none
shot free-deal-spent.png
SCRIPT
