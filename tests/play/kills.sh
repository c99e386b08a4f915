# The game killed at random moments of random play, in every mode and event, starts again from what it had saved:
# nothing lost, nothing twice. Each launch takes one way from home (a run, a race, the daily contest, extraction, an
# arena tournament, floor is lava, the token event, digging, the cascade offer, the sign-in, the game wall and
# its hub, the shop, a run to the arena's diamond rocket, the weekly race's reward, a digging board dug through its
# bombs and chest, the digging tutorial left and come back to, an arena stage won into its rewards' dialogs), follows
# it for a random part of its steps and a random number of frames, plays at random for a while, and is killed.
# Purchases fail, so that no delivery is pending at a kill. The bundled schedule runs, the clock moving through the
# 28-day cycle from launch to launch, so that the token, themed and digging weeks all come round.
# The long form: KILLS=500 ./test play/kills (KILL_SEED=N for another draw). Kills between the writes of one frame, at
# each commit to the save, are kills-commits.sh's.
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/owed.bash"
kill_ways=("${ways[@]}" rocket weekly digging-board digging-return arena-stage)
# The store group that shows the game wall, and the hub that it leads to.
play() {
    timeout $((300 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --data save --set store=fail --set store-group=googleplay \
        --set hub=bundled "$@" -
}
currencies=(bar-gold dynamite diamond magnet helmet plane doubler token floor-is-lava-token obstacle-arena-ticket)
# The tutorial steps, the best score, the multiplier and what has been built, as saved.
records=(tS hS m cS)
# What the events have paid out: the sign-in's gifts, the cascade's deals, the lava ladder's rungs, the token event's
# rung, the digging level and extraction's tracks.
claims=(sign-in.free sign-in.video cascade-offer.claimed lava-event.unlocked token-event.milestone digging-event.level
    extraction.parts0 extraction.parts1 weekly.state token-event lava-event digging-event sign-in cascade-offer extraction)
# An event that ends takes its own tokens and progress with it, and a new digging event teaches its tutorial again
# (bit 31 of the tutorial steps); where one has given way to the next between the kill and the launch, only what
# outlives the events is compared.
lasting() {
    local line
    while IFS= read -r line; do
        case $line in
        balance.token=* | balance.floor-is-lava-token=*) ;;
        record.tS=*) echo "record.tS=$((${line#*=} & ~(1 << 31)))" ;;
        *) echo "$line" ;;
        esac
    done <<<"$1"
}
events() { grep -E '^(token-event|lava-event|digging-event|sign-in|cascade-offer|extraction)=' <<<"$1"; }

# Prints what the game holds, as lines of "what=value": WHERE is "wallet" for the game's balances, "currency" for
# those saved.
holdings() { printf "print $1.%s\n" "${currencies[@]}" && printf 'print record.%s\n' "${records[@]}"; }
normalised() { sed -En 's/^(wallet|currency)\./balance./p; /^record\./p' <<<"$1"; }
claimed() { printf 'print %s\n' "${claims[@]}"; }
claims_of() { grep -E "^($(IFS='|' && echo "${claims[*]}" | sed 's/\./\\./g'))=" <<<"$1"; }


# The weekly race's reward comes from the local backend, which only the launches down its way reach. Each of them finds
# the same week's reward handed out afresh, as a stale or replayed reply would name it again: it is paid once.
rm -rf server.log
BRISKLANE_RANKINGS_SECRET=kills "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
hand_out_weekly_reward() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1] + "/control/weekly-reward", sys.argv[2].encode(),
                                                  {"Content-Type": "application/json"}))' "$server" \
        '{"tId": "kills-week", "t": 1, "tCP": 5, "pRs": [{"v": "dynamite", "a": 50}]}'
}

# The same KILL_SEED plays the same launches; each launch's script stays as launch-N.play.
RANDOM=${KILL_SEED:-1}
rm -rf save launch-*.play
play --profile veteran <<<'until state == HomeState'
# What one launch printed, line by line: at home, the wallet, the records and the claims; at the kill, the saved
# balances, the records, the claims and the wallet.
C=${#currencies[@]} R=${#records[@]} K=${#claims[@]}
block() { printf '%s\n' "${lines[@]:$1:$2}"; }
saved=
held=
settled=
report=()
for kill in $(seq "${KILLS:-${#kill_ways[@]}}"); do
    way=${kill_ways[(kill - 1) % ${#kill_ways[@]}]}
    mapfile -t steps < <(way "$way")
    cut=$((1 + RANDOM % ${#steps[@]}))
    # Each launch moves the clock on by about a day.
    script="$arrive"$'\n'"$(holdings wallet)"$'\n'"$(claimed)"$'\n'"clock +$((20 + RANDOM % 10))h"$'\n'"$greeted"
    script+=$'\n'"$(printf '%s\n' "${steps[@]:0:cut}")"$'\n'"frames $((RANDOM % 90))"
    script+=$'\n'"monkey $((RANDOM % 8)).$((RANDOM % 100))"$'\n'"$(holdings currency)"$'\n'"$(claimed)"
    script+=$'\n'"$(printf 'print wallet.%s\n' "${currencies[@]}")"$'\nprint arena.owed\nprint state\nprint dialog\nkill'
    echo "$script" >"launch-$kill.play"
    reach=()
    if [[ $way == weekly ]]; then
        hand_out_weekly_reward
        reach=(--set "server=$server" --set signing.rankings=kills)
    fi
    # The script's own kill ends the launch with 0: any other end is the launch gone wrong on its way there.
    status=0
    output=$(play --seed "$kill" "${reach[@]}" <<<"$script" 2>&1) || status=$?
    if ((status != 0)); then
        echo "Launch $kill ($way, $cut steps) ended with $status before its kill:"
        tail -n 40 <<<"$output"
        exit 1
    fi
    mapfile -t lines < <(grep -E "^(wallet|currency|record|$(IFS='|' && echo "${claims[*]}" | sed 's/\./\\./g'))[.=]" <<<"$output")
    if ((${#lines[@]} != 2 * (C + R + K) + C)); then
        echo "Launch $kill ($way, $cut steps) did not reach its kill:"
        tail -n 40 <<<"$output"
        exit 1
    fi
    loaded=$(normalised "$(block 0 $((C + R)))")
    if [[ -n $held && $(events "$(block $((C + R)) $K)") != "$(events "$held")" ]]; then
        loaded=$(lasting "$loaded") saved=$(lasting "$saved") held=
    fi
    if [[ -n $saved && $loaded != "$saved" ]]; then
        echo "After kill $kill ($way), the game loaded what was not saved:"
        diff <(echo "$saved") <(echo "$loaded") || true
        exit 1
    fi
    # A claim whose payment was saved never comes back to be claimed again: when all that the wallet held had reached
    # the save at the kill, the next launch finds each claim where the kill left it.
    if [[ -n $held && -n $settled && $(block $((C + R)) $K) != "$held" ]]; then
        echo "After kill $kill ($way), the events' claims went back from what was saved with their payments:"
        diff <(echo "$held") <(block $((C + R)) $K) || true
        exit 1
    fi
    saved=$(normalised "$(block $((C + R + K)) $((C + R)))")
    # The events' ids, and whether the wallet held nothing beyond the save.
    held=$(block $((2 * C + 2 * R + K)) $K)
    settled=
    [[ $(normalised "$(block $((2 * (C + R + K))) $C)") == "$(head -n $C <<<"$saved")" ]] && settled=yes
    # What the arena still owed at the kill is paid at the next home: it belongs to what the next launch must load.
    saved=$(owed_paid balance. "$(sed -n 's/^arena.owed=//p' <<<"$output" | tail -n 1)" <<<"$saved") || exit 1
    report+=("$way in $(sed -n 's/^state=//p' <<<"$output" | tail -n 1)/$(sed -n 's/^dialog=//p' <<<"$output" | tail -n 1)${settled:+, settled}")
done
echo "${#report[@]} kills:"
printf '%s\n' "${report[@]}" | sort | uniq -c
