# Each kind of deal of the neon rush, bought as a veteran buys it, pays what it shows and takes its price in tokens:
# gold bars and dynamite for tokens, the diamond vault, which opens in the shop and leads back, the lucky cards, the
# character, and a video, whose wheel pays event tokens with each slice. Deals priced in diamonds take diamonds alone,
# whatever tokens the player holds: a character that they pay for is had with no token, and lucky cards dearer than the
# player's diamonds are not, for any tokens.
source "$(dirname "$0")/support/shop.bash"
sed 's|"lOFILEs": \[|"lOFILEsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
screen=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout
down='drag 270 800 270 450
seconds 1'
vault=$(for _ in 1 2 3 4 5 6 7 8; do printf 'seconds 2\nif dialog == VaultOpeningDialogState then tap Confirm\n'; done)

output=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-lava.jsonc - <<SCRIPT
until state == HomeState
grant token 5000
tap OpenTokenEvent
until state == TokenEventState
seconds 1
$(balances)
tap $screen/List/Content/DoubleColumn/Left/Buy
until dialog == RewardDialogState
expect currency.token == 4900
tap RewardDialogState/Dimmer
until dialog == none
tap $screen/List/Content/DoubleColumn/Right/Buy
until dialog == RewardDialogState
expect currency.token == 4700
tap RewardDialogState/Dimmer
until dialog == none
$(balances)

$down
print preview.diamond
$(balances)
tap BuyPremiumVault
until state == ShopState
expect currency.token == 4300
until dialog == VaultOpeningDialogState within 30
$vault
until state == TokenEventState within 15
seconds 1
expect dialog == none
$(balances)

$down
tap BuyLuckyCards
until state == GachaState
seconds 5
$(balances)
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
expect currency.token == 3700
until dialog == RewardDialogState
tap Close
until state == TokenEventState within 10
seconds 1
$(balances)

$down
expect owned.neon_orrin == no
tap UnlockCharacter
until dialog == RewardDialogState
expect currency.token == 2200
expect owned.neon_orrin == yes
expect character.id == neon_orrin
tap RewardDialogState/Dimmer
until dialog == none

$down
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap Accept
until state == RouletteState within 10
seconds 2
tap Ok
seconds 7
until dialog == RewardDialogState
tap Close
until dialog == RewardDialogState
print currency.token
SCRIPT
)
echo "$output"
gained "$output" 1 "GoldBar 500,Dynamite 10"
gained "$output" 3 "$(grep '^preview.diamond=' <<<"$output" | cut -d= -f2)"
paid "$output" card 5
tokens=$(grep '^currency.token=' <<<"$output" | tail -1 | cut -d= -f2)
((tokens >= 2220 && tokens <= 2260)) || { echo "the wheel paid $((tokens - 2200)) tokens" && exit 1; }

# The character for 300 diamonds, without a token; then the lucky cards for 600 diamonds, of which the player holds 200
# (and 600 tokens, which do not pay for them).
python3 - no-lava.jsonc >diamonds.jsonc <<'PYTHON'
import json, sys
text = open(sys.argv[1]).read()
anchor = '{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,'
deals = [{"n": "Cards", "pA": 600, "pC": "diamond", "r": {"t": "ADDON", "v": "lucky-cards"}},
         {"n": "Hero", "pA": 300, "pC": "diamond", "r": {"t": "ADDON", "v": "neon_orrin"}}]
assert anchor in text
print(text.replace(anchor, anchor + ' "tEOC": %s,' % json.dumps({"dV": "custom", "d": deals}), 1), end="")
PYTHON
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=diamonds.jsonc - <<SCRIPT
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 1
expect currency.token == 0
expect currency.diamond == 500
expect shown.$screen/List/Content/DoubleColumn/Left/Buy/Face/Price/Currency == yes
expect text.$screen/List/Content/DoubleColumn/Left/Buy/Face/Price/Label == 600
shot diamond-deals.png
tap UnlockCharacter
until dialog == RewardDialogState
expect currency.diamond == 200
expect currency.token == 0
expect owned.neon_orrin == yes
tap RewardDialogState/Dimmer
until dialog == none
grant token 600
tap BuyLuckyCards
seconds 2
expect state == TokenEventState
expect currency.diamond == 200
expect currency.token == 600
SCRIPT
