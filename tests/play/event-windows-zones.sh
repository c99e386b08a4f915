# The extraction event and the cascade offer are chosen by the moments of their windows and measured by those moments
# on the local clock, east and west of UTC and across midnight: each is open from its start until its end, and the
# offer's end reads as the local clock shows that moment. The token events, floor is lava and the calendar, whose
# pop-ups come first, are left out.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
# Both windows run from Monday 2027-01-11 00:00 UTC to Monday 2027-01-18 00:00 UTC.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eid": "extraction-heist", "sT": "week", "eT": "week+7d"|"eid": "extraction-heist", "sT": 1799625600000, "eT": 1800230400000|' \
    -e 's|"t": "reward-track", "sT": "cycle", "eT": "cycle+28d"|"t": "reward-track", "sT": 1799625600000, "eT": 1800230400000|' \
    "$bundled" >windows.jsonc
grep -q '"sT": 1799625600000, "eT": 1800230400000, "tC"' windows.jsonc
grep -q '"reward-track", "sT": 1799625600000' windows.jsonc

# zone, the moment (UTC), what extraction and the offer read, and the offer's end on that zone's clock. An hour before
# the end, east of UTC, the local clock is past the end's UTC reading; an hour after the start, west of it, the local
# clock is still on the Sunday before.
while read -r zone time open end; do
    echo "$zone at $time"
    rm -rf save
    "$BRISKLANE_BIN/playtest" --profile veteran --data save --set configuration=windows.jsonc --set zone="$zone" \
        --set time="$time" - <<SCRIPT
until state == HomeState
seconds 3
expect extraction == ${open/open/extraction-heist}
expect cascade-offer == ${open/open/reward-track}
${end:+expect cascade-offer.end == $end}
SCRIPT
done <<'CASES'
Pacific/Kiritimati 2027-01-17T23:00:00Z open 2027-01-18T14:00:00
Asia/Tokyo 2027-01-17T23:00:00Z open 2027-01-18T09:00:00
America/Los_Angeles 2027-01-11T01:00:00Z open 2027-01-17T16:00:00
Pacific/Pago_Pago 2027-01-11T01:00:00Z open 2027-01-17T13:00:00
CASES
