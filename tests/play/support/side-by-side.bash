# Launches that do not depend on each other, played at the same time. `apart NAME [OPTION...]` plays the script on
# its standard input in a launch of its own, in the background, with a fresh save folder NAME and its output in
# NAME.log; `alongside NAME COMMAND [ARGUMENT...]` plays a command of the script's own, such as a trip of several
# launches on a save folder of its own, in the background the same way, its standard input its own and its output in
# NAME.log; `together` waits for every launch begun since the last `together`, and fails if any of them did, showing
# the log of each one that failed. No more run at once than the machine has processors (BRISKLANE_SIDE_BY_SIDE sets
# how many), so that a script of many launches does not starve the others that the tests run beside it.
apart_pids=()
side_by_side=${BRISKLANE_SIDE_BY_SIDE:-$(nproc)}
# Waits until one more launch may begin.
room_for_one() {
    while (($(jobs -rp | wc -l) >= side_by_side)); do
        sleep 0.2
    done
}
apart_names=()
apart() {
    local name=$1
    shift
    rm -rf "$name"
    cat >"$name.play"
    room_for_one
    rm -f "$name.status"
    {
        "$BRISKLANE_BIN/playtest" --data "$name" "$@" "$name.play" >"$name.log" 2>&1 &
        wait $! && echo 0 >"$name.status" || echo $? >"$name.status"
    } &
    apart_pids+=($!)
    apart_names+=("$name")
}
alongside() {
    local name=$1
    shift
    room_for_one
    rm -f "$name.status"
    {
        "$@" <&0 >"$name.log" 2>&1 &
        wait $! && echo 0 >"$name.status" || echo $? >"$name.status"
    } <&0 &
    apart_pids+=($!)
    apart_names+=("$name")
}
# Each launch's status is kept in NAME.status by a shell of its own that has no other child: this one's memory of a
# child that has ended is lost once the system hands its number to another (on a loaded machine, one of the many that
# counting the launches starts), and `wait` then says only that it is no child of this shell.
together() {
    local at status=0
    for at in "${!apart_pids[@]}"; do
        wait "${apart_pids[at]}" 2>/dev/null || true
        [[ $(cat "${apart_names[at]}.status" 2>/dev/null) == 0 ]] && continue
        status=1
        printf '\n%s failed:\n' "${apart_names[at]}" >&2
        cat "${apart_names[at]}.log" >&2
    done
    apart_pids=()
    apart_names=()
    return $status
}
