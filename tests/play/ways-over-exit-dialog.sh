# The ways into the modes and events, which random play takes from wherever the game stands, tap a button of a common
# name only in the dialog that they mean: with the exit dialog open over home, no step of any of them taps its Quit.
source "$(dirname "$0")/support/ways.bash"
for name in "${ways[@]}"; do
    echo "== $name"
    "$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
$arrive
$greeted
key escape
until dialog == ExitGameDialogState within 2
seconds 1
$(way "$name" | grep -v '^autoplay')
expect app == running
SCRIPT
done
