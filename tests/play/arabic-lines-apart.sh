# In Arabic a dot under one line of a label stays clear of a hamza over the next: the token event's information on
# its diamond vault, "تُسحب" above "أندر", at both of the phone's sizes.
for size in 540x960 1080x2400; do
    "$BRISKLANE_BIN/playtest" --profile veteran --language ar --size "$size" - <<SCRIPT
until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
seconds 1
tap OpenTokenEvent
until state == TokenEventState
seconds 3
tap DoubleColumn/Left/Info
until dialog == InfoDialogState
seconds 1
expect texts.touching == none
expect texts.unfit == none
shot info-ar-$size.png
SCRIPT
done
