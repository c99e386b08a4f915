# Ten minutes of one extraction run, going on past every extraction point: the game's memory stays flat. The first
# minutes fill the stages' pools.
part='autoplay 30
if dialog == ExtractionModeExtractingConfirmDialogState then tap Continue
until dialog == none'
minute="$part"$'\n'"$part"$'\nstats'
minutes=10
script="until state == HomeState within 30
seconds 2
tap OpenExtractionMode
until state == ExtractionModeState
seconds 2
if dialog == ExtractionRulesDialogState then tap Close
until dialog == none
seconds 2
tap PlayGame
until state == RunnerState
invulnerable
stats
$(for _ in $(seq "$minutes"); do echo "$minute"; done)
expect state == RunnerState
expect extraction.passed > 5
print extraction.passed
print sanitizers"
source "$(dirname "$0")/support/memory.bash"
output=$("$BRISKLANE_BIN/playtest" --profile veteran - <<<"$script")
rss=($(memory_figures "$output"))
echo "Memory after each minute, in MB: ${rss[*]:1}; $(grep -o 'extraction.passed=.*' <<<"$output") points passed"
((${#rss[@]} == minutes + 1))
awk -v settled="${rss[3]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled + 3) }' ||
    { echo "Memory grew from ${rss[3]} MB to ${rss[-1]} MB." && exit 1; }
