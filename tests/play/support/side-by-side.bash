# Launches that do not depend on each other, played at the same time. `apart NAME [OPTION...]` plays the script on
# its standard input in a launch of its own, in the background, with a fresh save folder NAME and its output in
# NAME.log; `alongside NAME COMMAND [ARGUMENT...]` plays a command of the script's own, such as a trip of several
# launches on a save folder of its own, in the background the same way, its standard input its own and its output in
# NAME.log; `together` waits for every launch begun since the last `together`, and fails if any of them did, showing
# the log of each one that failed. No more run at once than the machine has processors: a later one waits for the
# earliest still running.
apart_pids=()
apart_names=()
apart_failed=()
apart_waited=0
apart_jobs=$(nproc)
apart() {
    local name=$1
    shift
    rm -rf "$name"
    cat >"$name.play"
    apart_make_room
    "$BRISKLANE_BIN/playtest" --data "$name" "$@" "$name.play" >"$name.log" 2>&1 &
    apart_pids+=($!)
    apart_names+=("$name")
}
alongside() {
    local name=$1
    shift
    apart_make_room
    "$@" <&0 >"$name.log" 2>&1 &
    apart_pids+=($!)
    apart_names+=("$name")
}
# Waits, in the order begun, until fewer than `apart_jobs` launches run.
apart_make_room() {
    while ((${#apart_pids[@]} - apart_waited >= apart_jobs)); do apart_wait_next; done
}
apart_wait_next() {
    local at=$apart_waited
    apart_waited=$((at + 1))
    wait "${apart_pids[at]}" && return
    apart_failed+=("$at")
}
together() {
    local at status=0
    while ((apart_waited < ${#apart_pids[@]})); do apart_wait_next; done
    for at in "${apart_failed[@]}"; do
        status=1
        printf '\n%s failed:\n' "${apart_names[at]}" >&2
        cat "${apart_names[at]}.log" >&2
    done
    apart_pids=()
    apart_names=()
    apart_failed=()
    apart_waited=0
    return $status
}
