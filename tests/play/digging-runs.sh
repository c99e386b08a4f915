# The digging event's schedule as a veteran meets it on the cycle's day 14: the event runs in place of a token event,
# the run's tokens are its own and count towards it, and relaunches east and west of UTC keep the tokens and the
# player's three days. The digging board opens by itself on the way home from the first run, once. The calendar, the
# offers and floor is lava stay out of the way.
sed -e 's|"dEC": \[{"t": "pirate-treasures", "sT": "cycle+14d@clock", "eT": "cycle+28d@clock", "dID": 14}\]|"dEC": [{"t": "pirate-treasures", "sT": "cycle+14d@clock", "eT": "cycle+28d@clock", "dID": 3}]|' \
    -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >digging.jsonc
for zone in east:Asia/Tokyo west:America/Los_Angeles; do
    save=save-${zone%%:*}
    rm -rf "$save"
    play() { "$BRISKLANE_BIN/playtest" --data "$save" --set configuration=digging.jsonc --set "zone=${zone#*:}" "$@" -; }
    play --profile veteran --set time=2027-01-18T12:00:00Z <<'SCRIPT' | tee times.txt
until state == HomeState
expect digging-event == pirate-treasures
expect digging-event.level == 1
expect currency.token == 0
print clock.local
print digging-event.end
main-street
tap PlayGame
until state == RunnerState
# Whatever the street holds, the runner lasts until a token is on the road.
invulnerable
until token-event.run-spawned > 0 within 90
invulnerable off
autoplay 40 tokens
until state == GameOverState within 30
tap Close
until state == DiggingEventState within 20
expect currency.token > 0
print currency.token
seconds 2
tap Close
until state == HomeState
SCRIPT
    end=$(sed -n 's/^digging-event.end=//p' times.txt)
    now=$(sed -n 's/^clock\.local=//p' times.txt)
    [[ $end == $(date -u -d "${now/T/ } UTC 3 days" +%Y-%m-%dT%H:%M:%S) ]]
    tokens=$(sed -n 's/^currency.token=//p' times.txt)
    play <<SCRIPT
until state == HomeState
expect digging-event == pirate-treasures
expect digging-event.end == $end
expect currency.token == $tokens
clock +3d
seconds 1
expect digging-event == held
SCRIPT
done
