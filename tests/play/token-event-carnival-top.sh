# The carnival's screen, at the first visit, glides from its deals up to its prize bar and stops with the bar in sight,
# where the tutorial that follows points, and the title above it whole or wholly under the header.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >quiet.jsonc
row=Layout/List/Content/ReskinnableWorldProgressionRow
edges=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=quiet.jsonc --set time=2027-01-11T12:00:00Z \
    --set in-app-event=carnival - <<SCRIPT
until state == TokenEventState within 30
until dialog == RewardDialogState within 15
until dialog == none within 10
seconds 2
expect shown.$row/Panel/Bar/Tap == yes
print bottom.DP_TokenEvent/Layout/Top
print top.$row/Title
print bottom.$row/Title
shot carnival.png
SCRIPT
)
read -r header top bottom <<<"$(sed -n 's/^[a-z]*\.[^=]*=//p' <<<"$edges" | tr '\n' ' ')"
echo "header $header, title $top-$bottom"
((top >= header || bottom <= header))
