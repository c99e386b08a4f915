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
searching=RaceConsumableSelection\(Canvas_Race\)/Canvas/Content/Middle/Searching
"$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
seconds 1
expect shown.$searching == yes
until text.RaceConsumableSelection(Canvas_Race)/Canvas/Content/Middle/Count == 3 within 8
expect shown.$searching != yes
SCRIPT
