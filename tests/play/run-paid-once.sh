# The endless run as a veteran plays it from home: Go, swiping until the runner crashes, the save-me left to run out,
# and the game over, whose gold reaches the balance once; its offer to double the gold for a video pays the run's gold
# once more and is gone. Home, the background and a relaunch pay nothing more.
source "$(dirname "$0")/support/paid.bash"
launch run.out --profile veteran <<SCRIPT
$arrive
$greeted
$(print_watched)
tap PlayGame
until state == RunnerState
autoplay 120
until state == GameOverState within 30
print run.gold
until text.Card/Gold/Label has +
seconds 2
expect currency.bar-gold > 100000
tap TryDouble
until dialog == DoubleBricksWatchVideoDialogState
tap Accept
until dialog == none within 40
seconds 2
expect button.TryDouble == no
tap Close
until state == HomeState
$greeted
$(print_watched)
SCRIPT
gold=$(printed run.out run.gold)
[ "$gold" -gt 0 ]
paid run.out currency.bar-gold $((2 * gold))
# What the runner picked up on the road besides: a diamond or a vault now and then.
only_paid run.out currency.bar-gold currency.diamond currency.vault
kept run.out </dev/null
