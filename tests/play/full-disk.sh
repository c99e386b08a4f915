# A device with no space left: the game starts and plays on a disk that it cannot write, tells the player once that
# progress cannot be saved until there is space, and keeps what it could not save. What a run earned while the disk
# was full reaches it once there is space again, and a quit or a kill while it is still full keeps it too, in the room
# that the save set aside while the disk had some.
source "$(dirname "$0")/support/ways.bash"
watched=(currency.bar-gold currency.dynamite)
# A launch on the save folder `save` of the script on standard input, whose printed lines also go to FILE.
launch() {
    local out=$1
    shift
    "$BRISKLANE_BIN/playtest" --data save "$@" - | tee "$out"
}
printed() { grep "^$2=" "$1" | tail -1 | cut -d= -f2-; }
print_watched() { printf 'print %s\n' "${watched[@]}"; }
# told PICTURE: the notice of the full disk, taken as PICTURE and closed; it comes at the first screen with room for
# it, over an event's that opens by itself too.
told() {
    printf '%s\n' "until dialog == NoSpaceDialogState within 20" "seconds 1" "shot $1" "tap Confirm" "until dialog == none"
}
# run COMMAND AFTER: a run from home, COMMAND two seconds into it, doubled by a video at its end, then AFTER and home
# again: what the run earned shows in the wallet.
run() {
    cat <<SCRIPT
tap PlayGame
until state == RunnerState
seconds 2
$1
autoplay 120
until state == GameOverState within 30
until text.Card/Gold/Label has +
seconds 2
tap TryDouble
until dialog == DoubleBricksWatchVideoDialogState
tap Accept
until dialog == none within 40
seconds 2
tap Close
until state != GameOverState within 20
$2
$greeted
until state == HomeState
expect wallet.bar-gold > 100000
SCRIPT
}
# After what FILE printed last, a relaunch (on a disk with space, or with the playtest's OPTIONS) finds the watched keys
# as they were then: `finds FILE [OPTION...]`.
finds() {
    local file=$1 key saves=written
    shift
    [[ " $* " != *" disk=full "* ]] || saves=waiting
    {
        printf '%s\n' "$arrive" "$greeted"
        for key in "${watched[@]}"; do echo "expect $key == $(printed "$file" "$key")"; done
        echo "expect saves == $saves"
    } | "$BRISKLANE_BIN/playtest" --data save "$@" -
}

echo "full from the launch on: told once, and a run plays"
rm -rf save
launch launch.out --profile veteran --set disk=full <<SCRIPT
$arrive
expect saves == waiting
$(told notice.png)
$greeted
$(run "" "")
seconds 5
expect dialog != NoSpaceDialogState
$(print_watched)
SCRIPT
# Closed while the disk was still full: what the run earned is kept all the same.
finds launch.out

echo "a first launch on a full disk: told, and the first run plays"
rm -rf save
launch first.out --set disk=full <<SCRIPT
until state == HomeState within 30
$(told first-launch.png)
tap PlayGame
until state == RunnerState
autoplay 30
expect run.distance > 100
expect saves == waiting
SCRIPT

echo "full during a run, then space again"
rm -rf save
launch space.out --profile veteran <<SCRIPT
$arrive
$greeted
expect saves == written
$(run "disk full" "$(told notice-after-run.png)")
expect saves == waiting
print wallet.bar-gold
print wallet.dynamite
disk free
until saves == written within 5
$(print_watched)
kill
SCRIPT
[ "$(printed space.out currency.bar-gold)" == "$(printed space.out wallet.bar-gold)" ]
finds space.out

echo "full during a run, killed while still full"
rm -rf save
launch killed.out --profile veteran <<SCRIPT
$arrive
$greeted
$(run "disk full" "$(told notice-before-kill.png)")
$(print_watched)
kill
SCRIPT
finds killed.out

# A document from outside larger than half the room that the save sets aside (a hub document of 603 KiB, or a
# configuration whose weekly race has an id of 600 KiB) arrives on a full disk between two runs: what the player was
# told is kept is there at every later launch, full or with room, after a clean close and, for the hub's, after a kill
# before each write of the launch. The document waits for room, and comes again.
content="$(dirname "$0")/../../content"
python3 -c 'import sys
hub = open(sys.argv[1]).read().rstrip()
open("big-hub.json", "w").write(hub[:-1] + " " * (603 << 10) + "}\n")
configuration = open(sys.argv[2]).read()
race = "\"cT\": {\"id\": \"week-{week}"
assert race in configuration
open("big-configuration.jsonc", "w").write(configuration.replace(race, race + "x" * (600 << 10)))' \
    "$content/Desktop/Hub.json" "$content/Configuration/Bundled.jsonc"
documents=("hub=$PWD/big-hub.json" "configuration=$PWD/big-configuration.jsonc")
# The launches after the document's: on a full disk with it again, with room, and on a full disk without it.
later() { printf '%s\n' "--set disk=full --set $1" "" "--set disk=full"; }
# The launch in which the document comes, after a first run on the full disk and a clean close.
second_run() {
    printf '%s\n' "$arrive" "expect currency.bar-gold == $first_gold"
    told notice-big-document.png
    printf '%s\n' "$greeted"
    run "" ""
    print_watched
}

rm -rf save
launch first-run.out --profile veteran --set disk=full <<SCRIPT
$arrive
$(told notice-first-run.png)
$greeted
$(run "" "")
$(print_watched)
SCRIPT
first_gold=$(printed first-run.out currency.bar-gold)
rm -rf before-document && cp -r save before-document
for document in "${documents[@]}"; do
    echo "${document%%=*}: a document larger than half the room between two runs on a full disk, closed cleanly"
    rm -rf save && cp -r before-document save
    second_run | launch second-run.out --set disk=full --set "$document"
    (($(printed second-run.out currency.bar-gold) > first_gold))
    while IFS= read -r options; do
        # shellcheck disable=SC2086
        finds second-run.out $options
    done < <(later "$document")
done

big=(--set disk=full --set "${documents[0]}")
mapfile -t after_kill < <(later "${documents[0]}")
echo "the same launch killed before each of its writes"
rm -rf save && cp -r before-document save
{ echo mark-commits && second_run && echo "print commits"; } | launch counted.out "${big[@]}" >/dev/null
commits=$(printed counted.out commits)
((commits > 0))
# One kill: the launch stopped before its N-th write, then each later launch finds at least the gold that the player
# was last shown at home before the kill.
kill_at() {
    local n=$1 status=0 options
    rm -rf "kill-$n" && mkdir "kill-$n" && cp -r before-document "kill-$n/save"
    cd "kill-$n"
    { echo mark-commits && second_run; } |
        "$BRISKLANE_BIN/playtest" --data save "${big[@]}" --set "stop-before-commit=$n" - >killed.out 2>&1 || status=$?
    # A run's commits vary a little from launch to launch: the last may come after the launch's end.
    ((status != 0)) || { echo "kill $n: not stopped, the launch made fewer writes" && return 0; }
    ((status == 137)) || { echo "kill $n: FAILED, the launch did not get through (status $status)" && return 1; }
    local shown
    shown=$(printed killed.out currency.bar-gold || true)
    shown=${shown:-$first_gold}
    for options in "${after_kill[@]}"; do
        # shellcheck disable=SC2086
        printf '%s\n' "$arrive" "expect currency.bar-gold >= $shown" "print currency.bar-gold" |
            "$BRISKLANE_BIN/playtest" --data save $options - >>later.out 2>&1 ||
            { echo "kill $n: a later launch ${options:-with room} lost what was shown: $(tail -n 3 later.out)" &&
                return 1; }
    done
    echo "kill $n: $shown kept"
}
here=$PWD
rm -f kill-*.status
for n in $(seq "$commits"); do
    # Its standard error takes the shell's word of the kill. Each kill's status is kept beside its line: a launch that
    # `wait -n` has already taken leaves no status for a later `wait` to read.
    (
        trap 'echo $? >"$here/kill-$n.status"' EXIT
        kill_at "$n"
    ) >"kill-$n.line" 2>"kill-$n.err" &
    while (($(jobs -rp | wc -l) >= ${JOBS:-2})); do wait -n || true; done
done
wait
failed=0
for n in $(seq "$commits"); do
    status=
    [[ -f kill-$n.status ]] && read -r status <"kill-$n.status"
    [[ $status == 0 ]] || failed=$((failed + 1))
done
cat $(for n in $(seq "$commits"); do echo "kill-$n.line"; done)
echo "$commits kills, $failed lost what the player was shown"
((failed == 0))
