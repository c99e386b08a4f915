# Random input never meets an error or a dead end. Each seed plays a game from a fresh install and one from
# `veteran`, JOBS games at once, in the next of the store groups that the desktop offers (or of STORE_GROUPS); every
# game is played, and those that failed are listed at the end with the close of their logs (the whole logs stay as
# monkey-SEED-PROFILE-GROUP.log). The long form, which plays each store group several times:
#   SEEDS=50 GAME_SECONDS=600 JOBS=4 ./test play/monkey
# and five seeds under the sanitizers: SEEDS=5 GAME_SECONDS=600 JOBS=4 ./test --sanitize play/monkey
seconds=${GAME_SECONDS:-90}
script="until state == HomeState
monkey $seconds
expect currency.bar-gold >= 0
expect currency.dynamite >= 0
expect currency.diamond >= 0"
# A game that stops moving is stopped: on a busy machine the sanitized build plays a game minute in about 25 s,
# the dev build in about 6 s.
limit=$((seconds * 4 + 300))

read -ra groups <<<"${STORE_GROUPS:-$("$BRISKLANE_BIN/playtest" --help |
    sed -n 's/^  store-group .*: \(.*\) (default .*/\1/p' | tr -d ,)}"
((${#groups[@]} > 0))

# game SEED PROFILE GROUP
game() {
    local log=monkey-$1-$2-$3.log options=(--seed "$1" --set store-group="$3") status=0
    [[ $2 == fresh ]] || options+=(--profile "$2")
    timeout "$limit" "$BRISKLANE_BIN/playtest" "${options[@]}" - <<<"$script" >"$log" 2>&1 || status=$?
    if ((status == 0)); then
        rm "$log"
    elif ((status == 124)); then
        echo "Stopped after $limit s." >>"$log"
    else
        echo "Exit status $status." >>"$log"
    fi
}

rm -f monkey-*.log
games=0
for seed in $(seq "${SEEDS:-3}"); do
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
