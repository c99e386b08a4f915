# What the playtests of days across zones share: a relaunch in a zone after a while on the clock, and a trip of such
# relaunches read from a table of stops, on a save folder of its own, which `alongside` plays beside the others. The
# zones are fixed offsets, whose names count the other way: Etc/GMT-14 is fourteen hours ahead.
source "$(dirname "${BASH_SOURCE[0]}")/ways.bash"
source "$(dirname "${BASH_SOURCE[0]}")/side-by-side.bash"

# The configuration that a trip's launches play with; a trip sets its own before it starts.
configuration=days.jsonc

# hop BODY TRIP ZONE MINUTES [OPTION...]: what the driver prints for BODY, played at home in ZONE once home has
# counted the day, after the dialog that greets the launch there (`dialog=...`). MINUTES more on the clock pass before
# home is reached; with "N+M", N pass before and M once home is reached, so that what the launch deals at home it
# deals at the moment that the save kept, in the new zone.
hop() {
    local body=$1 trip=$2 zone=$3 minutes=$4 later=
    shift 4
    if [[ $minutes == *+* ]]; then
        later="clock +${minutes#*+}m
seconds 2"
        minutes=${minutes%%+*}
    fi
    "$BRISKLANE_BIN/playtest" --data "save-$trip" --set "configuration=$configuration" --set "zone=$zone" "$@" - \
        <<SCRIPT
clock +${minutes}m
until state == HomeState
seconds 2
print dialog
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
if state == SevenDaysSignInState then tap Close
until state == HomeState
seconds 1
$later
$body
SCRIPT
}

# stops TRIP LOOK: a trip of relaunches, LOOK TRIP ZONE MINUTES [OPTION...] printing what each finds. The first line
# read is where, when and what the first launch finds; each line after it a relaunch: the zone, the minutes since the
# one before ended (as `hop` reads them), and what it finds.
stops() {
    local trip=$1 look=$2 zone start minutes expected found
    read -r zone start expected
    rm -rf "save-$trip"
    found=$($look "$trip" "$zone" 0 --profile veteran --set "time=$start") || return
    echo "$trip: $zone at $start: $found"
    [[ $found == "$expected" ]] || { echo "$trip: '$expected' expected at first"; return 1; }
    while read -r zone minutes expected; do
        found=$($look "$trip" "$zone" "$minutes") || return
        echo "$trip: $zone +${minutes}m: $found"
        [[ $found == "$expected" ]] || { echo "$trip: '$expected' expected in $zone"; return 1; }
    done
}
