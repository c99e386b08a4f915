# A prize pays whole into its balance or takes nothing, at the cap of 1,000,000,000, a bar short of the room for it and
# with the room for it: the neon rush's deal of gold bars for tokens says why it cannot pay and keeps its tokens until
# the bars fit, and then pays them whole; the arena's won stage, with every balance full, offers no video to double
# what could not rise. The driver's grant reaches the cap and refuses to pass it. Each launch plays beside the others.
# Pays at the cap: TokenEventState ObstacleArenaTournamentProgressionState
source "$(dirname "$0")/support/side-by-side.bash"
sed 's|"lOFILEs": \[|"lOFILEsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
cap=1000000000
deal=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left
toast=DynamicTemplate/Canvas/Dialogs/ToastDialogState/Panel/Message
reward=DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel

# The deal is tapped by what it shows: 500 bars for 100 tokens.
refused() {
    printf '%s\n' "expect text.$deal/Amount/Label == 500" "expect text.$deal/Buy/Face/Price/Label == 100" \
        "tap $deal/Buy" "until dialog == ToastDialogState" "expect text.$toast has AS MUCH OF THIS AS YOU CAN" \
        "shot $1.png" "expect currency.token == 5000" "expect currency.bar-gold == $2" "tap Confirm" \
        "until dialog == none"
}
apart deal --profile veteran --set configuration=no-lava.jsonc <<SCRIPT
until state == HomeState
grant bar-gold 900000000
grant bar-gold cap
expect currency.bar-gold == $cap
grant token 5000
tap OpenTokenEvent
until state == TokenEventState
seconds 1
$(refused at-the-cap $cap)
spend bar-gold 499
$(refused a-bar-short $((cap - 499)))
spend bar-gold 1
tap $deal/Buy
until dialog == RewardDialogState
expect currency.bar-gold == $cap
expect currency.token == 4900
SCRIPT

currencies="bar-gold diamond dynamite magnet helmet plane doubler"
apart arena --profile veteran <<SCRIPT
until state == HomeState within 20
$(for currency in $currencies; do echo "grant $currency cap"; done)
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 40
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 40
seconds 1.5
shot arena.png
expect shown.$reward/Items/Item0 == yes
expect shown.$reward/Video != yes
$(for currency in $currencies; do echo "expect currency.$currency == $cap"; done)
SCRIPT
status=0
printf 'until state == HomeState\ngrant bar-gold %s\n' $cap >past.play
if "$BRISKLANE_BIN/playtest" --data past --profile veteran past.play >past.log 2>&1; then
    echo "a grant past the cap passed" && status=1
fi
grep -q "would pass the cap of $cap" past.log || { cat past.log && status=1; }
together || status=1
exit $status
