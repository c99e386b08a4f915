# A pop-up that opens by itself on the way home keeps to its cooldown after the install and to its daily cap, also
# across a restart: the mission dialog, which waits 15 minutes after the install and opens once a day.
# The seven-day calendar, the arena and the extraction event, whose pop-ups come before the mission dialog's, and the
# cascade offer, whose pop-up would take the mission dialog's turns while it waits, are left out.
sed -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"oABC": {"e": true|"oABC": {"e": false|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-sign-in.jsonc
play() { "$BRISKLANE_BIN/playtest" --data save --set configuration=no-sign-in.jsonc "$@" -; }
home_from_a_run='tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 2
tap Close
until state == HomeState
seconds 3'
rm -rf save

play --profile veteran <<SCRIPT
until state == HomeState
$home_from_a_run
expect dialog == none
clock +20m
$home_from_a_run
until dialog == MissionDialogState within 2
tap Confirm
until dialog == none
clock +5m
$home_from_a_run
expect dialog == none
SCRIPT

play <<SCRIPT
until state == HomeState
clock +5m
$home_from_a_run
expect dialog == none
clock +1d
$home_from_a_run
until dialog == MissionDialogState within 2
SCRIPT
