# Floor is lava as a veteran plays it from home, swiping: the ladder, a free run with the event's runner until the
# lava takes him, the tokens of the run on the ladder, and the first rung's gold claimed. The tokens and the gold
# reach the balances once; the rung claimed cannot be claimed again, and home, the background and a relaunch pay
# nothing more.
source "$(dirname "$0")/support/paid.bash"
watched+=(currency.floor-is-lava-token)
first=Ladder/Content/StartCell/Panel/First
launch lava.out --profile veteran <<SCRIPT
$arrive
$greeted
$(print_watched)
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2
tap PlayGame
until state == RunnerState within 10
expect lava-event.attempts == 2
autoplay 20
until run.crashed == yes within 120
print run.gold
print lava-event.run-collected
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
seconds 2
print text.$first/Amount
tap $first
until dialog == none
seconds 1
tap Ok
seconds 2
$(print_watched)
$(t "$first")
seconds 2
tap Close
until state == HomeState within 10
$greeted
$(print_watched)
SCRIPT
tokens=$(printed lava.out lava-event.run-collected)
[ "$tokens" -gt 0 ]
paid lava.out currency.floor-is-lava-token "$tokens"
prize=$(printed lava.out "text.$first/Amount")
paid lava.out currency.bar-gold $(($(printed lava.out run.gold) + ${prize//,/}))
only_paid lava.out currency.floor-is-lava-token currency.bar-gold
for key in "${watched[@]}"; do [ "$(printed lava.out "$key" 2)" == "$(printed lava.out "$key" 3)" ]; done
kept lava.out <<SCRIPT
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
$(t "$first")
seconds 2
tap Close
until state == HomeState within 10
SCRIPT

# A real kill -9 as the first rung is claimed, timed from just before the tap so that it falls on either side of the
# claim's write: the rung's gold is there once after the relaunch, paid before the kill or at the rung's next tap.
source "$(dirname "$0")/support/kill9.bash"
rm -rf save
launch granted.out --profile veteran <<<$'until state == HomeState\ngrant floor-is-lava-token 20\nseconds 1'
cp -r save granted
ladder="$arrive
$greeted
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2"
for delay in 0 0.005 0.01 0.02 0.04 0.1; do
    rm -rf save && cp -r granted save
    kill9 killed.out "$delay" --data save <<<"$ladder"$'\nprint currency.bar-gold\nprint frame\n'"tap $first"$'\nseconds 600'
    launch again.out <<SCRIPT
$ladder
print currency.bar-gold
$(t "$first")
seconds 1
$(t Ok)
seconds 2
$(t "$first")
seconds 2
$(t Ok)
seconds 1
print currency.bar-gold
SCRIPT
    before=$(printed killed.out currency.bar-gold)
    echo "SIGKILL $delay s after the tap began: $(printed again.out currency.bar-gold 1) at the relaunch"
    [ "$(printed again.out currency.bar-gold)" -eq $((before + 250)) ]
done
