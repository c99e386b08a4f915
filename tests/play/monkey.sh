# Random input never meets an error, a dead end or a negative balance. Each seed plays a game from a fresh install and
# one from `veteran`, JOBS games at once, in the next of the store groups that the desktop offers (or of STORE_GROUPS)
# and the next of five languages (or of LANGUAGES), with the bundled schedule (and the hub) from a day of
# its 28-day cycle of its own. Every two game minutes a game goes some way into one of the modes and events, by those
# of a player's taps that are there to be made, and then plays at random.
# Every game is played, and those that failed are listed at the end with the close of their logs (the whole logs
# stay as monkey-SEED-PROFILE-GROUP.log). The long form, which plays each store group several times:
#   SEEDS=100 GAME_SECONDS=600 JOBS=4 ./test 'play/monkey$'
# and ten seeds under the sanitizers: SEEDS=10 GAME_SECONDS=600 JOBS=4 ./test --sanitize 'play/monkey$'
# FIRST_SEED=N plays only the seeds from N on, to go on with a long form that was stopped.
source "$(dirname "$0")/support/ways.bash"
seconds=${GAME_SECONDS:-90}
read -ra languages <<<"${LANGUAGES:-en ar ja ru de}"
currencies=(bar-gold dynamite diamond magnet helmet plane doubler token floor-is-lava-token obstacle-arena-ticket)
# script SEED
script() {
    local left=$seconds stretch way
    echo "$arrive"
    echo "$greeted"
    for ((stretch = 0; left > 0; stretch++)); do
        way=${ways[($1 + stretch) % ${#ways[@]}]}
        way "$way" | head -n $((1 + (($1 * 7 + stretch * 3) % 12)))
        echo "monkey $((left < 120 ? left : 120))"
        left=$((left - 120))
    done
    printf 'expect currency.%s >= 0\n' "${currencies[@]}"
}
# A game that stops moving is stopped: on a busy machine the sanitized build plays a game minute in about 25 s,
# the dev build in about 6 s.
limit=$((seconds * 4 + 300))

offered=${STORE_GROUPS:-}
[[ -n $offered ]] || offered=$("$BRISKLANE_BIN/playtest" --help | sed -n 's/^  store-group .*: \(.*\) (default .*/\1/p' | tr -d ,)
read -ra groups <<<"$offered"
((${#groups[@]} > 0))

# game SEED PROFILE GROUP
game() {
    local log=monkey-$1-$2-$3.log status=0
    local options=(--seed "$1" --set store-group="$3" --set hub=bundled
        --language "${languages[($1 - 1) % ${#languages[@]}]}"
        --set time="$(date -u -d "2027-01-04 12:00 UTC + $((($1 * 5) % 28)) days" +%FT%TZ)")
    [[ $2 == fresh ]] || options+=(--profile "$2")
    timeout "$limit" "$BRISKLANE_BIN/playtest" "${options[@]}" - <<<"$(script "$1")" >"$log" 2>&1 || status=$?
    if ((status == 0)); then
        rm "$log"
    elif ((status == 124)); then
        echo "Stopped after $limit s." >>"$log"
    else
        echo "Exit status $status." >>"$log"
    fi
}

rm -f monkey-*.log
if ((${FIRST_SEED:-1} > ${SEEDS:-3})); then
    echo "FIRST_SEED (${FIRST_SEED:-1}) is past SEEDS (${SEEDS:-3}), the last seed to play: no game would be played." >&2
    exit 1
fi
games=0
for seed in $(seq "${FIRST_SEED:-1}" "${SEEDS:-3}"); do
    for profile in fresh veteran; do
        ((games < ${JOBS:-1})) || wait -n
        game "$seed" "$profile" "${groups[(seed - 1) % ${#groups[@]}]}" &
        games=$((games + 1))
    done
done
wait

shopt -s nullglob
failed=(monkey-*.log)
for log in "${failed[@]}"; do
    echo "== ${log%.log}"
    tail -n 30 "$log"
done
echo "$((games - ${#failed[@]})) of $games games passed."
((${#failed[@]} == 0))
