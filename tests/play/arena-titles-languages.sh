# The arena's name stands at a heading's size in every language: on the introduction's ribbon, and over the
# tournament's map, where "Đấu trường chướng ngại vật" once shrank to half of it on one line.
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/arena-greetings.bash"
source "$(dirname "$0")/support/headings.bash"
source "$(dirname "$0")/support/languages.bash"

titles() {
    "$BRISKLANE_BIN/playtest" --language "$1" - <<SCRIPT
until state == HomeState
skip-tutorials
add-runs 2
clock +15m
$(for _ in 1 2 3 4; do echo "$arena_greetings"; done)
until state == ObstacleArenaIntroState within 5
seconds 2
$(heading Card/Title/Label)
SCRIPT
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" - <<SCRIPT
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == ObstacleArenaTournamentProgressionState within 15
seconds 2
$(heading Top/Title)
SCRIPT
}
at_once titles "${all_languages[@]}"
