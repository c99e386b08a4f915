# The extraction event and the cascade offer are chosen by the moments of their windows and measured by those moments
# on the local clock, east and west of UTC and across midnight: each is open from its start until its end, and the
# offer's end reads as the local clock shows that moment; floor is lava's pass is on sale until the event's end and
# not after it.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
# Both windows run from Monday 2027-01-11 00:00 UTC to Monday 2027-01-18 00:00 UTC.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eid": "extraction-heist", "sT": "week", "eT": "week+7d"|"eid": "extraction-heist", "sT": 1799625600000, "eT": 1800230400000|' \
    -e 's|"t": "reward-track", "sT": "cycle", "eT": "cycle+28d"|"t": "reward-track", "sT": 1799625600000, "eT": 1800230400000|' \
    "$bundled" >windows.jsonc
grep -q '"sT": 1799625600000, "eT": 1800230400000, "tC"' windows.jsonc
grep -q '"reward-track", "sT": 1799625600000' windows.jsonc

# The token events, floor is lava and the calendar, whose pop-ups come first, are left out of the first schedule. Its
# cases: the zone, the moment (UTC), and the offer's end on that zone's clock. An hour before
# the end, east of UTC, the local clock is past the end's UTC reading; an hour after the start, west of it, the local
# clock is still on the Sunday before.
while read -r zone time end; do
    echo "$zone at $time"
    rm -rf save
    "$BRISKLANE_BIN/playtest" --profile veteran --data save --set configuration=windows.jsonc --set zone="$zone" \
        --set time="$time" - <<SCRIPT
until state == HomeState
seconds 3
expect extraction == extraction-heist
expect cascade-offer == reward-track
expect cascade-offer.end == $end
SCRIPT
done <<'CASES'
Pacific/Kiritimati 2027-01-17T23:00:00Z 2027-01-18T14:00:00
Asia/Tokyo 2027-01-17T23:00:00Z 2027-01-18T09:00:00
America/Los_Angeles 2027-01-11T01:00:00Z 2027-01-17T16:00:00
Pacific/Pago_Pago 2027-01-11T01:00:00Z 2027-01-17T13:00:00
CASES

# Floor is lava's pass is offered on the character screen, beside the event's premium character, while the veteran's
# event runs: until 2027-01-25 12:00 UTC, whatever the zone, and in none after it. The bundled schedule.
browse=$(for ((step = 0; step < 27; step++)); do printf 'tap Right\nseconds 0.6\n'; done)
while read -r zone time running offered; do
    echo "floor is lava's pass, $zone at $time"
    rm -rf save
    "$BRISKLANE_BIN/playtest" --profile veteran --data save --set zone="$zone" --set time="$time" - <<SCRIPT
until state == HomeState
seconds 3
expect lava-event == $running
if dialog != none then key escape
seconds 1
tap 270 620
until state == CharacterSelectionState within 10
seconds 2
$browse
expect shown.Offer/LavaPass == $offered
SCRIPT
done <<'CASES'
Pacific/Kiritimati 2027-01-25T13:00:00Z held none
Asia/Tokyo 2027-01-25T13:00:00Z held none
America/Los_Angeles 2027-01-25T11:00:00Z lava-escape yes
Pacific/Pago_Pago 2027-01-25T11:00:00Z lava-escape yes
CASES
