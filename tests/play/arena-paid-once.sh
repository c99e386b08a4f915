# The arena tournament as a veteran plays it from home, swiping: the arena's yard, a ticket, three stages won against
# the rivals, each stage's rewards in their dialog (the first doubled for a video), the prize character with the last
# stage's, and home. Each dialog's rewards reach the balances when it closes, and nothing is paid again at home, in
# the background or after a relaunch, where the arena's yard offers the next tournament for another ticket.
source "$(dirname "$0")/support/paid.bash"
reward=DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel
stage='until state == RunnerState within 40
autoplay 120 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
seconds 1'
closed="tap Close
until dialog != ObstacleArenaRewardDialogState within 5
seconds 2
$(print_watched)"
launch arena.out --profile veteran <<SCRIPT
$arrive
$greeted
$(print_watched)
tap ObstacleArena
until text.Home/Home/Screen/Canvas/Content/Buttons/ArenaYard/Middle/Name/Face/Label != "" within 5
tap PlayGame
$stage
expect events.obstacle-arena.stage-won == 1
tap WatchVideo
tap Accept
until dialog == ObstacleArenaRewardDialogState within 15
until text.$reward/Items/Item0/Amount != none within 5
expect button.WatchVideo == no
# One button takes the doubled rewards, once the dialog has come in.
until shown.$reward/Claim/Button == yes within 2
expect shown.$reward/SmallClose == none
$closed
$stage
expect events.obstacle-arena.stage-won == 2
$closed
$stage
expect events.obstacle-arena.stage-won == 3
expect text.$reward/Cosmetic/Side/Name == "Neon Orrin"
tap Close
# The last reward comes in a dialog of its own.
seconds 2
expect dialog == ObstacleArenaRewardDialogState
$closed
until state != ObstacleArenaTournamentProgressionState within 20
$greeted
until state == HomeState
$(print_watched)
SCRIPT
# A ticket for the tournament, the prize character, and no balance lower than before.
[ "$(printed arena.out currency.obstacle-arena-ticket)" -eq 2 ]
[ "$(printed arena.out owns.characters)" -eq "$(($(printed arena.out owns.characters 1) + 1))" ]
for key in "${watched[@]}"; do
    [[ $key == *ticket ]] && continue
    for n in 2 3 4; do [ "$(printed arena.out "$key" $n)" -ge "$(printed arena.out "$key" $((n - 1)))" ]; done
done
[ "$(printed arena.out currency.bar-gold)" -gt "$(printed arena.out currency.bar-gold 1)" ]
# The last dialog's closing paid what was left, and home nothing more.
for key in "${watched[@]}"; do [ "$(printed arena.out "$key" 4)" == "$(printed arena.out "$key" 5)" ]; done
kept arena.out <<'SCRIPT'
tap ObstacleArena
until text.Home/Home/Screen/Canvas/Content/Buttons/ArenaYard/Middle/Name/Face/Label != "" within 5
seconds 2
SCRIPT
