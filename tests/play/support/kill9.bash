# A real kill -9 while the game runs: `kill9 OUT DELAY [OPTION...]` plays the script on standard input and, once it has
# printed "frame=" (its `print frame`), sends SIGKILL after DELAY seconds, wherever the game then stands, a write to
# its save included, and fails when the game has ended before it. What it printed goes to OUT.
kill9() {
    local out=$1 delay=$2 pid
    shift 2
    # A command sent to the background would read nothing from standard input, so the script goes by a file.
    cat >"$out.play"
    # Emptied first: what a launch before printed must not set the kill off.
    : >"$out"
    "$BRISKLANE_BIN/playtest" "$@" "$out.play" >"$out" 2>&1 &
    pid=$!
    until grep -q '^frame=' "$out"; do
        kill -0 "$pid" 2>/dev/null || { cat "$out" >&2 && return 1; }
        sleep 0.002
    done
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null || true
    local status=0
    wait "$pid" || status=$?
    # 137 is the kill's. Any other status is the game's own end before the kill came, a failed check among them, and
    # the launch after it would find a save that no kill had cut short.
    if ((status != 137)); then
        cat "$out" >&2
        echo "The game ended with status $status before the kill." >&2
        return 1
    fi
}
