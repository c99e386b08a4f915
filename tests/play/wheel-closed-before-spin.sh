# A spin of the prize wheel that a video paid for is kept until it is spun: a game closed on the wheel before the spin
# opens the wheel at home on the next launch, which pays its slice once, and the launch after that stays at home; so
# does one that a token deal sold, and a spin closed while the wheel turns fills one section of the wheel's bar.
source "$(dirname "$0")/support/shop.bash"
rm -rf save

play --profile veteran <<'SCRIPT'
until state == HomeState
seconds 3
tap 440 630
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2
kill
SCRIPT

output=$(play <<SCRIPT
until state == RouletteState within 30
seconds 2
$(balances)
tap Ok
seconds 7
print wheel
until dialog == RewardDialogState
$(balances)
SCRIPT
)
paid "$output" wheel 1

play <<'SCRIPT'
until state == HomeState within 30
seconds 10
expect state == HomeState
SCRIPT

# A spin that a token deal sold, in a game closed while the wheel turns: the deal's tokens are taken once, and the
# next launch offers the wheel at home, which pays its slice once; the spin fills one section of the wheel's bar, as
# the bar shows once the slice is paid, not one for the spin left and one for the spin made.
# The premium wheel's, whose characters come up once in a thousand spins.
deal='{"n": "Spin", "pA": 30, "pC": "token", "r": {"t": "ADDON", "v": "premium-roulette"}}'
icon='"iU": "https://content.brisklane.example/Roulette/'
wheel_event='"rEs": [{"sT": "cycle@clock", "eT": "cycle+14d@clock", "fS": false, "cs": ['`
    `'{"id": "police_lumi", "p": 1, '"$icon"'police_lumi.svg"}, '`
    `'{"id": "police_bodo", "p": 1, '"$icon"'police_bodo.svg"}]}]'
sed -e "s|^    // Off for as long as they are absent: roulette events (\"rEs\", \"dREs\").|    , $wheel_event|" \
    -e "s|{\"t\": \"neon-rush\", \"sT\": \"cycle@clock\", \"eT\": \"cycle+7d@clock\", \"dID\": 7,|& \"tEOC\": {\"dV\": \"CUSTOM\", \"d\": [$deal]},|" \
    -e 's|^  "ckv": {|&\n    "rPC": {"s": 5, "rs": [{"sI": 4, "t": "diamond", "v": "20"}]},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >deal.jsonc
grep -q '"n": "Spin"' deal.jsonc && grep -q '"rPC": {"s": 5' deal.jsonc && grep -q '"rEs": \[{' deal.jsonc
tile=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy
progress=text.Roulette/Canvas/Content/Progression/Text
rm -rf save
play --profile veteran --set configuration=deal.jsonc <<SCRIPT
until state == HomeState
seconds 2
grant token 100
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
expect text.$tile/Face/Price/Label == 30
tap $tile
until state == RouletteState within 10
seconds 2
expect $progress == "<color=#FFC61A>5</color> spins to the big prize"
tap Ok
seconds 2
expect currency.token == 70
kill
SCRIPT

output=$(play --set configuration=deal.jsonc <<SCRIPT
until state == RouletteState within 30
seconds 2
expect currency.token == 70
$(balances)
tap Ok
seconds 7
print wheel
until dialog == RewardDialogState
$(balances)
print currency.token
tap Close
until dialog == none
seconds 3
print $progress
SCRIPT
)
paid "$output" wheel 1
grep -qFx "$progress=<color=#FFC61A>4</color> spins to the big prize" <<<"$output" ||
    { echo "$output" && echo "the spin left and made filled the bar otherwise than by one section" && exit 1; }
tokens=$(grep '^currency.token=' <<<"$output" | cut -d= -f2)

play --set configuration=deal.jsonc <<SCRIPT
until state == HomeState within 30
seconds 10
expect state == HomeState
expect currency.token == $tokens
SCRIPT

# The same of a spin that the chest's video paid for: closed while the wheel turns, it fills one section once spun.
rm -rf save
play --profile veteran --set configuration=deal.jsonc <<SCRIPT
until state == HomeState
seconds 3
tap 440 630
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2
expect $progress == "<color=#FFC61A>5</color> spins to the big prize"
tap Ok
seconds 2
kill
SCRIPT
play --set configuration=deal.jsonc <<SCRIPT
until state == RouletteState within 30
seconds 2
tap Ok
seconds 7
until dialog == RewardDialogState
tap Close
until dialog == none
seconds 3
expect $progress == "<color=#FFC61A>4</color> spins to the big prize"
SCRIPT
