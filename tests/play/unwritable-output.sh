# A playtest whose printed lines cannot be written, as on a full disk, fails with status 1: whoever reads them would
# take the missing lines for a game that printed nothing. One that prints nothing has lost nothing.
play() { "$BRISKLANE_BIN/playtest" "$@" >/dev/full 2>errors.txt; }
failed=0
# expect STATUS WHAT COMMAND...
expect() {
    local wanted=$1 what=$2 status=0
    shift 2
    "$@" || status=$?
    if ((status != wanted)); then
        echo "$what ended with status $status, not $wanted:"
        cat errors.txt
        failed=1
    elif ((wanted != 0)) && ! grep -q "standard output cannot be written" errors.txt; then
        echo "$what did not say why it failed:"
        cat errors.txt
        failed=1
    fi
}
expect 1 "A script that prints" play - <<<$'until state == HomeState\nprint state\nframes 2'
expect 0 "A script that prints nothing" play - <<<$'until state == HomeState\nframes 2'
expect 1 "The help" play --help
((failed == 0))
