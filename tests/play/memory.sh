# Run after run in one launch, the game's memory stays flat. For the long form, two game hours:
# GAME_MINUTES=120 ./test 'play/memory$'
run='tap PlayGame
until state == RunnerState
autoplay 300
until dialog == SaveMeDialogState within 120
seconds 1
if text.LargeOffer/Buy/Face/Label != none then seconds 6
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == GameOverState
stats'
# The save-me offer counts down by itself, but for the large offer of endless saves, which the first save-me dialog of
# a session may show: it waits for its close button. A run of autoplay lasts about five minutes; the runner that it
# leaves may go on for a minute more on the long open road of the robber's sewer.
source "$(dirname "$0")/support/memory.bash"
runs=$(((${GAME_MINUTES:-15} + 4) / 5))
script=$'until state == HomeState\n'"$(for _ in $(seq "$runs"); do echo "$run"; done)"$'\nprint sanitizers'
# A game that stops moving is stopped: the sanitized build plays a game minute in about 25 s.
output=$(timeout $((runs * 150 + 300)) "$BRISKLANE_BIN/playtest" --profile veteran - <<<"$script")
rss=($(memory_figures "$output"))
echo "Memory after each run, in MB: ${rss[*]}"
((${#rss[@]} == runs))
# The first runs fill the pools and caches; after them, no run may add more than a little.
awk -v settled="${rss[$((runs / 3))]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled * 1.05 + 8) }' ||
    { echo "Memory grew from ${rss[$((runs / 3))]} MB to ${rss[-1]} MB." && exit 1; }
