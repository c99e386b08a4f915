# Random input never meets an error, a dead end or a negative balance. Each seed plays a game from a fresh install and
# one from `veteran`, JOBS games at once, in the next of the store groups that the desktop offers (or of STORE_GROUPS)
# and the next of five languages (or of LANGUAGES), with the bundled schedule (and the hub) from a day of
# its 28-day cycle of its own. Every two game minutes a game goes some way into one of the modes and events, by those
# of a player's taps that are there to be made, and then plays at random.
# Every game is played to its end, in new launches of its save where random play erased it (the Chinese stores'
# settings end the game so, with status 0; any other end of the game's own fails it), and those that failed are listed
# at the end with the close of their logs (the whole logs stay as monkey-SEED-PROFILE-GROUP.log). The long form, which
# plays each store group several times:
#   SEEDS=100 GAME_SECONDS=600 JOBS=4 ./test 'play/monkey$'
# and ten seeds under the sanitizers: SEEDS=10 GAME_SECONDS=600 JOBS=4 ./test --sanitize 'play/monkey$'
# FIRST_SEED=N plays only the seeds from N on, to go on with a long form that was stopped.
source "$(dirname "$0")/support/ways.bash"
seconds=${GAME_SECONDS:-90}
read -ra languages <<<"${LANGUAGES:-en ar ja ru de}"
currencies=(bar-gold dynamite diamond magnet helmet plane doubler token floor-is-lava-token obstacle-arena-ticket)
# script SEED [FIRST]: the game's script, from its stretch FIRST on (the first, 0, unless it says), each stretch led by a
# comment that names it.
script() {
    local left=$seconds stretch way
    echo "$arrive"
    echo "$greeted"
    for ((stretch = 0; left > 0; stretch++)); do
        if ((stretch >= ${2:-0})); then
            echo "# stretch $stretch"
            way=${ways[($1 + stretch) % ${#ways[@]}]}
            way "$way" | head -n $((1 + (($1 * 7 + stretch * 3) % 12)))
            echo "monkey $((left < 120 ? left : 120))"
        fi
        left=$((left - 120))
    done
    printf 'expect currency.%s >= 0\n' "${currencies[@]}"
    echo "print frame"
}
# A game that stops moving is stopped: on a busy machine the sanitized build plays a game minute in about 25 s,
# the dev build in about 6 s.
limit=$((seconds * 4 + 300))

offered=${STORE_GROUPS:-}
[[ -n $offered ]] || offered=$("$BRISKLANE_BIN/playtest" --help | sed -n 's/^  store-group .*: \(.*\) (default .*/\1/p' | tr -d ,)
read -ra groups <<<"$offered"
((${#groups[@]} > 0))

# game SEED PROFILE GROUP: plays the game to its end. Random play may erase the save in the settings of the Chinese
# stores, which ends the game: as a player starts it again, a new launch of the save goes on from the stretch after the
# one that the game ended in, until a launch reaches the script's end, and only a game that did counts as played.
game() {
    local log=monkey-$1-$2-$3.log save=monkey-$1-$2-$3.save status first=0 reached line launches=0
    local options=(--seed "$1" --set store-group="$3" --set hub=bundled --data "$save"
        --language "${languages[($1 - 1) % ${#languages[@]}]}")
    local start
    start=(--set time="$(date -u -d "2027-01-04 12:00 UTC + $((($1 * 5) % 28)) days" +%FT%TZ)")
    [[ $2 == fresh ]] || start+=(--profile "$2")
    rm -rf "$save" "$log" && mkdir "$save"
    while :; do
        status=0
        launches=$((launches + 1))
        script "$1" $first >"$log.play"
        timeout "$limit" "$BRISKLANE_BIN/playtest" "${options[@]}" "${start[@]}" "$log.play" >"$log.launch" 2>&1 ||
            status=$?
        cat "$log.launch" >>"$log"
        # Only the first launch starts the clock and the profile; the next ones go on from the save as it stands.
        start=()
        # Only the erase ends the game expectedly, with status 0; any other end of its own (a worker's crash report,
        # with 1) fails the game.
        if ((status != 1)) || ! grep -q '^  The game ended the process itself, with status 0,' "$log.launch"; then
            grep -q '^  The game ended the process itself' "$log.launch" &&
                echo "The game ended itself otherwise than by the erase, which no script expects." >>"$log"
            break
        fi
        line=$(sed -n 's/^FAILED at .*\.play:\([0-9]*\): .*/\1/p' "$log.launch")
        reached=$(sed -n "1,${line}s/^# stretch //p" "$log.play" | tail -n 1)
        first=$((${reached:-$first} + 1))
        echo "The game ended itself at line $line; a new launch goes on from stretch $first." >>"$log"
    done
    rm "$log.play"
    mv "$log.launch" "$log.end"
    if ((status == 0)) && grep -q '^frame=' "$log.end"; then
        echo "$1 $2 $3: played to its end in $launches launches" >>monkey-played.txt
        rm -rf "$log" "$log.end" "$save"
    elif ((status == 0)); then
        echo "The game was not played to its end." >>"$log"
    elif ((status == 124)); then
        echo "Stopped after $limit s." >>"$log"
    else
        echo "Exit status $status." >>"$log"
    fi
    rm -rf "$log.end" "$save"
}

rm -rf monkey-*.log monkey-*.save monkey-played.txt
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
[[ -f monkey-played.txt ]] && sort -n monkey-played.txt
echo "$((games - ${#failed[@]})) of $games games passed, each played to its end."
((${#failed[@]} == 0))
