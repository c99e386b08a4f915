# Twelve tournaments in one launch, with fifteen rivals in each first stage, the game keeps nothing of them:
# their characters, rides, movement, rewards and runs go with each one. What does grow is the asset store, as the
# lobby and the stages show looks and the prizes screens that were not loaded before, and each is kept until the game
# ends; a tournament that loads nothing new must leave the heap as it found it. The live events stay off, so that
# their pop-ups and screens do not come between the tournaments.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"eM": \[|"eMOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-events.jsonc
tournament='grant obstacle-arena-ticket 1
tap PlayGame
until state == RunnerState within 45
invulnerable
autoplay 120 until arena.bots-on-rope > 0
until dialog == ObstacleArenaRewardDialogState within 40
tap Close
until state == RunnerState within 30
invulnerable
autoplay 120 until arena.bots-on-rope > 0
until dialog == ObstacleArenaRewardDialogState within 40
tap Close
until state == RunnerState within 30
invulnerable
autoplay 120 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 40
tap Close
seconds 2'
# A prize may be a vault, opened in the shop a touch at a time; then the pop-ups of the way home.
home="$(for _ in $(seq 10); do printf 'if dialog == VaultOpeningDialogState then tap Confirm\nseconds 1.5\n'; done)
if dialog != none then tap Close
seconds 2
if state != HomeState then tap Close
seconds 2
if dialog != none then tap Close
seconds 2
if state != HomeState then tap Close
until state == HomeState within 20
seconds 3
if dialog != none then tap Close
until state == HomeState within 10
expect arena.bots == 0
stats"
tournaments=12
script=$'until state == HomeState within 20\nseconds 2\ntap ObstacleArena\nseconds 3\n'"$(
    for _ in $(seq "$tournaments"); do printf '%s\n%s\n' "$tournament" "$home"; done)"
source "$(dirname "$0")/support/memory.bash"
stats=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-events.jsonc - <<<"$script"$'\nprint sanitizers')
heap=($(sed -En 's/.*"heap_mb":([0-9.]+).*/\1/p' <<<"$stats"))
assets=($(sed -En 's/.*"assets":([0-9]+).*/\1/p' <<<"$stats"))
rss=($(memory_figures "$stats"))
echo "After each tournament: heap ${heap[*]} MB; assets ${assets[*]}; resident ${rss[*]} MB"
((${#heap[@]} == tournaments))
# A tournament that loads no asset may move the heap by a few kilobytes, no more.
unchanged=0
for ((i = 1; i < tournaments; ++i)); do
    ((assets[i] == assets[i - 1])) || continue
    ((++unchanged))
    awk -v before="${heap[i - 1]}" -v after="${heap[i]}" 'BEGIN { exit !(after - before <= 0.1) }' ||
        { echo "Tournament $((i + 1)) loaded nothing new, yet the heap grew from ${heap[i - 1]} MB to ${heap[i]} MB." &&
            exit 1; }
done
((unchanged >= 3)) || { echo "Only $unchanged tournaments loaded nothing new: too few to tell." && exit 1; }
awk -v settled="${rss[3]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled + 6) }' ||
    { echo "Memory grew from ${rss[3]} MB to ${rss[-1]} MB." && exit 1; }
