# Every key of the preferences that the sources read or write, and every one that a game has saved, put in each
# damaged shape in turn (below nothing, past any count, no number, of the wrong kind, a date far ahead or behind, a list
# far too long or of ids that are none): the game starts and plays, the player's balances are those of the save as it
# was, no figure shown is negative and no event's count passes its table, the player is told where something was set
# back, and the launch after says nothing and shows the same. A key that the sources gain joins the sweep unasked.
source "$(dirname "$0")/support/side-by-side.bash"
keys() { python3 "$(dirname "$0")/support/stored-keys.py" "$@"; }
export -f keys

"$BRISKLANE_BIN/playtest" --data good --profile veteran - <<<$'until state == HomeState\nseconds 3' >/dev/null

# What a launch shows of the events' counts and the home screen, a line each, for two launches to be compared.
cat >look.play <<'SCRIPT'
until state == HomeState
seconds 3
print dialog
if dialog == PartlyDamagedSaveDialogState then tap Confirm
seconds 1
print texts.shown
print lava-event.attempts
print lava-event.tokens
print sign-in.days
print vaults.diamond
print vaults.opened
print token-event.milestone
print cascade-offer.claimed
print cascade-offer.videos
print weekly.state
print extraction.runs
print mission.easy.progress
print mission.hard.progress
print contest.used
print dialog
if dialog == PartlyDamagedSaveDialogState then tap Confirm
seconds 1
expect dialog == none
tap PlayGame
until state == RunnerState
seconds 3
expect run.crashed == no
SCRIPT

# trip SHAPE: the save damaged in SHAPE (or left whole, for "control"), launched twice.
trip() {
    local shape=$1 save=$1
    rm -rf "$save" && cp -r good "$save"
    [[ $shape == control ]] || keys damage "$save" "$shape"
    "$BRISKLANE_BIN/playtest" --data "$save" look.play >"$save.first" 2>&1 || { cat "$save.first" && return 1; }
    keys record "$save" >"$save.record"
    "$BRISKLANE_BIN/playtest" --data "$save" - <<<$'until state == HomeState\nseconds 5\nexpect dialog == none' ||
        return 1
    "$BRISKLANE_BIN/playtest" --data "$save" look.play >"$save.second" 2>&1 || { cat "$save.second" && return 1; }
    keys record "$save" >"$save.again"
}
export -f trip

shapes=$(keys shapes)
for shape in control $shapes; do
    alongside "$shape" trip "$shape" </dev/null
done
# A shape whose launches failed is named, and the others are looked at all the same.
failed=0
together || failed=1

shown() { grep -E '^[a-z.-]+=' "$1" | grep -v '^texts.shown=\|^dialog=' || true; }
for shape in $shapes; do
    [[ -f $shape.again ]] || continue
    # The balances and counts of the record: what a reward given again, or a count lost, would change. The moment of
    # the last save is the one field that the time of a launch's notice moves.
    if ! diff <(grep -v '^lST ' control.record) <(grep -v '^lST ' "$shape.record") >/dev/null; then
        echo "$shape: the player's record is not what the undamaged save keeps:"
        diff <(grep -v '^lST ' control.record) <(grep -v '^lST ' "$shape.record") | head -20
        failed=1
    fi
    if grep -E '^texts\.shown=.*(^|[| ])[-−][0-9]' "$shape.first"; then
        echo "$shape: a figure shown is negative" && failed=1
    fi
    if shown "$shape.first" | grep -E '=-[0-9]' | grep -v '^cascade-offer.claimed=-1$'; then
        echo "$shape: an event's count is negative" && failed=1
    fi
    # What the undamaged save shows, such as today's missions, is not lost.
    if lost=$(join -t= <(shown control.first | sort) <(shown "$shape.first" | sort) | grep -v '=none=' | grep '=none$'); then
        echo "$shape: lost, where the undamaged save shows them:" $lost && failed=1
    fi
    attempts=$(sed -n 's/^lava-event.attempts=//p' "$shape.first")
    days=$(sed -n 's/^sign-in.days=//p' "$shape.first")
    ((attempts <= 3 && days <= 7)) || { echo "$shape: $attempts free lava runs, $days sign-in days" && failed=1; }
    if grep -q 'could not be used and was set back' "$shape.first" "$shape.log" &&
        ! grep -q '^dialog=PartlyDamagedSaveDialogState' "$shape.first"; then
        echo "$shape: a value was set back and the player was not told" && failed=1
    fi
    # The run between the two launches may advance a mission.
    if ! diff <(shown "$shape.first" | grep -v '^mission') <(shown "$shape.second" | grep -v '^mission') >/dev/null ||
        ! diff <(grep -v '^lST ' control.again) <(grep -v '^lST ' "$shape.again") >/dev/null; then
        echo "$shape: the launch after shows otherwise:"
        diff <(shown "$shape.first") <(shown "$shape.second")
        diff <(grep -v '^lST ' control.again) <(grep -v '^lST ' "$shape.again")
        failed=1
    fi
done
exit $failed
