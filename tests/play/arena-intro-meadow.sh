# The arena's introduction stands its card on the arena's meadow where a tall screen leaves room below it, and on the
# plain sky of a shorter one, whose picture stays as it was.
source "$(dirname "$0")/support/arena-greetings.bash"
intro() {
    "$BRISKLANE_BIN/playtest" --size "$1" - <<SCRIPT | sed -n 's/^[a-z]*\.[^=]*=//p' | tr '\n' ' '
until state == HomeState
skip-tutorials
add-runs 2
clock +15m
$(for _ in 1 2 3 4; do echo "$arena_greetings"; done)
until state == ObstacleArenaIntroState within 5
seconds 2
print shown.Meadow/Grass
print top.Meadow/Grass
print bottom.DP_ObstacleArenaIntro/Card
SCRIPT
}
figures=$(intro 1080x2400)
read -r shown grass card <<<"$figures"
echo "1080x2400: the meadow shown $shown, its top $grass, the card's bottom $card"
[[ $shown == yes ]] && ((grass < card))
figures=$(intro 540x960)
read -r shown _ <<<"$figures"
echo "540x960: the meadow shown $shown"
[[ $shown == no ]]
