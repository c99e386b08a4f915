# Each kind of deal of the neon rush, bought as a veteran buys it, pays what it shows and takes its price in tokens:
# gold bars and dynamite for tokens, the diamond vault, which opens in the shop and leads back, the lucky cards, the
# character, and a video, whose wheel pays event tokens with each slice.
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
