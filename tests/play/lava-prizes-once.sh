# Floor is lava's end-of-event prizes are paid once, also when a launch in between meets a configuration without the
# event, as a server's partial answer would be: the same entry, back inside its window, finds its rungs claimed, and
# home opens no "event finished" dialog again. A real kill -9 as home claims the prizes pays them once too.
source "$(dirname "$0")/support/paid.bash"
source "$(dirname "$0")/support/kill9.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >without.jsonc
# The player's three weeks are over a day later, and the event is held; its window stays open a week longer. The
# tokens reach the first rung, whose free prize is gold.
launch granted.out --profile veteran <<'SCRIPT'
until state == HomeState
grant floor-is-lava-token 20
seconds 1
clock +22d
SCRIPT
cp -r save granted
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

# Home claims and pays them a few frames after it is reached, before their dialog shows them. The driver's kill
# comes between those frames; a real one timed from home's first frame would come a few milliseconds too late, so
# those are timed from the 40th frame, which the launch reaches while it loads, and spread on either side of that
# write.
for kill in "frames "{0..4} "SIGKILL "{0,0.01,0.02,0.03,0.04,0.05,0.06,0.1,0.3}; do
    rm -rf save && cp -r granted save
    if [[ $kill == frames* ]]; then
        echo "killed $kill after home was reached"
        launch killed.out <<<$'until state == HomeState\n'"$kill"$'\nkill' >/dev/null
    else
        echo "$kill s after the launch's 40th frame"
        kill9 killed.out "${kill#SIGKILL }" --data save <<<$'until frame >= 40\nprint frame\nseconds 600'
    fi
    launch again.out <<SCRIPT
until state == HomeState
print currency.bar-gold
$arrive
seconds 5
if dialog == FloorIsLavaEventFinishedDialogState then tap Claim
seconds 2
expect dialog != FloorIsLavaEventFinishedDialogState
$(as_printed paid.out)
SCRIPT
    [[ $(printed again.out currency.bar-gold 1) == "$(printed paid.out currency.bar-gold)" ]] ||
        echo "  the claim had not reached the save"
done
