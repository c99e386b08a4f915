# A game that ends the process itself before the script's last line is no pass: the launch fails, naming the line that
# it reached, unless that line says with expect-end that the game ends there. The erase of the Chinese stores' settings
# ends it so; a launch that a signal ends ends by that signal, and leaves its save folder free.
play() { "$BRISKLANE_BIN/playtest" --profile veteran --set store-group=chinageneral "$@" -; }
to_erase=$'until state == HomeState\ntap Settings\nuntil state == SettingsState\nseconds 1.5\ndrag 270 800 270 200
seconds 2\ntap 270 786\nseconds 1\nexpect dialog == none'
# fails STATUS OUT TEXT: the launch that wrote OUT ended with STATUS and printed TEXT.
fails() {
    if (($1 != 1)) || ! grep -qF -- "$3" "$2"; then
        cat "$2" >&2
        echo "The launch ended with status $1, without \"$3\"" >&2
        exit 1
    fi
}

status=0
play <<<"$to_erase"$'\ntap Accept\nprint state\nexpect currency.bar-gold >= 0' >erased.out 2>&1 || status=$?
fails $status erased.out "FAILED at -:10: tap Accept"
if grep -q '^state=' erased.out; then echo "The lines after the erase ran" >&2 && exit 1; fi

play <<<"$to_erase"$'\nexpect-end tap Accept'

status=0
play <<<$'until state == HomeState\nexpect-end seconds 1\nprint state' >went-on.out 2>&1 || status=$?
fails $status went-on.out "The game still runs after the command"
status=0
play <<<$'expect-end' >bare.out 2>&1 || status=$?
fails $status bare.out "The command is missing"

# The driver's own ends are the script's: kill ends the launch with 0, a failed check with 1.
play <<<$'until state == HomeState\nkill\nprint state' >killed.out
if grep -q '^state=' killed.out; then echo "A line after kill ran" >&2 && exit 1; fi

# The process that the caller starts is the game, which holds the save folder: a signal ends the launch by it, and the
# next launch, started at once, has the save folder.
for signal in TERM KILL; do
    rm -rf save && : >signalled.out
    "$BRISKLANE_BIN/playtest" --data save - <<<$'until state == HomeState\nprint frame\nseconds 600' >signalled.out 2>&1 &
    game=$!
    until grep -q '^frame=' signalled.out; do
        kill -0 $game 2>/dev/null || { cat signalled.out >&2 && exit 1; }
        sleep 0.01
    done
    lock=$(readlink -f save/brisklane.lock) held=no
    for open in /proc/$game/fd/*; do
        if [[ $(readlink "$open") == "$lock" ]]; then held=yes; fi
    done
    [[ $held == yes ]] || { echo "The launch's own process does not hold its save folder" >&2 && exit 1; }
    kill -$signal $game
    status=0
    wait $game || status=$?
    expected=$((128 + $(kill -l $signal)))
    ((status == expected)) || { cat signalled.out >&2 && echo "SIG$signal: status $status" >&2 && exit 1; }
    "$BRISKLANE_BIN/playtest" --data save - <<<$'print saves' >next.out
    grep -q '^saves=' next.out
done
