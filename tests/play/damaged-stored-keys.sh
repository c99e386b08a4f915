# Every key of the preferences that the sources read or write, and every one that a game has saved, put in each
# damaged shape in turn (below nothing, past any count, no number, of the wrong kind, a date far ahead or behind, a list
# far too long or of ids that are none): the game starts and plays, the player's balances are those of the save as it
# was, no figure shown is negative and no event's count passes its table, the player is told where something was set
# back, and the launch after says nothing and shows the same. A key that the sources gain joins the sweep unasked.
source "$(dirname "$0")/support/side-by-side.bash"
keys() { python3 "$(dirname "$0")/support/stored-keys.py" "$@"; }
export -f keys
source "$(dirname "$0")/support/events-played.bash"

# The moments of the bundled schedule that the sweep plays at: the first day, with the token event, and the first of
# the digging event's.
declare -A moments=([token]=2027-01-04T12:00:00Z [digging]=2027-01-18T12:00:00Z)
export BRISKLANE_BIN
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
print sign-in.free
print sign-in.video
print vaults.diamond
print vaults.opened
print vaults.owed
print chest
print token-event.milestone
print cascade-offer.claimed
print cascade-offer.videos
print weekly.state
print extraction.runs
print digging-event.level
print digging-event.broken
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

# A veteran who has won three races in a row, taken the day's sign-in gift and the cascade's first, and broken a tile of
# the digging event's level where it runs, at each moment: more of the saved counts hold something to damage.
for moment in "${!moments[@]}"; do
    "$BRISKLANE_BIN/playtest" --data "$moment-base" --set "time=${moments[$moment]}" --profile veteran - >/dev/null <<SCRIPT
$events_played
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1
tap Road/Cell1
expect cascade-offer.claimed == 0
tap Close
until state == HomeState
seconds 1
SCRIPT
done

# trip BASE SAVE MOMENT SHAPE: a copy of BASE at MOMENT, damaged in SHAPE (or left whole, for "control"), launched
# twice.
trip() {
    local base=$1 save=$2 moment=$3 shape=$4
    play() { "$BRISKLANE_BIN/playtest" --data "$save" --set "time=$moment" "$@"; }
    rm -rf "$save" && cp -r "$base" "$save"
    [[ $shape == control ]] || keys damage "$save" "$shape"
    play look.play >"$save.first" 2>&1 || { cat "$save.first" && return 1; }
    keys record "$save" >"$save.record"
    play - <<<$'until state == HomeState\nseconds 5\nexpect dialog == none' || return 1
    play look.play >"$save.second" 2>&1 || { cat "$save.second" && return 1; }
    keys record "$save" >"$save.again"
}
export -f trip

shapes=$(keys shapes)
for moment in "${!moments[@]}"; do
    for shape in control $shapes; do
        alongside "$moment-$shape" trip "$moment-base" "$moment-$shape" "${moments[$moment]}" "$shape" </dev/null
    done
done
# A shape whose launches failed is named, and the others are looked at all the same.
failed=0
together || failed=1

shown() { grep -E '^[a-z.-]+=' "$1" | grep -v '^texts.shown=\|^dialog=' || true; }
# look SAVE CONTROL: what the damaged save's launches showed and kept, against the undamaged one's.
look() {
    local save=$1 control=$2 bad=0 lost attempts days
    [[ -f $save.again ]] || return 1
    # The balances and counts of the record: what a reward given again, or a count lost, would change. The moment of
    # the last save is the one field that the time of a launch's notice moves.
    if ! diff <(grep -v '^lST ' "$control".record) <(grep -v '^lST ' "$save.record") >/dev/null; then
        echo "$save: the player's record is not what the undamaged save keeps:"
        diff <(grep -v '^lST ' "$control".record) <(grep -v '^lST ' "$save.record") | head -20
        bad=1
    fi
    if grep -E '^texts\.shown=.*(^|[| ])[-−][0-9]' "$save.first"; then
        echo "$save: a figure shown is negative" && bad=1
    fi
    if shown "$save.first" | grep -E '=-[0-9]' | grep -v '^cascade-offer.claimed=-1$'; then
        echo "$save: an event's count is negative" && bad=1
    fi
    # No vault is owed that the undamaged save does not owe.
    if ! diff <(grep -E '^vaults\.(diamond|owed)=' "$control.first") <(grep -E '^vaults\.(diamond|owed)=' "$save.first"); then
        echo "$save: vaults are owed that were never won" && bad=1
    fi
    # What the undamaged save shows, such as today's missions, is not lost. The sign-in's progress whose every field
    # reads, of another run of its calendar (an earlier start, another id), or none at all, starts the calendar afresh.
    local afresh='^$'
    [[ $save == *-far-behind || $save == *-unknown-ids || $save == *-wrong-kind ]] && afresh='^sign-in\.'
    if lost=$(join -t= <(shown "$control".first | sort) <(shown "$save.first" | sort) | grep -v '=none=' |
        grep -v "$afresh" | grep '=none$'); then
        echo "$save: lost, where the undamaged save shows them:" $lost && bad=1
    fi
    attempts=$(sed -n 's/^lava-event.attempts=//p' "$save.first")
    days=$(sed -n 's/^sign-in.days=//p' "$save.first")
    ((attempts <= 3 && days <= 7)) || { echo "$save: $attempts free lava runs, $days sign-in days" && bad=1; }
    if grep -q 'could not be used and was set back' "$save.first" "$save.log" &&
        ! grep -q '^dialog=PartlyDamagedSaveDialogState' "$save.first"; then
        echo "$save: a value was set back and the player was not told" && bad=1
    fi
    # The run between the two launches may advance a mission.
    if ! diff <(shown "$save.first" | grep -v '^mission') <(shown "$save.second" | grep -v '^mission') >/dev/null ||
        ! diff <(grep -v '^lST ' "$control".again) <(grep -v '^lST ' "$save.again") >/dev/null; then
        echo "$save: the launch after shows otherwise:"
        diff <(shown "$save.first") <(shown "$save.second")
        diff <(grep -v '^lST ' "$control".again) <(grep -v '^lST ' "$save.again")
        bad=1
    fi
    return $bad
}

for moment in "${!moments[@]}"; do
    for shape in $shapes; do
        look "$moment-$shape" "$moment-control" || failed=1
    done
done
exit $failed
