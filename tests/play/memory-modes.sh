# Through every mode and event in one launch, again and again, the game's memory stays flat: each stretch takes a
# player's taps some way into the next of them and then plays at random, and ends with a look at the memory. For the
# long form, two game hours: GAME_MINUTES=120 ./test play/memory-modes
source "$(dirname "$0")/support/ways.bash"
# A stretch lasts about a game minute and a half; the short form goes once through the ways.
stretches=$((${GAME_MINUTES:-18} * 2 / 3))
script="$arrive"$'\n'"$greeted"
for ((stretch = 0; stretch < stretches; stretch++)); do
    script+=$'\n'"$(way "${ways[stretch % ${#ways[@]}]}")"$'\n'"monkey 30"$'\n'"stats"
done
rss=($("$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay \
    --set hub=bundled --set store=fail - <<<"$script" | sed -En 's/.*"rss_mb":([0-9.]+).*/\1/p'))
echo "Memory after each stretch, in MB: ${rss[*]}"
((${#rss[@]} == stretches))
# The first round through the ways fills the pools and caches; after it, memory may not grow by more than a little.
settled=${rss[$((stretches < 2 * ${#ways[@]} ? stretches / 2 : ${#ways[@]}))]}
awk -v settled="$settled" -v last="${rss[-1]}" 'BEGIN { exit !(last <= settled * 1.05 + 8) }' ||
    { echo "Memory grew from $settled MB to ${rss[-1]} MB." && exit 1; }
