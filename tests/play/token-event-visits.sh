# The token event's screen from home's button, visited twenty times in one launch: it builds its list afresh each time
# and the memory stays where it was after the first visits. Then the carnival's from the game over, whose first prize
# the screen claims for the player, with the bar running down to what is left and the list built again. No
# floor-is-lava event offers its pass on the way home between them, and neither the seven-day calendar nor the
# cascade offer opens by itself.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
visit='tap OpenTokenEvent
until state == TokenEventState
seconds 1.5
swipe up
seconds 1
tap Close
until state == HomeState
seconds 0.5
stats'
source "$(dirname "$0")/support/memory.bash"
script=$'until state == HomeState\n'"$(for _ in $(seq 20); do echo "$visit"; done)"$'\nprint sanitizers'
output=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-lava.jsonc - <<<"$script")
rss=($(memory_figures "$output"))
echo "Memory after each visit, in MB: ${rss[*]}"
((${#rss[@]} == 20))
awk -v settled="${rss[4]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled * 1.02 + 4) }' ||
    { echo "Memory grew from ${rss[4]} MB to ${rss[-1]} MB." && exit 1; }

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-lava.jsonc --set time=2027-01-11T12:00:00Z - <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 30
place BumpInto 1 14
seconds 2
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 4
tap OpenTokenEvent
until state == TokenEventState
until dialog == RewardDialogState within 15
shot carnival-prize.png
tap Close
until dialog == none
seconds 3
swipe down
seconds 1
expect text.DP_TokenEvent/Layout/List/Content/ReskinnableWorldProgressionRow/Panel/Bar/Progress/Track/Label == 3/30
shot carnival.png
tap Close
until state == HomeState
SCRIPT
