# The bundled schedule is whole in every zone: either side of a midnight of the local calendar that is none of UTC's,
# and of a UTC midnight that is none of the local calendar's, far east and west of UTC, at a quarter and a half hour's
# offset, and in a zone on the days that its daylight saving ends and starts, every event that the schedule runs then
# is open (floor is lava held only where the veteran's own 21 days of the cycle are over), those that read their
# windows as moments (the weekly race, extraction, floor is lava, the cascade offer, the sign-in) and those that read
# them as the device's clock shows them (the token and digging events) alike. A game left open over either midnight
# meets the new period's events.
while read -r zone time weekly signin token digging lava; do
    echo "$zone at $time"
    rm -rf save
    "$BRISKLANE_BIN/playtest" --profile veteran --data save --set zone="$zone" --set time="$time" - <<SCRIPT
until state == HomeState
seconds 3
expect weekly.tournament == $weekly
expect extraction == extraction-heist
expect lava-event == ${lava:-lava-escape}
expect cascade-offer == reward-track
expect sign-in == $signin
expect token-event == $token
expect digging-event == $digging
SCRIPT
done <<'CASES'
Pacific/Kiritimati 2027-01-10T09:30:00Z week-0 signin-0-a neon-rush none
Pacific/Kiritimati 2027-01-10T10:30:00Z week-0 signin-0-a carnival none
Pacific/Kiritimati 2027-01-10T23:30:00Z week-0 signin-0-a carnival none
Pacific/Kiritimati 2027-01-11T00:30:00Z week-1 signin-0-a carnival none
Pacific/Pago_Pago 2027-01-10T23:30:00Z week-0 signin-0-a neon-rush none
Pacific/Pago_Pago 2027-01-11T00:30:00Z week-1 signin-0-a neon-rush none
Pacific/Pago_Pago 2027-01-11T10:30:00Z week-1 signin-0-a neon-rush none
Pacific/Pago_Pago 2027-01-11T11:30:00Z week-1 signin-0-a carnival none
Etc/GMT+12 2027-01-11T11:30:00Z week-1 signin-0-a neon-rush none
Etc/GMT+12 2027-01-11T12:30:00Z week-1 signin-0-a carnival none
Asia/Kathmandu 2027-01-10T17:45:00Z week-0 signin-0-a neon-rush none
Asia/Kathmandu 2027-01-10T18:45:00Z week-0 signin-0-a carnival none
Asia/Kolkata 2027-01-10T18:00:00Z week-0 signin-0-a neon-rush none
Asia/Kolkata 2027-01-10T19:00:00Z week-0 signin-0-a carnival none
Pacific/Kiritimati 2027-01-31T09:30:00Z week-3 signin-0-b none pirate-treasures held
Pacific/Kiritimati 2027-01-31T10:30:00Z week-3 signin-0-b neon-rush none held
Pacific/Kiritimati 2027-02-01T00:30:00Z week-4 signin-1-a neon-rush none
Etc/GMT+12 2027-01-31T23:30:00Z week-3 signin-0-b none pirate-treasures held
Etc/GMT+12 2027-02-01T00:30:00Z week-4 signin-1-a none pirate-treasures
Etc/GMT+12 2027-02-01T12:30:00Z week-4 signin-1-a neon-rush none
America/Santiago 2027-04-05T03:30:00Z week-13 signin-3-a neon-rush none
America/Santiago 2027-04-05T04:30:00Z week-13 signin-3-a dino-world none
America/Santiago 2027-09-06T02:30:00Z week-35 signin-8-b none pirate-treasures
America/Santiago 2027-09-06T03:30:00Z week-35 signin-8-b none pirate-treasures
CASES

# Left open in Kiritimati from 23:50 on the local week's last day into the next, and from 23:50 UTC on the UTC week's
# last day into the next: the first frame in the foreground on the new day delivers the new period.
while read -r time weekly token later_weekly later_token; do
    echo "left open from $time"
    rm -rf save
    "$BRISKLANE_BIN/playtest" --profile veteran --data save --set zone=Pacific/Kiritimati --set time="$time" - <<SCRIPT
until state == HomeState
seconds 3
expect weekly.tournament == $weekly
expect token-event == $token
background
clock +15m
foreground
seconds 3
expect weekly.tournament == $later_weekly
expect extraction == extraction-heist
expect token-event == $later_token
SCRIPT
done <<'CASES'
2027-01-10T09:50:00Z week-0 neon-rush week-0 carnival
2027-01-10T23:50:00Z week-0 carnival week-1 carnival
CASES
