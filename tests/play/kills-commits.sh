# The game stopped by a real SIGKILL just before each commit to its save, in every step that pays or marks something:
# the ways into the modes and events of ways.bash and of the random kills (a won arena stage with its video, the
# tournament's last stage into its final prize, the rocket, the weekly race, a digging board), and the moments in which
# one tap both marks and pays (a sign-in gift, the cascade's deals, a yard step, the lava pass bought in the store, the
# lava's prizes at home, a fresh install's tutorial run and first yard step). For each moment a first launch counts the
# commits that it makes and notes every state that the game held at the end of a frame; then, for each commit N, a
# launch is stopped just before its N-th commit, and the next launch must find one of those states (the step before or
# after, never half of it), go through the moment again and end as the first launch ended: what was paid is not paid
# again, and what was lost is paid. After a moment that plays a run, whose second try would be another run, the next
# launch only comes home and must find nothing more paid.
#
# `./test` sweeps the short list below; `MOMENTS=all ./test play/kills-commits` sweeps every moment, and
# `MOMENTS="sign-in rocket"` those named. JOBS launches run at once (2 unless it says).
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/owed.bash"

# What a step pays or marks, as saved.
keys=(currency.bar-gold currency.dynamite currency.diamond currency.magnet currency.helmet currency.plane
    currency.doubler currency.token currency.floor-is-lava-token currency.obstacle-arena-ticket vaults.diamond
    owns.characters owns.yards record.tS record.hS record.m record.cS delivered sign-in.free sign-in.video
    cascade-offer.claimed lava-event.unlocked lava-event.pass token-event.milestone digging-event.level
    digging-event.broken extraction.parts0 extraction.parts1 weekly.state arena.stage arena.owed)

# The moments: each sets `profile` (a profile, or none for a fresh install), `prep` (what the save holds before it,
# made once), `lead` (the taps that lead to it, not counted), `steps` (each made only where it can be, so that the next
# launch can try them again from wherever the kill left the game), `options`, `at_launch` (counted from the launch's
# first frame, for what home does as it is reached) and `varies` (keys that a second try pays anew by chance, such as
# a run's gold, and which it is not held to). The next launch tries the steps again, or `retry` in their place: none
# for a moment that plays a run, whose second try would be another run, so that it only comes home and must find
# nothing more paid there.
# What ends a run that the player no longer steers: the next obstacle, and no continue.
run_out="if state == RunnerState then until dialog != none within 90
$(in_dialog SaveMeDialogState Content/Close)
seconds 4"
nickname=Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel
moment() {
    profile=veteran prep= lead= steps= options=() at_launch= varies= retry=unset
    case $1 in
    sign-in | cascade | wall | shop) steps=$(way "$1") ;;
    # The digging event runs in the cycle's last fortnight.
    digging-return) prep="clock +14d" steps=$(way "$1") ;;
    # Named once, before the race's lobby; then a race to its finish line.
    race)
        lead="$(t OpenMultiplayerYard)
seconds 3
$(t PlayGame)
seconds 2
$(for press in "tap $nickname/Name" "type Zed" "key enter" "tap $nickname/Done"; do
            echo "if dialog == ChooseNicknameDialogState then $press"
        done)
seconds 1"
        steps="$(t PlayGame)
if state == RaceConsumableSelectionState then until state == RunnerState within 20
seconds 3
autoplay 70
seconds 4
$(t Continue)
$(t Collect)
seconds 3"
        retry=
        ;;
    contest | extraction | arena | arena-stage | rocket) steps=$(way "$1") retry= ;;
    # The rewards' dialogs of the tournament's last stage, the first two won before it and the last played to its
    # finish: the final prize, a character, and the stage's rewards are still owed when the moment ends, and the next
    # home pays them. A kill in a stage's run loses the tournament; the run is not counted, and once the tournament
    # has ended it is not played again.
    arena-prize)
        prep="$greeted
$(t ObstacleArena)
seconds 3
$(t PlayGame)
$(for stage in 1 2; do
            printf '%s\n' "until state == RunnerState within 40" invulnerable "autoplay 120 until state != RunnerState" \
                "until dialog == ObstacleArenaRewardDialogState within 30" "seconds 1"
            ((stage == 2)) || printf '%s\n' "tap Close" "until dialog != ObstacleArenaRewardDialogState within 5"
        done)"
        lead=$(way arena-stage | sed '/^seconds /!s/^/if arena.stage == 3 then /; /autoplay /q')
        steps=$(way arena-stage | sed '1,/autoplay /d')
        retry=
        ;;
    # Played on to the run's end, which pays it.
    run | lava | token | digging)
        [[ $1 != digging ]] || prep="clock +14d"
        steps=$(way "$1" | sed '/^autoplay /q')
        steps+=$'\n'"$run_out"$'\n'$(way "$1" | sed '1,/^autoplay /d')
        retry=
        ;;
    # The cheat that gives the tokens belongs to the save before it.
    digging-board)
        prep=$(way "$1" | grep '^grant ')$'\nclock +14d'
        steps=$(way "$1" | grep -v '^grant ')
        ;;
    # The third deal, bought with dynamite, after the free one and the video's. Its vault may wait in the shop after
    # a kill, where its contents are drawn by chance as it opens.
    cascade-dynamite)
        lead=$(way cascade)
        varies="currency.bar-gold currency.diamond currency.magnet currency.helmet currency.plane currency.doubler
            vaults.diamond"
        steps="$(t BuyWithDynamite)
seconds 2.5
$(in_dialog VaultOpeningDialogState Confirm)
seconds 2
$(in_dialog VaultOpeningDialogState Confirm)
seconds 2"
        ;;
    # A second tap would build the next step: the second try taps only where the first step is not built.
    yard-step)
        lead="$(t Build)
seconds 2"
        steps="$(t Upgrade)
seconds 3
$(t Close)
seconds 2"
        retry="if currency.bar-gold == 100000 then $(t Upgrade)
seconds 3
$(t Close)
seconds 2"
        ;;
    lava-pass)
        options=(--set store=sell)
        lead="$(t OpenLavaProgression)
seconds 2"
        steps="$(t Last/Second)
seconds 2
$(t Buy)
seconds 1
$(t Accept)
seconds 4
until dialog == none within 10
seconds 2"
        ;;
    lava-prizes)
        prep=$'grant floor-is-lava-token 20\nseconds 1\nclock +22d'
        at_launch=yes
        steps="seconds 10
$(in_dialog FloorIsLavaEventFinishedDialogState Claim)
seconds 3"
        ;;
    # A fresh install's tutorial run and the builder's first step.
    first-steps)
        profile=
        varies="currency.bar-gold record.hS record.m"
        steps="if tutorial.RunTutorial == open then $(t PlayGame)
if state == RunnerState then until hand == shown within 20
if state == RunnerState then swipe left
seconds 2
if state == RunnerState then until hand == shown within 10
if state == RunnerState then swipe up
if state == RunnerState then autoplay 25
if state == RunnerState then until state == GameOverState within 120
if state == GameOverState then until hand == shown within 20
$(t Build)
seconds 2
$(t Upgrade)
seconds 2
$(t Close)
seconds 3"
        ;;
    weekly)
        steps=$(way weekly)
        options=(--set "server=$server" --set signing.rankings=kills)
        ;;
    *) echo "No moment $1" >&2 && return 1 ;;
    esac
    [[ $retry != unset ]] || retry=$steps
}
moments=(sign-in cascade cascade-dynamite yard-step lava-pass lava-prizes first-steps run race contest extraction arena
    lava token digging digging-board digging-return arena-stage arena-prize rocket weekly wall shop)
# What ./test sweeps: the taps that mark and pay at once, each a few commits, and the arena's final prize owed across a
# kill, one commit (two or three minutes with two launches at once). All of them, runs among them, take about half an
# hour with three.
short=(sign-in cascade yard-step lava-pass arena-prize)
case ${MOMENTS:-} in
'') chosen=("${short[@]}") ;;
all) chosen=("${moments[@]}") ;;
*) read -ra chosen <<<"$MOMENTS" ;;
esac

# The weekly race's reward comes from the local backend, handed out afresh before each launch down its way.
rm -rf server.log
BRISKLANE_RANKINGS_SECRET=kills "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
hand_out_weekly_reward() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1] + "/control/weekly-reward", sys.argv[2].encode(),
                                                  {"Content-Type": "application/json"}))' "$server" \
        '{"tId": "commit-week", "t": 1, "tCP": 5, "pRs": [{"v": "dynamite", "a": 50}]}' >/dev/null
}

play() {
    local data=$1
    shift
    [[ $name == weekly ]] && hand_out_weekly_reward
    timeout $((300 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --data "$data" --set store=fail --set store-group=googleplay \
        --set hub=bundled "${options[@]}" "$@" -
}
# The moment's launch, counted from the mark: every state at a frame's end, and the commits.
counted() {
    if [[ -n $at_launch ]]; then
        printf '%s\n' mark-commits "until state != none" "watch ${keys[*]}" "$arrive"
    else
        printf '%s\n' "$arrive" "$greeted" "$lead" "watch ${keys[*]}" mark-commits
    fi
    printf '%s\n' "$steps" "seconds 3" "print commits"
}
# The launch after a kill: what it finds once home is reached, and where the moment tried again leaves it.
again() {
    printf '%s\n' "$arrive" "seconds 1" "watch ${keys[*]}" watch
    [[ -n $at_launch ]] || printf '%s\n' "$greeted" "$lead"
    printf '%s\n' "$retry" "seconds 3" "watch ${keys[*]}" watch
}
# The keys of a state that a second try is held to.
held_to() {
    local varying=" ${varies//$'\n'/ } " line
    while IFS= read -r line; do
        [[ $varying == *" ${line%%=*} "* ]] || echo "$line"
    done < <(states "$1")
}

# The keys in which state A differs from state B, as "KEY=A (not B)".
differences() {
    paste -d '\t' <(states "$1") <(states "$2") |
        awk -F '\t' '$1 != $2 { print substr($1, 1, 120) " (not " substr($2, index($2, "=") + 1, 40) ")" }' |
        tr '\n' ' '
}
# A state's keys, a line each, with what the arena still owes paid, as the next launch pays it once home is reached.
states() { sed 's/^watched //; s/ | /\n/g' <<<"$1" | owed_paid currency.; }
# Whether state A is one of those in FILE.
among() {
    local line
    while IFS= read -r line; do [[ $(states "$line") == "$(states "$1")" ]] && return 0; done <"$2"
    return 1
}

# One kill of a moment: KILL N, in its own folder; prints one line of what it found.
kill_at() {
    local n=$1 folder=$name/$1 loaded retried status=0
    rm -rf "$folder" && mkdir -p "$folder" && cp -r "$name/base" "$folder/save"
    counted | play "$folder/save" --set "stop-before-commit=$n" >"$folder/killed.out" 2>&1 || status=$?
    if ((status != 137)); then
        echo "$name $n: not stopped (status $status)" && return
    fi
    if ! again | play "$folder/save" >"$folder/again.out" 2>&1; then
        echo "$name $n: FAILED, the next launch did not get through: $(grep -m1 -A2 FAILED "$folder/again.out" | tr '\n' ' ')"
        return
    fi
    loaded=$(sed -n '/^watched /{p;q}' "$folder/again.out")
    retried=$(grep '^watched ' "$folder/again.out" | tail -n 1)
    final=$(tail -n 1 "$name/whole.txt")
    if ! among "$loaded" "$name/whole.txt"; then
        echo "$name $n: FAILED, half a step, where the moment ends with: $(differences "$loaded" "$final")"
    elif [[ -z $retry && $(held_to "$retried") != "$(held_to "$loaded")" ]]; then
        echo "$name $n: FAILED, paid at home again, where the launch found: $(differences "$retried" "$loaded")"
    elif [[ -n $retry && $(held_to "$retried") != "$(held_to "$final")" ]]; then
        echo "$name $n: FAILED, tried again, where the moment ends with: $(differences "$retried" "$final")"
    else
        echo "$name $n: whole"
    fi
}

JOBS=${JOBS:-2}
failed=0
started=$SECONDS
for name in "${chosen[@]}"; do
    moment "$name"
    began=$SECONDS
    rm -rf "$name" && mkdir -p "$name"
    printf '%s\n' "${profile:+until state == HomeState}" "$prep" "seconds 1" | sed '/^$/d' |
        play "$name/base" ${profile:+--profile "$profile"} >"$name/base.out" 2>&1 ||
        { echo "$name: the save before it could not be made" && cat "$name/base.out" && exit 1; }
    cp -r "$name/base" "$name/count"
    if ! counted | play "$name/count" >"$name/count.out" 2>&1; then
        echo "$name: FAILED, the moment did not get through:" && grep -v '^watched ' "$name/count.out" | tail -n 20
        failed=$((failed + 1)) && continue
    fi
    grep '^watched ' "$name/count.out" >"$name/whole.txt"
    commits=$(sed -n 's/^commits=//p' "$name/count.out")
    ((commits > 0)) || { echo "$name: FAILED, the moment saved nothing" && failed=$((failed + 1)) && continue; }
    echo "$name: $commits commits, $(sort -u "$name/whole.txt" | wc -l) states at frames' ends"
    pids=()
    for n in $(seq "$commits"); do
        kill_at "$n" >"$name/$n.line" &
        pids+=($!)
        while (($(jobs -rp | wc -l) > JOBS)); do wait -n || true; done
    done
    ((commits == 0)) || wait "${pids[@]}" || true
    results=$(for n in $(seq "$commits"); do cat "$name/$n.line"; done)
    echo "$results"
    echo "$name: $((SECONDS - began)) s"
    grep -q FAILED <<<"$results" && failed=$((failed + $(grep -c FAILED <<<"$results")))
done
echo "$((SECONDS - started)) s; $failed kills found a step half done or paid twice"
((failed == 0))
