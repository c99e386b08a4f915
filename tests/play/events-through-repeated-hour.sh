# Events met in the hour before the clocks go back stay on home through the hour that the clocks show again: in Berlin,
# met at 02:55 summer time on 31 October 2027 and looked at at 02:05 winter time, ten minutes later, digging, floor is
# lava and the cascade offer run on with the ends that they were met with, with the game left running and after a
# relaunch alike; in Sydney, where the clocks go back at 03:00 on 4 April 2027, the token event does the same.
buttons=Home/Home/Screen/Canvas/Content/Buttons
play() { "$BRISKLANE_BIN/playtest" --data save --set zone="$1" "${@:2}" - | grep -v '^ '; }
while read -r zone met keys; do
    echo "$zone, met at $met"
    look=$(for key in $keys; do printf 'print %s\n' "${key/#button:/shown.$buttons/}"; done)
    rm -rf save
    shown=$(play "$zone" --profile veteran --set time="$met" <<SCRIPT
until state == HomeState within 30
seconds 3
if dialog != none then key escape
seconds 1
$look
clock +10m
seconds 3
$look
SCRIPT
    ) || exit 1
    mapfile -t seen <<<"$shown"
    half=$((${#seen[@]} / 2))
    for ((at = 0; at < half; ++at)); do
        [[ ${seen[at]} != *=held && ${seen[at]} != *=off && ${seen[at]} != *=none && ${seen[at]} != *=no ]] ||
            { echo "Not running when met: ${seen[at]}" && exit 1; }
        [[ ${seen[at + half]} == "${seen[at]}" ]] ||
            { echo "Ten minutes later, in the hour shown again: ${seen[at + half]} where it was ${seen[at]}" && exit 1; }
    done
    relaunched=$(play "$zone" <<SCRIPT
until state == HomeState within 30
seconds 3
$look
SCRIPT
    ) || exit 1
    [[ $relaunched == "$(printf '%s\n' "${seen[@]:half}")" ]] ||
        { echo "Relaunched in the hour shown again: $relaunched" && exit 1; }
    echo "$relaunched"
done <<'CASES'
Europe/Berlin 2027-10-31T00:55:00Z digging-event digging-event.end button:Events/Digging/Card lava-event button:Right/Lava/Card cascade-offer cascade-offer.end button:Events/Cascade/Card
Australia/Sydney 2027-04-03T15:55:00Z token-event token-event.end
CASES
