# A whole race against two opponents who replay recorded runs beside the player, then its result: the podium in
# finishing order, the times and the prize, which reaches the balance once with the gold picked up, and once more for
# a video that doubles it; its leaderboard button leads to the rankings, which without a server show their error
# view. Home, the background and a relaunch pay nothing more. The screens are taken at three sizes.
source "$(dirname "$0")/support/paid.bash"
source "$(dirname "$0")/support/races.bash"
race() {
    rm -rf save
    launch "race-$1.out" --profile veteran --size "$1" <<SCRIPT
$to_race
until state == RunnerState within 15
$(print_watched)
expect race.bots == 2
expect race.bot0.records > 0
expect race.bot1.records > 0
autoplay 8
shot running-$1.png
autoplay 180 until race.finished == yes
# They dodged as the racers they replay did, and knocked aside what those bumped into.
expect race.bot0.through == 0
expect race.bot1.through == 0
until state == RaceGameOverState within 15
seconds 4
shot result-$1.png
print race.place
print race.time
print run.gold
print text.Card/Gold/Label
tap TryDouble
until dialog == DoubleBricksWatchVideoDialogState
tap Accept
until dialog == none within 40
seconds 2
expect button.TryDouble == no
tap LeaderBoardMenu
until state == RankingsState within 5
seconds 1
shot rankings-offline-$1.png
tap Close
until state == HomeState within 5
$greeted
$(print_watched)
SCRIPT
    # The gold picked up on the track, and the prize that the result shows.
    local prize
    prize=$(printed "race-$1.out" text.Card/Gold/Label)
    prize=${prize//[+,]/}
    [ "$prize" -gt 0 ]
    paid "race-$1.out" currency.bar-gold $(($(printed "race-$1.out" run.gold) + 2 * prize))
    # A vault picked up on the track, now and then.
    only_paid "race-$1.out" currency.bar-gold currency.vault
}
race 540x960
kept race-540x960.out </dev/null
race 1080x2400
race 1200x1500
