# A veteran (100,000 bars, 500 diamonds, 1,000 dynamite) meets a document whose entries beside the events that run
# cannot be used: a cascade offer paid in "Diamond" ahead of the running one and another that ends before it starts, a
# sign-in week of "BAR-GOLD" that started before the running one, a token event whose chance of a token is 1e300 and
# whose double tokens start at "25:99". Each is said once as refused, the events that run are still there and open, and
# the balances hold. Then the running sign-in week itself pays a day in "BAR-GOLD": the week is refused whole, so the
# calendar is not offered at all rather than shown on a day that pays nothing.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
diamond='{"t": "reward-track", "sT": "cycle", "eT": "cycle+28d", "dID": 28, "cSDI": 0,
          "d": [{"vR": 0, "dR": 0, "r": [{"t": "CURRENCY", "v": "Diamond", "a": 300}]}]}'
backwards='{"t": "reward-track", "sT": "cycle+20d", "eT": "cycle+2d", "dID": 7, "cSDI": 0,
          "d": [{"vR": 0, "dR": 0, "r": [{"t": "CURRENCY", "v": "bar-gold", "a": 300}]}]}'
# An absolute start, long past, so that the week is met before the running one.
gold='{"t": "CURRENCY", "v": "BAR-GOLD", "a": 500}'
early="{\"eId\": \"early\", \"sT\": 1704067200000, \"eT\": \"cycle+14d\", \"pUC\": 1, \"rS\": [$(
    printf '%s, %s, %s, %s, %s, %s, %s' "$gold" "$gold" "$gold" "$gold" "$gold" "$gold" "$gold")]}"
sed -e "s|\"cOs\": \[|\"cOs\": [$(tr -d '\n' <<<"$diamond"), $(tr -d '\n' <<<"$backwards"),|" \
    -e "s|\"7Dsir\": \[|\"7Dsir\": [$early,|" \
    -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7, "dUST": "18:00",|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7, "tEOC": {"sP": 1e300}, "dUST": "25:99",|' \
    "$bundled" >refused.jsonc
grep -q '"v": "Diamond"' refused.jsonc
grep -q '"eId": "early"' refused.jsonc
grep -q '"sP": 1e300}, "dUST": "25:99"' refused.jsonc

home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'
balances='expect currency.bar-gold == 100000
expect currency.diamond == 500
expect currency.dynamite == 1000'
rm -rf save
"$BRISKLANE_BIN/playtest" --profile veteran --data save --set configuration=refused.jsonc - <<SCRIPT
$home
if state == SevenDaysSignInState then tap Close
until state == HomeState within 10
$balances
expect reports.Diamond == 1
expect reports.before == 1
expect reports.BAR-GOLD >= 1
expect reports.sP == 1
expect reports.25:99 == 1
expect button.OpenCascadeOffer == yes
expect button.OpenTokenEvent == yes
expect button.SignIn == yes
shot home.png
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
shot token-event.png
tap Close
until state == HomeState within 10
seconds 2
tap OpenCascadeOffer
until state == CascadeOfferState within 10
seconds 1.5
expect texts.shown has "300"
shot cascade.png
tap Close
until state == HomeState within 10
seconds 2
tap SignIn
until state == SevenDaysSignInState within 10
seconds 1.5
expect button.SignIn == yes
shot sign-in.png
tap Close
until state == HomeState within 10
$balances
SCRIPT

# The running week itself names a currency the game lacks.
sed -e 's|"rS": \[{"t": "CURRENCY", "v": "bar-gold", "a": 500}|"rS": [{"t": "CURRENCY", "v": "BAR-GOLD", "a": 500}|' \
    "$bundled" >week.jsonc
grep -q '"v": "BAR-GOLD"' week.jsonc
rm -rf week
"$BRISKLANE_BIN/playtest" --profile veteran --data week --set configuration=week.jsonc - <<SCRIPT
$home
seconds 3
expect state == HomeState
expect reports.BAR-GOLD >= 1
expect button.SignIn == no
expect button.OpenCascadeOffer == yes
shot week-refused.png
$balances
SCRIPT
