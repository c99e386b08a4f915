# The themed event's tutorial fills the bar, then its hand moves to the grow button, which is what the player must tap
# next, and stays there; the bar's "10/10" reads over its glow. In English at the phone's size and in Japanese on a
# large screen.
for run in en:540x960 ja:1080x2400; do
    IFS=: read -r language size <<<"$run"
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size "$size" \
        --set time=2027-02-09T12:00:00Z - <<SCRIPT
until state == HomeState
expect token-event == earth-day
tap OpenTokenEvent
until state == TokenEventState
until hand == shown within 10
until hand.target has Buttons/Progress within 8
expect hand == shown
until text.Panel/Bar/Progress/Track/Label == 10/10 within 5
seconds 2
expect hand.target has Buttons/Progress
shot tutorial-hand-$language.png
SCRIPT
done
