# A whole race against two opponents who replay recorded runs beside the player, then its result: the podium in
# finishing order, the times and what the race paid; its leaderboard button leads to the rankings, which without a
# server show their error view. The screens are taken at three sizes.
source "$(dirname "$0")/support/races.bash"
race() {
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$1" - <<SCRIPT
$to_race
until state == RunnerState within 15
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
tap LeaderBoardMenu
until state == RankingsState within 5
seconds 1
shot rankings-offline-$1.png
tap Close
until state == HomeState within 5
SCRIPT
}
race 540x960
race 1080x2400
race 1200x1500
