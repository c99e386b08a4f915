# The prize wheel pays the slice that stops under its pointer, twice over during a doubling event, and the lucky cards,
# which the wheel's bar leads to, pay the card that was picked. The bundled configuration has neither the event nor the
# bar, so they are added here.
source "$(dirname "$0")/support/shop.bash"
play() { "$BRISKLANE_BIN/playtest" --profile veteran "$@" -; }

for seed in 1 2 3 4 5 6; do
    output=$(play --seed $seed <<<"$(balances)"$'\n'"$wheel"$'\n'"$(balances)")
    paid "$output" wheel 1
done

sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": [{"sI": 0, "t": "lucky-cards", "v": "1"}]},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >bar.jsonc
cards="$wheel
$(balances)
tap Close
until state == GachaState
seconds 5
shot cards.png"
for card in 0 2 4; do
    output=$(play --seed $card --set configuration=bar.jsonc <<<"$(balances)
$cards
tap Gacha/Canvas/Content/Table/Card$card
until card != none within 2
print card
until dialog == RewardDialogState
tap Close
until state == RouletteState
$(balances)")
    paid "$output" wheel 1
    paid "$output" card 2
done

# A doubling event that runs for the week around the first launch opens its wheel on the way home.
week=("$(date -ud 2027-01-04 +%s)000" "$(date -ud 2027-01-11 +%s)000")
sed "s|^  \"ext\": {|&\n    \"dREs\": [{\"sT\": ${week[0]}, \"eT\": ${week[1]}}],|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >doubler.jsonc
# The second seed's wheel is spun minutes before the week's end, which comes while it turns: it pays as it was drawn.
for run in 1: 3:2027-01-10T23:55:00Z; do
    IFS=: read -r seed end <<<"$run"
    output=$(play --seed $seed --set configuration=doubler.jsonc ${end:+--set time=$end} <<<"until state == HomeState
seconds 2
tap Iap
seconds 2
tap Close
until state == RouletteIntroState
seconds 1
shot doubler.png
$(balances)
tap WatchVideo
until paused == true
seconds 4
tap Accept
seconds 1
tap Ok
seconds 1
${end:+clock +10m}
seconds 6
print wheel
until dialog == RewardDialogState
$(balances)")
    paid "$output" wheel 1 2
done

# The third spin fills a bar of three sections, which pays its big prize on top of the slice and starts again.
sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": [{"sI": 2, "t": "diamond", "v": "20"}]},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >full-bar.jsonc
output=$(play --set configuration=full-bar.jsonc <<<"$wheel
$spin_again
$(balances)
$spin_again
tap Close
until dialog == none
seconds 3
shot bar-reset.png
$(balances)")
prize=$(grep "^wheel=" <<<"$output" | tail -1 | cut -d= -f2)
echo "third spin: $prize and the bar's 20 diamonds"
gained "$output" 1 "$prize,Diamond 20"

# The big prize moves along its list once a pass, however often the bar is drawn, so that the bar shows the prize that
# its pass pays, and the next pass shows the next one.
sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": []},\n    "rPCI": {"sRV": true, "oTR": {"id": "prizes", "lTR": [{"sI": 2, "t": "diamond", "v": "11"}, {"sI": 2, "t": "diamond", "v": "22"}, {"sI": 2, "t": "diamond", "v": "33"}]}},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >prizes.jsonc
bar=text.Roulette/Canvas/Content/Progression/Bar/Sections/Section2/Amount
output=$(play --set configuration=prizes.jsonc <<<"$wheel
expect $bar == 11
$spin_again
expect $bar == 11
$(balances)
$spin_again
expect $bar == 11
tap Close
until dialog == none
until dialog == RewardDialogState
tap Close
until dialog == none
seconds 4
expect $bar == 22
$(balances)")
prize=$(grep "^wheel=" <<<"$output" | tail -1 | cut -d= -f2)
echo "third spin: $prize and the first big prize, 11 diamonds"
gained "$output" 1 "$prize,Diamond 11"
