# Through every mode and event in one launch, again and again, the game's memory stays flat: each stretch takes a
# player's taps some way into the next of them and then plays at random, and ends with a look at the memory. For the
# long form, two game hours: GAME_MINUTES=120 ./test play/memory-modes
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/memory.bash"
# The game plays GAME_MINUTES of game time: a stretch takes about 40 game seconds, so the script holds more than enough
# of them, and each step of them is taken only while the time is not yet up. The short form goes once through the ways.
minutes=${GAME_MINUTES:-9}
frames=$((minutes * 3600))
stretches=$((minutes * 2 > ${#ways[@]} ? minutes * 2 : ${#ways[@]}))
script="$arrive"$'\n'"$greeted"
for ((stretch = 0; stretch < stretches; stretch++)); do
    script+=$'\n'"$({ way "${ways[stretch % ${#ways[@]}]}" && printf '%s\n' "monkey 30" stats; } |
        sed "s/^/if frame < $frames then /")"
done
script+=$'\nstats\nprint frame\nprint sanitizers'
# A game that stops moving is stopped: the sanitized build plays a game minute in about 25 s.
limit=$(((minutes * 30 + 300) * ${BRISKLANE_TIME_SCALE:-1}))
output=$(timeout "$limit" "$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --set hub=bundled \
    --set store=fail - <<<"$script")
# The resident size, or in an instrumented build, whose sanitizer's own memory grows beside the game's, the heap.
rss=($(memory_figures "$output"))
played=$(sed -n 's/^frame=//p' <<<"$output")
echo "Memory after each stretch, in MB: ${rss[*]}"
echo "Played $((played / 60)) game seconds in $((${#rss[@]} - 1)) stretches."
((played >= frames)) || { echo "The stretches ran out before $minutes game minutes." && exit 1; }
# The first round through the ways fills the pools and caches; after it, memory may not grow by more than a little.
first=$((${#rss[@]} < 2 * ${#ways[@]} ? ${#rss[@]} / 2 : ${#ways[@]}))
awk -v settled="${rss[first]}" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled * 1.05 + 8) }' ||
    { echo "Memory grew from ${rss[first]} MB to ${rss[-1]} MB." && exit 1; }
# A world or a race met for the first time late in the game still adds what it loads, which that rule leaves room for;
# a long form tells it from a leak, which grows with the time played, and lets pass no more than 4 MB of the latter:
# a leak of 2 MB a game hour fails two game hours.
if ((${#rss[@]} - first >= 40)); then
    python3 "$(dirname "$0")/support/memory-growth.py" "$first" 4 <<<"$output"
fi
