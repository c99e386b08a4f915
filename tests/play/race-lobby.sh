# The race lobby over the race yard: a name is asked for first; the boosters are offered for a video, and without a
# network for dynamite once the player has been told, which holds the search for opponents; leaving the lobby gives back
# the dynamite paid in it. The lobby's screen is taken at three sizes.
source "$(dirname "$0")/support/races.bash"
lobby() {
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$1" - <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
shot lobby-searching-$1.png
expect currency.dynamite == 1000
network off
tap SelectHelmet
until dialog == NoInternetConnectionDialogState within 2
seconds 3
tap Confirm
until dialog == none within 2
tap SelectHelmet
tap SelectOverdrive
expect currency.dynamite == 990
shot lobby-taken-$1.png
tap Close
until state == HomeState within 5
expect currency.dynamite == 1000
SCRIPT
}
lobby 540x960
lobby 1080x2400
lobby 1200x1500

# A whole race: the opponents are found, the countdown ends in the run on a track of ten blocks, and the finish line
# ends it.
"$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
seconds 6.5
shot lobby-found.png
until state == RunnerState within 8
expect race.length == 800.0
autoplay 120 until race.finished == yes
shot finish.png
until state == RaceGameOverState within 15
tap Close
until state == HomeState within 15
SCRIPT
