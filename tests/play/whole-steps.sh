# A tap that marks something and pays for it, killed with a real SIGKILL just before each commit to the save that the
# tap's step makes: the sign-in's gift and the cascade offer's deal (free, and for a video), a yard's step, the lava
# pass bought in the store and the tutorial run's end. Each relaunch finds the step whole, as before it or as after it,
# and trying it again then pays what the step pays once, and nothing more.
# STEPS=NAME... plays only those.
source "$(dirname "$0")/support/paid.bash"
watched+=(currency.floor-is-lava-token)

# Each step: its profile (or none, a new player's), the way to it from home, the step itself, counted from its first
# tap, and what a player does once it is taken (a tap on it again, where there is still one), the keys that mark it, and
# those that a run pays by what it collects, which only have to grow.
road='tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2'
calendar='tap SignIn
until state == SevenDaysSignInState
seconds 2'
gift='seconds 4
if dialog == RewardDialogState then tap Collect
seconds 1'
pass='tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2'
row() {
    varies=none profile=(--profile veteran) home="$arrive
$greeted"
    case $1 in
    sign-in)
        way=$calendar step=$'tap SignIn\n'"$gift" again="$calendar
$(t SignIn)
$gift" marks="sign-in.free sign-in.video" ;;
    sign-in-video)
        way="$calendar
$(t SignIn)
$gift
tap WatchVideo
until dialog == RewardWatchVideoDialogState" step=$'tap AdCard/Panel/Buttons/Accept\n'"$gift" marks="sign-in.free sign-in.video"
        again="$calendar
$(t WatchVideo)
seconds 2
$(t AdCard/Panel/Buttons/Accept)
$gift" ;;
    cascade)
        way=$road step=$'tap Road/Cell1\nseconds 3' again=$road marks="cascade-offer.claimed" ;;
    cascade-video)
        way="$road
if cascade-offer.claimed == -1 then tap Road/Cell1
seconds 3
if dialog == none then tap WatchVideo
until dialog == RewardWatchVideoDialogState" step=$'tap AdCard/Panel/Buttons/Accept\nseconds 4' again=$road
        marks="cascade-offer.claimed" ;;
    yard)
        way=$'tap Build\nuntil state == YardUpgradeState\nseconds 2' step=$'tap Upgrade\nseconds 5' again=$way
        marks="yard.id yard.levels.0 yard.levels.1" ;;
    lava-pass)
        way="$pass
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
tap Buy
seconds 1" step=$'tap Accept\nseconds 4\nif dialog == FloorIsLavaPassUnlockedDialogState then seconds 4' again=$pass
        marks="lava-event.pass lava-event.unlocked" ;;
    tutorial-run)
        profile=() home="until state == HomeState"
        way='tap PlayGame
until state == RunnerState
until hand == shown
swipe left
until run.lane == 1 within 3
until hand == shown
swipe up
until run.height > 1 within 1'
        step=$'autoplay 25\nuntil state == GameOverState within 120\nseconds 2' again=""
        marks="tutorial.RunTutorial record.tS" varies=currency.bar-gold ;;
    esac
}
steps=(${STEPS:-sign-in sign-in-video cascade cascade-video yard lava-pass tutorial-run})

holdings() { print_watched && printf 'print %s\n' $marks; }
# The Nth block of holdings that OUT printed.
block() {
    local keys size
    keys=$(printf '%s\n' "${watched[@]}" $marks | sed 's/\./\\./g' | paste -sd '|')
    size=$((${#watched[@]} + $(wc -w <<<"$marks")))
    grep -E "^($keys)=" "$1" | sed -n "$((($2 - 1) * size + 1)),+$((size - 1))p"
}
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
steady() { grep -vE "^($varies)=" <<<"$1" || true; }
# Whether the holdings FOUND are those after the step: the same, but for what a run collects, which grew.
is_after() {
    local key
    [ "$(steady "$1")" == "$(steady "$after")" ] || return 1
    for key in ${varies//|/ }; do
        grep -q "^$key=" <<<"$before" || continue
        (($(sed -n "s/^$key=//p" <<<"$1") > $(sed -n "s/^$key=//p" <<<"$before"))) || return 1
    done
}

for name in "${steps[@]}"; do
    row "$name"
    rm -rf save start
    play "${profile[@]}" <<<"$home" >/dev/null
    cp -r save start
    # Once whole: what the step pays and marks, and how many commits it makes.
    play >whole.out <<SCRIPT
$home
$way
$(holdings)
mark-commits
$step
seconds 2
$(holdings)
print commits
SCRIPT
    before=$(block whole.out 1) after=$(block whole.out 2)
    commits=$(printed whole.out commits)
    [ "$before" != "$after" ] || { echo "$name paid and marked nothing" >&2 && exit 1; }
    echo "== $name: $commits commits"
    for ((commit = 1; commit <= commits; commit++)); do
        rm -rf save && cp -r start save
        status=0
        play --set stop-before-commit=$commit >killed.out 2>&1 <<<"$home"$'\n'"$way"$'\nmark-commits\n'"$step"$'\nseconds 5' ||
            status=$?
        [ $status -eq 137 ] || { cat killed.out && echo "$name was not stopped before commit $commit" >&2 && exit 1; }
        play >relaunched.out <<<"$home"$'\n'"$(holdings)"
        found=$(block relaunched.out 1)
        if [ "$found" == "$before" ]; then
            echo "stopped before commit $commit of $commits: the step is undone"
            retry="$way
$step"
        elif is_after "$found"; then
            echo "stopped before commit $commit of $commits: the step is whole"
            retry=$again
        else
            echo "stopped before commit $commit of $commits, $name is half done:"
            diff <(echo "$before") <(echo "$found") || true
            diff <(echo "$after") <(echo "$found") || true
            exit 1
        fi
        play >retried.out <<<"$home"$'\n'"$retry"$'\nseconds 2\n'"$(holdings)"
        is_after "$(block retried.out 1)" ||
            { diff <(echo "$after") <(block retried.out 1); echo "$name tried again after the stop pays otherwise" >&2 && exit 1; }
    done
done
