# Floor is lava's end-of-event prizes are paid once, also when a launch in between meets a configuration without the
# event, as a server's partial answer would be: the same entry, back inside its window, finds its rungs claimed, and
# home opens no "event finished" dialog again.
source "$(dirname "$0")/support/paid.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >without.jsonc
# The player's three weeks are over a day later, and the event is held; its window stays open a week longer.
launch granted.out --profile veteran <<'SCRIPT'
until state == HomeState
grant floor-is-lava-token 60
seconds 1
clock +22d
SCRIPT
launch paid.out <<SCRIPT
$arrive
until dialog == FloorIsLavaEventFinishedDialogState within 30
seconds 1
tap Claim
until dialog == none within 5
seconds 1
$(print_watched)
SCRIPT
launch without.out --set configuration=without.jsonc <<SCRIPT
$arrive
seconds 5
expect lava-event == none
expect dialog != FloorIsLavaEventFinishedDialogState
$(as_printed paid.out)
SCRIPT
launch back.out <<SCRIPT
$arrive
expect lava-event == held
seconds 8
expect dialog != FloorIsLavaEventFinishedDialogState
$(as_printed paid.out)
SCRIPT
