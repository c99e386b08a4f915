# The extraction event's countdown on home's button counts the real time left right across a change of the clocks:
# in Santiago, where the clock goes back from Sunday 00:00 to Saturday 23:00 at 03:00 UTC on 4 April, it goes on
# down by the 40 minutes that pass each time, where it had stood an hour short before the change and counted back up
# after it; in Oslo, where the clock skips from 02:00 to 03:00 at 01:00 UTC on 28 March, it shows the 23 hours and a
# half that are left before the change, where it had shown a day and a half. The week's event ends on Monday at 00:00
# UTC.
# Reaches: HomeEntryButtons
label=Home/Home/Screen/Canvas/Content/Buttons/Events/Extraction/Timer/Label
while read -r zone time before during after; do
    echo "$zone from $time"
    rm -rf save
    "$BRISKLANE_BIN/playtest" --profile veteran --data save --set zone="$zone" --set time="$time" - <<SCRIPT
until state == HomeState within 30
seconds 3
if dialog != none then tap Close
until dialog == none
expect extraction == extraction-heist
expect text.$label has $before
shot ${zone//\//-}-before.png
clock +40m
seconds 2
expect text.$label has $during
clock +40m
seconds 2
expect text.$label has $after
shot ${zone//\//-}-after.png
SCRIPT
done <<'CASES'
America/Santiago 2027-04-04T02:10:00Z 21:4 21:0 20:2
Europe/Oslo 2027-03-28T00:20:00Z 23:3 22:5 22:1
CASES

source "$(dirname "$0")/support/ways.bash"
# The token event's double-up in a run begun at 19:00 in London, an hour before the event's double hours end at 20:00
# on the local clock: the run's banner counts down to that moment, whatever the device does under it. Time and the
# clock turned back leave it an hour short of nothing; a move east or west to another zone, across the date line or
# not, leaves it as it was; the clock turned past the end, by two hours, a day or far, shows "00:00", where it had
# stood at the last time shown or counted down to the next day's end.
# Reaches: RunnerUiController
double_up() {
    rm -rf save
    "$BRISKLANE_BIN/playtest" --profile veteran --data save --set zone=Europe/London --set time=2027-01-05T19:00:00Z \
        - <<SCRIPT | grep -v '^ '
$arrive
$greeted
tap PlayGame
until state == RunnerState within 20
seconds 0.5
$1
seconds 1
print text.DoubleUp/Timer/Label
SCRIPT
}
while IFS='|' read -r move shown; do
    said=$(double_up "$move")
    [[ ${said#*=} =~ ^$shown$ ]] || { echo "after \"$move\" the double-up shows \"$said\", not $shown" >&2 && exit 1; }
done <<'CASES'
seconds 1|59:[0-9][0-9]
clock -30d|59:[0-9][0-9]
zone Pacific/Kiritimati|59:[0-9][0-9]
zone America/Los_Angeles|59:[0-9][0-9]
clock +2h|00:00
clock +1d|00:00
clock +500d|00:00
CASES
