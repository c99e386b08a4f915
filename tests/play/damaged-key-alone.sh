# Each stored key of what was bought, done once, paid or claimed, and of an event's stamps (the kinds of the table of
# stored keys whose damage a balance or a screen shows), and of the progress that a launch pays or owes, damaged alone
# in each wrong shape that its value can take
# (tests/play/support/stored-keys.py), on a save that holds progress in the events that run at the moment, the endless
# saves and the lava pass bought, and a weekly race paid: for each, the game starts, nothing bought reads as not
# bought, no balance or count of the record passes what the undamaged save keeps (nothing paid or claimed twice), no
# event that runs has ended, and where the game set a value back the player is told. A key that the table gains of
# those kinds joins the sweep unasked.
source "$(dirname "$0")/support/side-by-side.bash"
keys() { python3 "$(dirname "$0")/support/stored-keys.py" "$@"; }
export -f keys
source "$(dirname "$0")/support/events-played.bash"

# The digging event's first day: floor is lava, the cascade offer, the sign-in and the weekly race run beside it.
moment=2027-01-18T12:00:00Z
# The endless saves on offer from the tenth run.
sed 's|"rIA": 25, "sI": 20|"rIA": 9, "sI": 1|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
options=(--set "time=$moment" --set configuration=offer.jsonc)
export BRISKLANE_BIN

# The weekly race's reward comes from the local backend, for the launch that makes the save alone.
rm -rf server.log
BRISKLANE_RANKINGS_SECRET=alone "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
backend=$!
trap 'kill $backend 2>/dev/null' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1] + "/control/weekly-reward", sys.argv[2].encode(),
                                                  {"Content-Type": "application/json"}))' "$server" \
    '{"tId": "alone-week", "t": 1, "tCP": 5, "pRs": [{"v": "dynamite", "a": 50}]}' >/dev/null

# A veteran who has bought the endless saves in a run and the lava pass, been paid a weekly race, won three races in a
# row, taken the day's sign-in gift and the cascade's first, and broken a tile of the digging event's level.
rm -rf base
"$BRISKLANE_BIN/playtest" --data base "${options[@]}" --set "server=$server" --set signing.rankings=alone \
    --profile veteran - >base.log 2>&1 <<SCRIPT || { cat base.log && exit 1; }
$events_played
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
seconds 3
if button.LeaderBoardMenu == yes then tap LeaderBoardMenu
seconds 60
if button.Close == yes then tap Close
seconds 3
if button.Confirm == yes then tap Confirm
seconds 30
seconds 30
if button.Confirm == yes then tap Confirm
seconds 5
expect currency.dynamite == 1050
until state == HomeState within 10
if button.GoToOrrinsYard == yes then tap GoToOrrinsYard
seconds 3
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1
tap Road/Cell1
expect cascade-offer.claimed == 0
tap Close
until state == HomeState
seconds 2
if state == CascadeOfferState then tap Close
until state == HomeState
seconds 1
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
tap Buy
seconds 1
tap Accept
until lava-event.pass == yes within 10
until dialog == none within 10
tap Close
until state == HomeState within 10
seconds 1
tap PlayGame
until state == RunnerState
seconds 3
until dialog == SaveMeDialogState within 60
seconds 2
tap Runner/Runner/Hud/Canvas/Dialogs/SaveMe/Content/Column/LargeOffer/Buy
seconds 1
tap Accept
until endless-saves == yes within 10
SCRIPT

# What a launch shows of what was bought, paid and earned, a line each.
cat >look.play <<'SCRIPT'
until state == HomeState
seconds 3
print dialog
print endless-saves
print lava-event
print lava-event.pass
print lava-event.attempts
print digging-event
print digging-event.broken
print cascade-offer
print cascade-offer.claimed
print weekly.tournament
print weekly.state
print sign-in.days
print vaults.diamond
print vaults.owed
SCRIPT

# one NAME KEY SHAPE: a copy of the save with KEY alone in SHAPE (none for the undamaged control), launched once.
one() {
    local save=cases/$1
    rm -rf "$save" && cp -r base "$save"
    [[ -z $2 ]] || keys damage "$save" "$3" "$2" >/dev/null
    "$BRISKLANE_BIN/playtest" --data "$save" "${options[@]}" look.play >"$save.first" 2>&1 ||
        { cat "$save.first" && return 1; }
    keys record "$save" >"$save.record"
}
export -f one

mkdir -p cases
one control "" ""
grep -q '^endless-saves=yes' cases/control.first && grep -q '^lava-event.pass=yes' cases/control.first ||
    { echo "The save holds nothing bought: $(<cases/control.first)" && exit 1; }
mapfile -t pairs < <(keys pairs base Bought DoneOnce Granted PaidList Stamp EntryMark)
# Of the progress, what a launch pays or owes, whose damage a balance shows: the balances themselves, the adjustments
# waiting to be made to them, the vaults owed.
mapfile -t -O "${#pairs[@]}" pairs < <(keys pairs base Progress |
    grep -E '^(UserState\.CurrencyState|Adjuster\.PendingAdjustments|CouponManager\.Pending[A-Za-z]*) ')
# The unit cases on the stores (tests/events/saved/StoredKeySweep.h) damage every key of the table in every
# shape on the managers that read it, with what they then pay, on a veteran's save whose keys that test lists and holds
# to (`VeteransKeys`): of those keys, a launch here takes the first shape alone, for what the screens show; every other
# key takes every shape.
declare -A held_by_units
while read -r key; do held_by_units[$key]=1; done < <(
    sed -n 's/^ *{"\([^"]*\)", \(Both\|DiggingDays\|TokenDays\)},$/\1/p' \
        "$(dirname "$0")/../events/saved/StoredKeySweep.h")
((${#held_by_units[@]} > 50)) ||
    { echo "The unit sweep lists no keys of its save that this sweep can read." && exit 1; }
declare -A launched
kept=()
for pair in "${pairs[@]}"; do
    read -r key shape <<<"$pair"
    if [[ -n ${held_by_units[$key]:-} ]]; then
        [[ -z ${launched[$key]:-} ]] || continue
        launched[$key]=1
    fi
    kept+=("$pair")
done
pairs=("${kept[@]}")
for pair in "${pairs[@]}"; do
    read -r key shape <<<"$pair"
    alongside "cases/$key.$shape" one "$key.$shape" "$key" "$shape" </dev/null
done
failed=0
together || failed=1

shown() { grep -E '^[a-z.-]+=' "$1" | grep -v '^dialog=' || true; }
# look NAME KEY SHAPE: what the launch with KEY alone in SHAPE showed and kept, against the undamaged save.
look() {
    local save=cases/$1 what="$2 as $3" bad=0 line value
    [[ -f $save.record ]] || return 1
    for bought in endless-saves lava-event.pass; do
        grep -q "^$bought=yes" "$save.first" || { echo "$what: $bought reads as not bought" && bad=1; }
    done
    # Every event that runs in the undamaged save runs still.
    for event in lava-event digging-event cascade-offer weekly.tournament; do
        value=$(sed -n "s/^$event=//p" cases/control.first)
        [[ $value == none ]] || grep -q "^$event=$value\$" "$save.first" ||
            { echo "$what: $event is $(sed -n "s/^$event=//p" "$save.first") where it runs as $value" && bad=1; }
    done
    # No balance or count of the record is above the undamaged save's: nothing was paid twice. One pass of awk for
    # the whole record, where a grep for each field made this loop the longest part of the sweep.
    line=$(awk -v what="$what" 'NR == FNR { if (!($1 in was)) was[$1] = $2; next }
        $1 == "lST" || $3 == "items" || !($1 in was) { next }
        $2 + 0 > was[$1] + 0 { print what ": " $1 " is " $2 " where it was " was[$1] }' \
        cases/control.record "$save.record")
    [[ -z $line ]] || { echo "$line" && bad=1; }
    # No vault is owed that the undamaged save does not owe.
    for owed in vaults.diamond vaults.owed; do
        [[ $(sed -n "s/^$owed=//p" "$save.first") == "$(sed -n "s/^$owed=//p" cases/control.first)" ]] ||
            { echo "$what: $owed is $(sed -n "s/^$owed=//p" "$save.first") where the undamaged save owes" \
                "$(sed -n "s/^$owed=//p" cases/control.first)" && bad=1; }
    done
    if grep -q 'could not be used and was set back' "$save.first" &&
        ! grep -q '^dialog=PartlyDamagedSaveDialogState' "$save.first"; then
        echo "$what: a value was set back and the player was not told" && bad=1
    fi
    return $bad
}
# Faults that this sweep found and that are not mended yet, as " key key ": each case of them is still looked at, and
# one that holds fails the sweep until its key leaves this list.
open_faults=" "
for pair in "${pairs[@]}"; do
    read -r key shape <<<"$pair"
    if [[ $open_faults != *" $key "* ]]; then
        look "$key.$shape" "$key" "$shape" || failed=1
    elif look "$key.$shape" "$key" "$shape" >/dev/null; then
        echo "$key as $shape holds now: take $key off the open faults" && failed=1
    else
        echo "still open: $key as $shape"
    fi
done
echo "${#pairs[@]} keys and shapes, each alone"
exit $failed
