# A neon rush deal that the player is one short of takes nothing and gives nothing, and says what is missing in the
# deal's own currency: a deal priced in diamonds shows the diamonds lacking (no dynamite pack, which would not buy it),
# and so does a character priced in them; one priced in dynamite offers dynamite. At its price the deal pays, and the balance goes to 0, never below; short
# again, the dialog's vaults lead to the shop.
screen=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout
row=$screen/List/Content/DoubleColumn
python3 - "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >short.jsonc <<'PYTHON'
import json, sys
text = open(sys.argv[1]).read().replace('"lOFILEs": [', '"lOFILEsOff": [')
anchor = '{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,'
deals = [{"n": "Bars", "pA": 501, "pC": "diamond", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 700}},
         {"n": "More", "pA": 900000, "pC": "dynamite", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 800}},
         {"n": "Hero", "pA": 501, "pC": "diamond", "r": {"t": "ADDON", "v": "neon_orrin"}}]
assert anchor in text
print(text.replace(anchor, anchor + ' "tEOC": %s,' % json.dumps({"dV": "custom", "d": deals}), 1), end="")
PYTHON
output=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=short.jsonc - <<SCRIPT
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 1
expect currency.diamond == 500
expect text.$row/Left/Buy/Face/Price/Label == 501
print currency.bar-gold
print currency.dynamite
tap $row/Left/Buy
until dialog != none within 5
expect dialog == NoCurrencyDialogState
expect currency.diamond == 500
print currency.bar-gold
seconds 1
shot short-diamonds.png
print texts.shown
tap Close
until dialog == none within 5
tap $row/Right/Buy
until dialog != none within 5
expect dialog == NoDynamiteCurrencyDialogState
print currency.dynamite
print currency.bar-gold
tap Close
until dialog == none within 5
drag 270 800 270 450
seconds 1
expect owned.neon_orrin == no
tap UnlockCharacter
until dialog != none within 5
expect dialog == NoCurrencyDialogState
expect owned.neon_orrin == no
expect currency.diamond == 500
tap Close
until dialog == none within 5
drag 270 450 270 800
seconds 1
grant diamond 1
tap $row/Left/Buy
until dialog == RewardDialogState
expect currency.diamond == 0
print currency.bar-gold
tap RewardDialogState/Dimmer
until dialog == none within 5
tap $row/Left/Buy
until dialog == NoCurrencyDialogState within 5
expect currency.diamond == 0
print currency.bar-gold
tap NoCurrencyDialogState/Panel/Vaults
until state == ShopState within 10
SCRIPT
)
echo "$output"
words=$(grep '^texts.shown=' <<<"$output")
[[ $words == *"Not enough diamonds"* && $words == *"Get the missing 1 "* ]] || { echo "the dialog does not say what is missing" && exit 1; }
bars=($(grep '^currency.bar-gold=' <<<"$output" | cut -d= -f2))
dynamite=($(grep '^currency.dynamite=' <<<"$output" | cut -d= -f2))
((bars[1] == bars[0] && bars[2] == bars[0])) || { echo "bars given for a price not paid: ${bars[*]}" && exit 1; }
((dynamite[1] == dynamite[0])) || { echo "dynamite taken for a deal not had: ${dynamite[*]}" && exit 1; }
((bars[3] == bars[0] + 700)) || { echo "the deal paid at its price gave $((bars[3] - bars[0])) bars" && exit 1; }
((bars[4] == bars[3])) || { echo "bars given at 0 diamonds: ${bars[*]}" && exit 1; }
