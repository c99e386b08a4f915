# Run after run in one launch, the game's memory stays flat. For the long form, two game hours:
# GAME_MINUTES=120 ./test play/memory
run='tap PlayGame
until state == RunnerState
autoplay 300
until dialog == SaveMeDialogState within 60
seconds 6
if dialog == SaveMeDialogState then tap Close
seconds 1
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == GameOverState
stats'
# The save-me offer mostly counts down by itself, but one of its forms waits for an answer. A run of autoplay lasts
# about five minutes.
runs=$(((${GAME_MINUTES:-15} + 4) / 5))
script=$'until state == HomeState\n'"$(for _ in $(seq "$runs"); do echo "$run"; done)"
rss=($("$BRISKLANE_BIN/playtest" --profile veteran - <<<"$script" | sed -En 's/.*"rss_mb":([0-9.]+).*/\1/p'))
echo "Memory after each run, in MB: ${rss[*]}"
((${#rss[@]} == runs))
# The first runs fill the pools and caches; after them, no run may add more than a little.
awk -v settled="${rss[$((runs / 3))]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled * 1.05 + 8) }' ||
    { echo "Memory grew from ${rss[$((runs / 3))]} MB to ${rss[-1]} MB." && exit 1; }
