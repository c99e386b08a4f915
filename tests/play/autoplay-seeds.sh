# Autoplay, which the long playtests lean on, gets past the first 1,000 m of a veteran's run on every seed. Each seed
# plays GAME_SECONDS of one run, JOBS at once, and prints the distance that it reached and what ended it; a crash before
# 1,000 m fails, with its log kept as autoplay-SEED.log. The long form:
#   SEEDS=50 GAME_SECONDS=120 JOBS=4 ./test play/autoplay-seeds
seconds=${GAME_SECONDS:-40}
script="until state == HomeState
tap PlayGame
until state == RunnerState
autoplay $seconds
print run.distance
print run.crashed
print run.crashed-into"
limit=$((seconds * 4 + 120))

# game SEED: one line, "seed N: D m" and what the runner crashed into, if he did.
game() {
    local log=autoplay-$1.log status=0
    timeout "$limit" "$BRISKLANE_BIN/playtest" --seed "$1" --profile veteran - <<<"$script" >"$log" 2>&1 || status=$?
    local distance crashed into
    distance=$(sed -n 's/^run.distance=//p' "$log")
    crashed=$(sed -n 's/^run.crashed=//p' "$log")
    into=$(sed -n 's/^run.crashed-into=//p' "$log")
    local line="seed $1: $distance m"
    [[ $crashed != yes ]] || line+=", crashed into $into"
    if ((status != 0)) || [[ -z $distance ]]; then
        echo "seed $1: failed, status $status" >"$log.line"
    elif [[ $crashed == yes ]] && ((distance < 1000)); then
        echo "$line" >"$log.line"
    else
        echo "$line" >"$log.passed"
        rm "$log"
    fi
}

rm -f autoplay-*.log autoplay-*.log.*
games=0
for seed in $(seq "${SEEDS:-10}"); do
    ((games < ${JOBS:-4})) || wait -n
    game "$seed" &
    games=$((games + 1))
done
wait

shopt -s nullglob
cat $(printf '%s\n' autoplay-*.log.* | sort -t- -k2 -n)
failed=(autoplay-*.log)
for log in "${failed[@]}"; do
    echo "== ${log%.log}"
    tail -n 20 "$log"
done
rm -f autoplay-*.log.*
echo "$((games - ${#failed[@]})) of $games seeds met no crash before 1,000 m."
((${#failed[@]} == 0))
