# The carnival's screen, at the first visit, glides from its deals up to its prize bar and stops with the bar and the
# title above it in sight, where the tutorial that follows points.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >quiet.jsonc
row=Layout/List/Content/ReskinnableWorldProgressionRow
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=quiet.jsonc --set time=2027-01-11T12:00:00Z \
    --set in-app-event=carnival - <<SCRIPT
until state == TokenEventState within 30
until dialog == RewardDialogState within 15
until dialog == none within 10
seconds 2
expect shown.$row/Panel/Bar/Tap == yes
expect top.$row >= 0
shot carnival.png
SCRIPT
