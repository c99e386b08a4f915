# A token event's spin of the premium wheel sent as free is had once in the event, as the free vault and cards are: its
# tile reads "Free", the wheel that it opens spins and pays one of its outfits, and the tile then wears its check mark
# and opens no wheel again, with the tokens left as they were. The spin has no currency to take, and never stops the
# game for the lack of one.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/ways.bash"
icon='"iU": "https://content.brisklane.example/Roulette/'
wheel_event='"rEs": [{"sT": "cycle@clock", "eT": "cycle+14d@clock", "fS": false, "cs": ['`
    `'{"id": "police_lumi", "p": 400, '"$icon"'police_lumi.svg"}, '`
    `'{"id": "police_bodo", "p": 600, '"$icon"'police_bodo.svg"}]}]'
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,|& "tEOC": {"dV": "CUSTOM", "d": [DEALS]},|' \
    -e 's|DEALS|{"n": "Spin", "pC": "free", "r": {"t": "ADDON", "v": "premium-roulette"}}|' \
    -e "s|^    // Off for as long as they are absent: roulette events (\"rEs\", \"dREs\").|    , $wheel_event|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >spin.jsonc
grep -q '"n": "Spin", "pC": "free"' spin.jsonc
grep -q '"rEs": \[{' spin.jsonc
deal=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn
outfits='print owned.police_lumi
print owned.police_bodo'
outfits+=$'\n'$(balances)

output=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=spin.jsonc - <<SCRIPT
$arrive
$greeted
grant token 20
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
expect text.$deal/Left/Buy/Face/Price/Label == Free
shot free-spin-deal.png
$outfits
tap $deal/Left/Buy
until state == RouletteState within 10
seconds 3
expect currency.token == 20
shot free-spin-wheel.png
tap Roulette/Canvas/Content/SpinPremium/Spin
seconds 10
expect state == RouletteState
expect app == running
print wheel
$outfits
if dialog == RewardDialogState then tap Close
seconds 1
tap Close
until state == TokenEventState within 10
seconds 2
expect shown.$deal/Left/Buy/Face/Owned == yes
shot free-spin-claimed.png
# Where the tile's button stood: the claimed tile takes no touch.
tap 145 700
seconds 3
expect state == TokenEventState
expect dialog == none
tap 145 700
seconds 3
expect state == TokenEventState
expect currency.token == 20
$outfits
SCRIPT
)
echo "$output"
# The spin paid the slice that the wheel stopped on, once: an outfit, or its currency; the taps on the claimed tile
# after it paid nothing.
prize=$(grep '^wheel=' <<<"$output" | cut -d= -f2)
seen=$(grep '^owned.police_' <<<"$output" | cut -d= -f2 | paste -sd' ')
echo "the wheel stopped on $prize; its outfits owned before, after the spin and at the end: $seen"
if [[ $prize == *police_* || $prize == *Police* || $prize == *Agent* || $prize == *Deputy* ]]; then
    [[ $seen == "no no yes no yes no" || $seen == "no no no yes no yes" ]]
    gained "$output" 1 ""
else
    [[ $seen == "no no no no no no" ]]
    paid "$output" wheel 1
fi
gained "$output" 2 ""
