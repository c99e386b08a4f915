# The token events of the first two weeks of the bundled schedule as a veteran meets each from home: in the ordinary
# event's week and the carnival's, a run's tokens reach the balance once, and the carnival's first rung pays its gold
# once on the screen that opens after the run; home, the background, a relaunch and the screen opened again pay
# nothing more. The themed events are in token-event-themes-paid-once.sh.
source "$(dirname "$0")/support/paid.bash"
watched+=(currency.token)
screen='tap OpenTokenEvent
until state == TokenEventState
seconds 6'
run='tap PlayGame
until state == RunnerState within 10
autoplay 40
until state == GameOverState within 60
seconds 3
print token-event.run-collected
print run.gold
tap Close'
# The carnival's screen opens after the run, and its first rung pays itself.
carnival='until state == TokenEventState within 10
until dialog == RewardDialogState within 15
seconds 1
print text.RewardDialogState/Panel/Milestone/Amount
tap RewardDialogState/Dimmer
until dialog == none
seconds 2
tap Close'
for week in neon-rush:2027-01-04 carnival:2027-01-11; do
    IFS=: read -r id day <<<"$week"
    rm -rf save
    launch "$id.out" --profile veteran --set "time=${day}T12:00:00Z" <<SCRIPT
$arrive
$greeted
expect token-event == $id
$(print_watched)
$run
$([[ $id != carnival ]] || echo "$carnival")
$back_home
$(print_watched)
SCRIPT
    tokens=$(printed "$id.out" token-event.run-collected)
    [ "$tokens" -gt 0 ]
    paid "$id.out" currency.token "$tokens"
    prize=0
    [[ $id != carnival ]] || prize=$(printed "$id.out" text.RewardDialogState/Panel/Milestone/Amount)
    paid "$id.out" currency.bar-gold $(($(printed "$id.out" run.gold) + ${prize//[+,]/}))
    kept "$id.out" <<SCRIPT
$screen
tap Close
$back_home
SCRIPT
done
