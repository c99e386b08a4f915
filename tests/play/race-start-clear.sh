# A race's start: its rivals set off beside the player and, solid for the first seconds, drop back into his lane
# behind him. There, between him and the camera, none of them hides him, at any frame of the first six seconds.
source "$(dirname "$0")/support/races.bash"
"$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
$to_race
until state == RunnerState within 15
$(for i in $(seq 36); do printf 'frames 10\nexpect race.hiding == 0\n'; done)
SCRIPT
