# The race lobby frames the start arch below its heading: on a 9:16 screen home's camera widens and looks less far
# down. Closing the lobby eases the camera back from there to home's view; it used to swing up to the character
# screen's view first, a jump in the picture.
source "$(dirname "$0")/support/races.bash"
"$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
until state == HomeState
seconds 2
expect home.camera.tilt == 9
expect home.camera.fov == 54
$to_race
until state == RaceConsumableSelectionState within 5
seconds 1
expect home.camera.tilt == 11
expect home.camera.fov == 60
tap Close
$(for i in $(seq 20); do printf 'frames 1\nexpect home.camera.tilt <= 11\nexpect home.camera.tilt >= 9\n'; done)
until state == HomeState within 5
expect home.camera.tilt == 9
expect home.camera.fov == 54
SCRIPT

# Once both rivals are found, the count takes the place of "Looking for opponents...", which used to stay under it.
# When the run starts in the lobby's scene, the lobby's screen fades away; it used to stay over the run for its first
# moments.
lobby=RaceConsumableSelection\(Canvas_Race\)/Canvas/Content
"$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
seconds 1
expect shown.$lobby/Middle/Searching == yes
until text.$lobby/Middle/Count == 3 within 8
expect shown.$lobby/Middle/Searching != yes
expect alpha.$lobby == 1.00
until state == RunnerState within 5
seconds 0.35
expect alpha.$lobby == 0.00
SCRIPT
