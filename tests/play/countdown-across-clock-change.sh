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
# The cases below are played side by side, four at once.
BRISKLANE_SIDE_BY_SIDE=${BRISKLANE_SIDE_BY_SIDE:-4}
source "$(dirname "$0")/support/side-by-side.bash"
# The token event's double-up in a run begun at 19:00 in London, an hour before the event's double hours end at 20:00
# on the local clock: the run's banner counts down to that moment, whatever the device does under it. Time and the
# clock turned back leave it an hour short of nothing; a move east or west to another zone, across the date line or
# not, leaves it as it was; the clock turned past the end, by two hours, a day or far, shows "00:00", where it had
# stood at the last time shown or counted down to the next day's end.
# Reaches: RunnerUiController
double_up() {
    apart "$1" --profile veteran --set zone=Europe/London --set time=2027-01-05T19:00:00Z <<SCRIPT
$arrive
$greeted
tap PlayGame
until state == RunnerState within 20
seconds 0.5
$2
seconds 1
print text.DoubleUp/Timer/Label
SCRIPT
}

# The same with hours of double tokens from 22:00 to 02:00, across midnight: a run begun at 23:00 doubles its tokens,
# and its banner counts down to two in the morning.
double_up_night() {
    apart "$1" --profile veteran --set zone=Europe/London --set time=2027-01-05T23:00:00Z \
        --set configuration="$PWD/night.jsonc" <<SCRIPT
$arrive
$greeted
tap PlayGame
until state == RunnerState within 20
seconds 0.5
$2
seconds 1
print text.DoubleUp/Timer/Label
SCRIPT
}
sed 's|"dUST": "18:00", "dUET": "20:00"|"dUST": "22:00", "dUET": "02:00"|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >night.jsonc
grep -q '"dUET": "02:00"' night.jsonc

# The shop's special offers of the diamond vault and of every yard, which the configuration ends at 12:30 UTC on 6
# January and at 13:00 UTC on the day of the launch, at noon, looked at in the shop while the device moves under them:
# the offers stay, the vault's with no countdown, as the clock is turned back or the device moves zone; the vault's
# countdown shows once less than a day is left, the shop still open; past its end each is gone from the list, the
# yards' from its row of bundles too, where it had stayed on sale until the shop was opened again. While the vault's
# offer is there, it asks the dynamite that the configuration prices it at, and a tap on it opens the vault.
# Reaches: ShopConfiguration OfferCellControllers
offer() {
    apart "$1" --profile veteran --set zone=Europe/London --set time=2027-01-05T12:00:00Z \
        --set configuration="$PWD/offer.jsonc" <<SCRIPT
$arrive
$greeted
tap Iap
until state == ShopState within 10
seconds 2
drag 270 800 270 400
seconds 3
$2
seconds 2
print text.Offer/Timer/Label
print text.Offer/Buy/Face/Dynamite/Label
drag 270 800 270 400
seconds 3
print button.$yards
drag 270 400 270 800
seconds 3
if button.BuyDiamondVaultWithDynamites == yes then tap BuyDiamondVaultWithDynamites
seconds 3
print dialog
SCRIPT
}
end=$(date -ud 2027-01-06T12:30:00Z +%s)000
yards_end=$(date -ud 2027-01-05T13:00:00Z +%s)000
yards=Shop/Canvas/Content/Store/List/Content/Container/SecondaryOffers/AllYards/Buy
sed -e "s|\"sIS\": \[{\"id\": \"diamond-vault\", |&\"vU\": $end, |" \
    -e "s|\"sIS\": \[{[^]]*}|&, {\"id\": \"yards\", \"vU\": $yards_end, \"iId\": \"com.korvalen.brisklane.all_yards\"}|" -e 's|"tLOEs": \[|"tLOEsOff": [|' \
    -e 's|"cOs": \[|"cOsOff": [|' -e 's|"eM": \[|"eMOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
grep -q "\"vU\": $end" offer.jsonc && grep -q "\"vU\": $yards_end" offer.jsonc

# Each case, the move made under it, and what it then prints, with the seconds of a time dropped: a pattern.
vault='text.Offer/Buy/Face/Dynamite/Label=40'
opened='dialog=VaultOpeningDialogState'
gone="text.Offer/Timer/Label=none text.Offer/Buy/Face/Dynamite/Label=none button.$yards=no dialog=none"
cases=(
    "double_up|seconds 1|text.DoubleUp/Timer/Label=59:[0-9][0-9]"
    "double_up|clock -30d|text.DoubleUp/Timer/Label=59:[0-9][0-9]"
    "double_up|zone Pacific/Kiritimati|text.DoubleUp/Timer/Label=59:[0-9][0-9]"
    "double_up|zone America/Los_Angeles|text.DoubleUp/Timer/Label=59:[0-9][0-9]"
    "double_up|clock +2h|text.DoubleUp/Timer/Label=00:00"
    "double_up|clock +1d|text.DoubleUp/Timer/Label=00:00"
    "double_up|clock +500d|text.DoubleUp/Timer/Label=00:00"
    "double_up_night|seconds 1|text.DoubleUp/Timer/Label=02:59"
    "offer|seconds 1|text.Offer/Timer/Label=none $vault button.$yards=yes $opened"
    "offer|clock +1h|text.Offer/Timer/Label=23:29 $vault button.$yards=no $opened"
    "offer|clock -30d|text.Offer/Timer/Label=none $vault button.$yards=yes $opened"
    "offer|zone Pacific/Kiritimati|text.Offer/Timer/Label=none $vault button.$yards=yes $opened"
    "offer|zone America/Los_Angeles|text.Offer/Timer/Label=none $vault button.$yards=yes $opened"
    "offer|clock +25h|$gone"
    "offer|clock +500d|$gone"
)
for at in "${!cases[@]}"; do
    IFS='|' read -r case move _ <<<"${cases[at]}"
    "$case" "case-$at" "$move"
done
together
for at in "${!cases[@]}"; do
    IFS='|' read -r case move shown <<<"${cases[at]}"
    said=$(grep -E '^[a-z][-a-zA-Z./]*=' "case-$at.log" | sed -E 's/(:[0-9]{2}):[0-9]{2}$/\1/' | paste -sd' ')
    [[ $said =~ ^$shown$ ]] || { echo "$case, after \"$move\": \"$said\", not \"$shown\"" >&2 && exit 1; }
done
