# On the arena's yard the player stands in front of the lobby's rivals: the badge that home keeps over his head for a
# new character would float over the rival behind him, so it stays away there, and comes back on the main street,
# where the yard's own panel shows no more.
source "$(dirname "$0")/support/arena-greetings.bash"
badge=Swipe/Character/Mark/Badge
"$BRISKLANE_BIN/playtest" --size 1080x2400 - <<SCRIPT
until state == HomeState
skip-tutorials
seconds 3
add-runs 2
seconds 2
clock +15m
$(for _ in 1 2 3 4; do echo "$arena_greetings"; done)
until state == ObstacleArenaIntroState within 5
tap Ok
until state == HomeState
seconds 3
expect yard.current == yard_obstacle_arena
shot arena-yard.png
expect shown.$badge == none
expect shown.Buttons/ArenaYard == yes
tap Left
seconds 3
expect yard.current != yard_obstacle_arena
until shown.$badge == yes within 20
# The arena yard's panel stays where it was, with nothing in it drawn: the player sees none of it.
expect shown.Buttons/ArenaYard == no
SCRIPT
