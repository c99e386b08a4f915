# The big prizes of the wheel's bar, one of which the game cannot pay (a currency it lacks, nothing, a character it
# lacks): the bar shows and pays the others in turn, and the one it cannot pay is said once as the document is read.
source "$(dirname "$0")/support/shop.bash"
sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": []},\n    "rPCI": {"sRV": true, "oTR": {"id": "prizes", "lTR": [{"sI": 2, "t": "diamond", "v": "11"}, {"sI": 2, "t": "pebbles", "v": "5"}, {"sI": 2, "t": "diamond", "v": "0"}, {"sI": 2, "t": "character", "v": "nobody"}, {"sI": 2, "t": "diamond", "v": "33"}]}},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >prizes.jsonc
grep -q '"v": "nobody"' prizes.jsonc
bar=text.Roulette/Canvas/Content/Progression/Bar/Sections/Section2/Amount
output=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=prizes.jsonc - <<<"$wheel
expect reports.lTR == 3
expect reports.pebbles == 1
expect reports.nobody == 1
expect $bar == 11
$spin_again
$(balances)
$spin_again
tap Close
until dialog == none
until dialog == RewardDialogState
tap Close
until dialog == none
seconds 4
expect $bar == 33
shot passed-over.png
$(balances)")
prize=$(grep "^wheel=" <<<"$output" | tail -1 | cut -d= -f2)
echo "third spin: $prize and the first big prize, 11 diamonds"
gained "$output" 1 "$prize,Diamond 11"
