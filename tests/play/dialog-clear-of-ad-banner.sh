# A banner ad over a dialog leaves its title and its buttons in sight: the arena's prize dialog, tall enough on a
# tablet's screen to reach the top, comes down below the banner, and stays above the screen's lower edge.
output=$("$BRISKLANE_BIN/playtest" --profile veteran --size 1200x1500 - <<'SCRIPT'
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 45
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
seconds 1.5
expect shown.Banner/Strip == yes
print bottom.Banner/Strip
print top.ObstacleArenaRewardDialogState/Panel/Title
print bottom.ObstacleArenaRewardDialogState/Panel
SCRIPT
)
echo "$output"
read -r banner title panel < <(sed -n 's/^[a-z]*\.[A-Za-z/]*=//p' <<<"$output" | xargs)
((title >= banner)) || { echo "The dialog's title begins at row $title, under the banner that ends at $banner." && exit 1; }
((panel <= 1500)) || { echo "The dialog runs past the screen's lower edge, to row $panel." && exit 1; }
