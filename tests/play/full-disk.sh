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
# After what FILE printed last, a relaunch on a disk with space finds the watched keys as they were then.
finds() {
    local file=$1 key
    {
        printf '%s\n' "$arrive" "$greeted"
        for key in "${watched[@]}"; do echo "expect $key == $(printed "$file" "$key")"; done
        echo "expect saves == written"
    } | "$BRISKLANE_BIN/playtest" --data save -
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
