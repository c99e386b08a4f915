# The lucky cards' own screen, played with the shapes that the sweeps make of its records: the cards' table (LootTest
# writes its shapes: each list emptied, cut, missing or doubling an entry, holed, led by an entry that the game does
# not know, and its first card with each field unknown or at its edges) and the token event's deals that sell them
# (TokenEventManagerTest writes those: free, for 7 tokens and for 3 diamonds, each list and field of the deals damaged
# alone). Each launch serves a shape of each, and a veteran draws the cards in every way that the game sells them:
# each deal of the token event's list tapped in turn, then the cascade offer's road, whose cards come free, for
# dynamite and for a video, each deal and each pick tapped twice as a hasty player does. The game is killed just
# after the first card of the road is picked, and the next launch deals the cards that were owed. The game never stops; a deal takes exactly the price that
# its tile shows, in that currency, and a free one turns once; each card pays what it shows, once, and a character card
# gives one character; a card is one that the server sent, or the game's own where the table was refused whole, told;
# a deal's price is one that the server sent; and the launch after finds what the last one left.
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf files server.log ./*.jsonc ./*.log ./*.out ./save-* ./*.png
mkdir files
rm -f shapes.tsv
sweep=LootTest.TheTablesOfTheVaultsWheelsAndCardsServeTheirScreensInEveryShapeTheirRecordsMake
sweep+=:TokenEventManagerTest.EveryShapeOfADealOfLuckyCardsTakesItsPriceOnceForEachTurnOrIsTold
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
# The shapes of the first card stand for those of the others, which differ only in their place. Of the deals, those of
# the list that leave a deal to tap, an even sample as many as the cards' shapes.
awk -F'\t' '$1 == "QV_LUCKYCARDS_LOOT" && $2 !~ /\[[1-9][0-9]*\]\./' shapes.tsv >cards.tsv
launches=$(wc -l <cards.tsv)
awk -F'\t' '$1 == "tE" && $2 ~ /^"tEOC"\."d"/ && $2 !~ /^"tEOC"\."d": (left out|null|emptied)$/' shapes.tsv >picked.tsv
step=$((($(wc -l <picked.tsv) + launches - 1) / launches))
awk -v step="$step" 'NR % step == 1 || step == 1' picked.tsv >deals.tsv
((launches > 30 && $(wc -l <deals.tsv) > 20)) || { echo "the sweeps wrote too few shapes" && exit 1; }
echo "$launches launches, of $(wc -l <deals.tsv) shapes of the deals"

"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"

# usage: configure N: serves launch N's shape of the cards' table, and writes N.jsonc, the game's configuration with
# launch N's shape of the deals (those of fewer shapes taken again from their first), the road of cards and the events
# whose pop-ups come first left out.
configure() {
    local deals
    deals=$(wc -l <deals.tsv)
    sed -n "$(($1 + 1))p" cards.tsv | cut -f2 >"files/$1-cards.name"
    sed -n "$(($1 + 1))p" cards.tsv | cut -f3 >"files/$1-cards.json"
    sed -n "$(($1 % deals + 1))p" deals.tsv | cut -f2 >"files/$1-deals.name"
    sed -n "$(($1 % deals + 1))p" deals.tsv | cut -f3 >"files/$1-deals.json"
    local served
    served=$(printf '{"t": "QV_LUCKYCARDS_LOOT", "u": "%s/static/%s-cards.json", "sha": "%s"}' "$server" "$1" \
        "$(sha256sum "files/$1-cards.json" | cut -d' ' -f1)")
    python3 - "$bundled" "files/$1-deals.json" "$served" >"$1.jsonc" <<'PYTHON'
import json, sys
text = open(sys.argv[1]).read()
text = text.replace("{", '{\n  "cIsCs": [' + sys.argv[3] + "],", 1)
entry = json.loads(open(sys.argv[2]).read())
anchor = '{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,'
assert anchor in text
deals = ' "tEOC": %s,' % json.dumps(entry["tEOC"]) if isinstance(entry, dict) and "tEOC" in entry else ""
text = text.replace(anchor, anchor + deals, 1)
# The road: cards free, for five dynamite and for a video, then gold.
start = text.index('"d": [', text.index('"cOs": ['))
end = text.index("\n         ]}", start) + len("\n         ]")
cards = '{"t": "ADDON", "v": "lucky-cards", "a": 1}'
road = [f'{{"vR": 0, "dR": 0, "r": [{cards}]}}', f'{{"vR": 0, "dR": 5, "r": [{cards}]}}',
        f'{{"vR": 1, "dR": 0, "r": [{cards}]}}', '{"vR": 0, "dR": 0, "r": [{"t": "CURRENCY", "v": "bar-gold", "a": 300}]}']
text = text[:start] + '"d": [' + ", ".join(road) + "]" + text[end:]
for name in ("lOFILEs", "7Dsir"):
    text = text.replace(f'"{name}": [', f'"{name}Off": [', 1)
print(text, end="")
PYTHON
    grep -q '"QV_LUCKYCARDS_LOOT"' "$1.jsonc" && grep -q '"dR": 5, "r": \[{"t": "ADDON", "v": "lucky-cards"' "$1.jsonc"
}

held='print currency.bar-gold
print currency.diamond
print currency.dynamite
print currency.magnet
print currency.helmet
print currency.plane
print currency.doubler
print currency.token
print owns.characters
print cascade-offer.claimed'
# The cards dealt: one is picked with a hasty double tap, and its prize printed; with "kill", the game is killed as
# the card turns, before it pays.
pick() {
    printf '%s\n' "if state == GachaState then seconds 5" "if state == GachaState then double-tap Gacha/Canvas/Content/Table/Card2"
    if [[ ${1:-} == kill ]]; then
        printf '%s\n' "seconds 0.3" "print card" "kill"
        return
    fi
    printf '%s\n' "if state == GachaState then seconds 2" "print card" "print dialog" \
        "if dialog == RewardDialogState then tap Close" "if dialog == ToastDialogState then tap Confirm"
}
row=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn
# usage: tile SIDE: the deal on SIDE of the first row in sight: what its tile shows, its tap, the cards, and the
# balances before and after.
tile() {
    local card=$row/$1
    cat <<SCRIPT
print frame
print text.$card/Buy/Face/Price/Label
print shown.$card/Buy/Face/Price/Token
print shown.$card/Buy/Face/Price/Dynamite
print shown.$card/Buy/Face/Price/Currency
print sprite.$card/Buy/Face/Price/Currency
print text.$card/Title
$held
if button.$card/Buy == yes then double-tap $card/Buy
seconds 1
print state
$(pick)
if dialog == NoCurrencyDialogState then tap NoCurrencyDialogState/Panel/Close
if state == ShopState then tap Close
until state == TokenEventState within 20
until dialog == none within 5
seconds 1
$held
SCRIPT
}
# usage: step [kill]: the first card of the cascade offer's road, bought as it asks, and its cards.
step() {
    cat <<SCRIPT
print frame
print shown.Road/Cell1/Footer/Free
print shown.Road/Cell1/Footer/Video
print shown.Road/Cell1/Footer/Dynamite
print text.Road/Cell1/Footer/Dynamite/Row/Label
$held
if button.Free == yes then double-tap Free
if button.BuyWithDynamite == yes then double-tap BuyWithDynamite
if button.WatchVideo == yes then tap WatchVideo
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
until dialog != RewardWatchVideoDialogState within 40
until state == GachaState within 10
$(pick "${1:-}")
until state == CascadeOfferState within 20
until dialog == none within 5
seconds 3
$held
SCRIPT
}
home='until state == HomeState within 20
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'

# usage: drawn N: the launch that downloads the table; the token event's deals and the road's first card, killed as
# it turns; the cards owed and the rest of the road; and a launch that finds what the last one left.
drawn() {
    local first cards road again verdict launch=(--data "save-$1" --set "server=$server" --set "configuration=$1.jsonc")
    echo "launch $1: cards $(cat "files/$1-cards.name"); deals $(cat "files/$1-deals.name")"
    first=$("$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" - 2>&1 <<<$'until state == HomeState\nseconds 5') ||
        { echo "$first" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    cards=$("$BRISKLANE_BIN/playtest" "${launch[@]}" - 2>&1 <<SCRIPT
$home
grant token 20
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 3
shot deals-$1.png
$(tile Left)
$(tile Right)
drag 270 850 270 350
seconds 2
$(tile Left)
tap Close
until state == HomeState within 10
seconds 1
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2
$(step kill)
SCRIPT
    ) || { echo "$cards" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    road=$("$BRISKLANE_BIN/playtest" "${launch[@]}" - 2>&1 <<SCRIPT
until state != StartUpState within 20
seconds 3
print frame
print state
$held
seconds 5
shot owed-$1.png
$(pick)
until state == HomeState within 20
until dialog == none within 8
seconds 1
$held
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2
$(step)
$(step)
SCRIPT
    ) || { echo "$road" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    again=$("$BRISKLANE_BIN/playtest" "${launch[@]}" - 2>&1 <<SCRIPT
$home
print frame
print state
$held
SCRIPT
    ) || { echo "$again" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    printf '%s\n' "$first" >"first-$1.out"
    printf '%s\n' "$cards" >"cards-$1.out"
    printf '%s\n' "$road" >"road-$1.out"
    printf '%s\n' "$again" >"again-$1.out"
    verdict=$(python3 - "files/$1-cards.json" "files/$1-deals.json" "$1" <<'PYTHON'
import json, re, sys

names = {"GoldBar": "bar-gold", "Diamond": "diamond", "Dynamite": "dynamite", "Magnet": "magnet", "Helmet": "helmet",
         "Plane": "plane", "Doubler": "doubler", "Token": "token"}
balances = [f"currency.{currency}" for currency in names.values()]
# The price's currency by the name of the icon beside it, as the atlas names them.
icons = {"icn_StarReward": "diamond", "icn_BrickReward": "bar-gold", "Magnet": "magnet", "Helmet": "helmet",
         "Plane": "plane", "Doubler": "doubler"}

def figure(text):
    text = text.replace(",", "")
    sign = -1 if text.startswith("-") else 1
    text = text.lstrip("-")
    scale = {"K": 1000, "M": 1000000, "B": 1000000000}.get(text[-1:], 1)
    text = text[:-1] if scale > 1 else text
    return sign * round(float(text) * scale) if text.replace(".", "", 1).isdigit() else None

# The printed lines, cut at each "frame=" into the acts, each named by the key printed after it.
def acts(output):
    blocks = [[]]
    for line in output.splitlines():
        key, equals, value = line.strip().partition("=")
        if key == "frame":
            blocks.append([])
        if equals and re.fullmatch(r"[\w.\-/]+", key):
            blocks[-1].append((re.sub(r"^(\w+)\.\S*/(Price/\w+|Footer/\w+|Row/Label|Title)$", r"\1.\2", key), value))
    return [{key: [value for name, value in block if name == key] for key, _ in block} for block in blocks[1:]]

def read(path):
    try:
        return json.loads(open(path).read())
    except ValueError:
        return None

# The prizes that the table sent, as a card shows them.
table = read(sys.argv[1])
sent = set()
for entry in table if isinstance(table, list) else []:
    prizes = entry.get("pRs") if isinstance(entry, dict) else None
    prize = prizes[0] if isinstance(prizes, list) and prizes and isinstance(prizes[0], dict) else {}
    if prize.get("t") == "UNLOCK":
        sent.add("Character")
    elif isinstance(prize.get("v"), str) and type(prize.get("a")) is int:
        sent.add(f"{next((name for name, id in names.items() if id == prize['v']), prize['v'])} {prize['a']:,}")
launch = sys.argv[3]
refused = 'The item table "QV_LUCKYCARDS_LOOT" was refused' in open(f"first-{launch}.out").read()
# The prices that the deals sent, as a tile shows them.
entry = read(sys.argv[2])
deals = entry.get("tEOC", {}).get("d") if isinstance(entry, dict) and isinstance(entry.get("tEOC"), dict) else None
prices = set()
for deal in deals if isinstance(deals, list) else []:
    if isinstance(deal, dict):
        prices.add(("Free", None) if deal.get("pC") == "free" else (f"{deal.get('pA')}", deal.get("pC")))

faults = []
def held(act, at):
    return {key: figure(act[key][at]) for key in balances + ["owns.characters", "cascade-offer.claimed"]}

def paid(act, where, price, currency, first=0, last=-1):
    # The card turned pays what it shows, once, on top of the price taken.
    before, after = held(act, first), held(act, last)
    card = act.get("card", ["none"])[0]
    owed = {key: 0 for key in balances}
    if price:
        owed[f"currency.{currency}"] -= price
    shown = re.fullmatch(r"(\w+) ([0-9][0-9,]*)", card)
    if shown and shown[1] in names:
        owed[f"currency.{names[shown[1]]}"] += figure(shown[2])
    elif card == "Character":
        if after["owns.characters"] != before["owns.characters"] + 1:
            faults.append(f"{where}: a character's card gave {after['owns.characters'] - before['owns.characters']}")
    else:
        faults.append(f"{where}: the card {card!r}")
        return
    if card not in sent and card != "Dynamite 200" and not refused:
        faults.append(f"{where}: {card} is no card of the table sent, which was not refused")
    moved = {key: after[key] - before[key] for key in balances}
    if any(moved[key] != owed[key] and after[key] != 1000000000 for key in balances):
        faults.append(f"{where}: the card {card} for {price} {currency} moved {moved}")

token, road, again = (acts(open(f"{part}-{launch}.out").read()) for part in ("cards", "road", "again"))
# The token event's deals.
for number, act in enumerate(token[:3], 1):
    where = f"deal {number}"
    label = act["text.Price/Label"][0]
    currency = ("token" if act["shown.Price/Token"] == ["yes"] else "dynamite" if act["shown.Price/Dynamite"] == ["yes"]
                else next((name for word, name in icons.items() if word in act["sprite.Price/Currency"][0]), "?")
                if act["shown.Price/Currency"] == ["yes"] else None)
    if act["state"] != ["GachaState"]:
        if held(act, 0) != held(act, -1):
            faults.append(f"{where}: no cards, and the balances moved from {held(act, 0)} to {held(act, -1)}")
        continue
    price = 0 if label == "Free" else figure(label)
    if price is None or label != "Free" and (price < 1 or currency is None):
        faults.append(f"{where}: cards for \"{label}\" in {currency}")
        continue
    if (label, None if label == "Free" else currency) not in prices and label != "Free":
        faults.append(f"{where}: cards for {label} {currency}, a price that the server did not send: {prices}")
    paid(act, where, price, currency)
# The road's first card, killed as it turned: nothing was paid but the claim, and the next launch deals the cards owed,
# which pay once.
killed = token[3]
if killed["shown.Footer/Free"] != ["yes"]:
    faults.append("the road's first card is not the free cards")
owed = road[0]
if owed["state"] != ["GachaState"]:
    faults.append(f"the cards owed are not dealt at the next launch: {owed['state']}")
else:
    before = held(killed, 0)
    if {key: value for key, value in held(owed, 0).items() if key != "cascade-offer.claimed"} != {
            key: value for key, value in before.items() if key != "cascade-offer.claimed"}:
        faults.append(f"the kill as the cards turned left {held(owed, 0)}, from {before}")
    if held(owed, 0)["cascade-offer.claimed"] != before["cascade-offer.claimed"] + 1:
        faults.append("the kill lost the road's claim")
    paid(owed, "the cards owed", 0, None)
for number, act in enumerate(road[1:], 2):
    where = f"the road's card {number}"
    price = figure(act["text.Row/Label"][0]) if act["shown.Footer/Dynamite"] == ["yes"] else 0
    if held(act, -1)["cascade-offer.claimed"] != held(act, 0)["cascade-offer.claimed"] + 1:
        faults.append(f"{where}: not claimed")
    paid(act, where, price, "dynamite")
last = held(road[-1], -1)
if held(again[0], 0) != last or again[0]["state"] != ["HomeState"]:
    faults.append(f"the next launch finds {held(again[0], 0)} at {again[0]['state']}, where the last left {last}")
print("; ".join(faults) if faults else "drawn: " + ", ".join(act.get("card", ["-"])[0] for act in token[:3] + road))
PYTHON
    )
    [[ $verdict == drawn:* ]] || { echo "$cards$road" | grep -v '^_Z' && echo "$verdict" && return 1; }
    echo "$verdict"
}

for ((n = 0; n < launches; n++)); do
    configure "$n"
    alongside "trip-$n" drawn "$n" </dev/null
done
together
