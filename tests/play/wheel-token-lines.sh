# The prize wheel's line of event tokens under each slice shows what the slice pays on top: while a token event runs,
# every slice's tokens from the wheel's table; while the digging event runs, whose wheel pays its tokens as slices of
# their own and nothing on top, no line at all (it read "+0" on every slice), and a spin pays the one prize, in one
# reward dialog, with no page of no tokens after it.
wheel='until state == HomeState
seconds 3
if dialog != none then key escape
seconds 2
tap 440 630
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2'
lines() { for piece in 0 3 7 12 15; do echo "print shown.Ring/Piece$piece/Tokens"; echo "print text.Ring/Piece$piece/Tokens/Amount"; done; }

# The digging event's week.
output=$("$BRISKLANE_BIN/playtest" --profile veteran --seed 1 --set time=2027-01-18T12:00:00Z - <<SCRIPT
$wheel
$(lines)
shot digging.png
tap Ok
until dialog == RewardDialogState within 15
seconds 1
tap Close
seconds 2
print dialog
SCRIPT
)
echo "$output"
if grep '^shown.Ring/Piece[0-9]*/Tokens=yes' <<<"$output"; then echo "a digging slice shows a token line"; exit 1; fi
# After the one reward dialog the wheel offers another spin.
grep -qx 'dialog=none' <<<"$output"

# The carnival token event's week: every slice pays tokens on top, each its own amount.
output=$("$BRISKLANE_BIN/playtest" --profile veteran --seed 1 --set time=2027-01-11T12:00:00Z - <<SCRIPT
$wheel
$(lines)
shot tokens.png
SCRIPT
)
echo "$output"
(($(grep -c '^shown.Ring/Piece[0-9]*/Tokens=yes' <<<"$output") == 5))
(($(grep -c '^text.Ring/Piece[0-9]*/Tokens/Amount=+[1-9][0-9]*$' <<<"$output") == 5))
