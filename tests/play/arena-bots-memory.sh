# Stage after stage of the arena in one launch, with fifteen rivals each time, the game's memory stays flat: their
# characters, rides and movement go with each stage. The first stages fill the policies' tables and the pools.
stage='grant obstacle-arena-ticket 1
tap PlayGame
until state == RunnerState within 45
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
tap Close
seconds 3
tap Close
until dialog == ObstacleArenaExitTournamentDialogState within 5
seconds 1
tap Confirm
until state == HomeState within 20
seconds 3
if state != HomeState then tap Close
seconds 2
if state != HomeState then tap Close
seconds 2
if dialog != none then tap Close
until state == HomeState within 10
expect arena.bots == 0
stats'
stages=8
script=$'until state == HomeState within 20\nseconds 2\ntap ObstacleArena\nseconds 3\n'"$(for _ in $(seq "$stages"); do echo "$stage"; done)"
rss=($("$BRISKLANE_BIN/playtest" --profile veteran - <<<"$script" | sed -En 's/.*"rss_mb":([0-9.]+).*/\1/p'))
echo "Memory after each stage, in MB: ${rss[*]}"
((${#rss[@]} == stages))
awk -v settled="${rss[3]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled + 3) }' ||
    { echo "Memory grew from ${rss[3]} MB to ${rss[-1]} MB." && exit 1; }
