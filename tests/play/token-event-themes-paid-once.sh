# The themed token events that the schedule rotates into the second week, as a veteran meets each from home in its
# week: the screen pays its free first prize once. It is not offered again on the screen, and the background, home and
# the screen opened again pay nothing more; the first theme's prize also survives a relaunch.
source "$(dirname "$0")/support/paid.bash"
watched+=(currency.token)
screen='tap OpenTokenEvent
until state == TokenEventState
seconds 6'
for theme in earth-day:2027-02-09 festive-fun:2027-03-09 dino-world:2027-04-06 green-game-jam:2027-05-04 \
    ggj-restore-the-planet:2027-06-01 summer-sports:2027-06-29 snake-off:2027-07-27; do
    IFS=: read -r id day <<<"$theme"
    rm -rf save
    launch "$id.out" --profile veteran --set "time=${day}T12:00:00Z" <<SCRIPT
$arrive
$greeted
expect token-event == $id
$(print_watched)
$screen
expect token-event.milestone == 0
tap ProgressStage
until dialog == RewardDialogState within 10
seconds 1
print text.RewardDialogState/Panel/Milestone/Amount
tap RewardDialogState/Dimmer
until dialog == none
seconds 2
expect token-event.milestone == 1
expect button.ProgressStage == no
$(print_watched)
background
seconds 5
foreground
seconds 2
tap Close
$back_home
$screen
expect token-event.milestone == 1
tap Close
$back_home
$(print_watched)
SCRIPT
    prize=$(printed "$id.out" text.RewardDialogState/Panel/Milestone/Amount)
    paid "$id.out" currency.bar-gold "${prize//[+,]/}"
    only_paid "$id.out" currency.bar-gold
    for key in "${watched[@]}"; do [ "$(printed "$id.out" "$key" 2)" == "$(printed "$id.out" "$key" 3)" ]; done
    if [[ $id == earth-day ]]; then
        kept "$id.out" <<SCRIPT
$screen
expect token-event.milestone == 1
tap Close
$back_home
SCRIPT
    fi
done
