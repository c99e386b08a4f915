# The token event that the player met in Berlin stays theirs when the device moves with the game running: an hour west,
# then across the date line east. Home shows it all the while, and its end stays the moment that Berlin showed, read on
# the clock of the zone where the device is, as a launch in the new zone shows it too.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" - | grep -v '^ '; }
look='print token-event
print token-event.end'
rm -rf save
shown=$(play --profile veteran --set zone=Europe/Berlin --set time=2027-01-05T11:00:00Z <<SCRIPT
until state == HomeState within 20
seconds 2
$look
zone Europe/London
seconds 2
$look
zone Pacific/Kiritimati
seconds 2
$look
SCRIPT
) || exit 1
echo "$shown"
mapfile -t seen <<<"$shown"
for at in 0 2 4; do
    [[ ${seen[at]} == token-event=neon-rush ]] || { echo "The event met is gone after a move: ${seen[at]}" && exit 1; }
done
[[ ${seen[1]} == token-event.end=2027-01-11T00:00:00 && ${seen[3]} == token-event.end=2027-01-10T23:00:00 ]] ||
    { echo "An hour west, the event's end reads ${seen[3]} where Berlin's read ${seen[1]}" && exit 1; }
[[ ${seen[5]} == token-event.end=2027-01-11T13:00:00 ]] ||
    { echo "Across the date line, the event's end reads ${seen[5]} where Berlin's read ${seen[1]}" && exit 1; }
relaunched=$(play --set zone=Pacific/Kiritimati <<SCRIPT
until state == HomeState within 20
seconds 2
$look
SCRIPT
) || exit 1
[[ $relaunched == "${seen[4]}"$'\n'"${seen[5]}" ]] ||
    { echo "Across the date line the running game showed ${seen[5]}, and the relaunch: $relaunched" && exit 1; }
