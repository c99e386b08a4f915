# Floor is lava's last rung's panel takes the touches that land on it: a rung scrolled under it, hidden there, cannot be
# claimed through it, and the driver does not offer it to tap.
source "$(dirname "$0")/support/ways.bash"
"$BRISKLANE_BIN/playtest" --profile veteran --size 540x960 - <<SCRIPT
until state == HomeState
grant floor-is-lava-token 150
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 1
$lava_run
seconds 1
# The three rungs reached wait to be claimed; the highest of them is dragged up under the panel.
drag 300 650 300 330
seconds 1
tap 184 229
seconds 2
expect events.limited-time-event.milestone-claimed == 0
expect dialog == none
# A rung in view is claimed where it shows.
tap Free
until events.limited-time-event.milestone-claimed == 1 within 5
SCRIPT
