# The carnival's screen opens with its prize bar in sight under the header and its "More tickets" button clear of the
# Go under the list, on a tall phone, a short one and the two tablet shapes.
row=ReskinnableWorldProgressionRow/Panel
fails=0
for size in 1080x2400 540x960 1536x2048 1200x1500; do
    edges=$("$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --set time=2027-01-11T12:00:00Z \
        --set in-app-event=carnival - <<SCRIPT
until state == TokenEventState within 30
until dialog == RewardDialogState within 15
until dialog == none within 10
seconds 2
print bottom.DP_TokenEvent/Layout/Top
print top.$row/Bar
print bottom.$row/Buttons/Video
print top.DP_TokenEvent/Layout/Go/Button
SCRIPT
    )
    read -r header bar tickets go <<<"$(sed -n 's/^[a-z]*\.[^=]*=//p' <<<"$edges" | tr '\n' ' ')"
    echo "$size: header $header, bar $bar, More tickets $tickets, Go $go"
    ((bar > header && tickets < go)) || { echo "  fails" && fails=1; }
done
exit $fails
