# The shop items' prices served in the configuration in the shapes that the unit sweep of those prices makes of the
# list from its record's keys (ShopItemPricesTest's sweep writes them): the list in each of its shapes, and its first
# entry, Football Orrin's pack at one gold bar more than his own 3,000, with its keys unknown and its price at each of
# its edges; beside each, the powers' table in a shape of the upgrade prices' sweep. Each launch serves one shape of
# each and buys Football Orrin at the character's screen: his button shows the server's 3,001, the price that the shape
# gives him, or his own 3,000 where the entry was refused, told; the purchase takes the price that the button shows, or
# takes nothing where the player cannot pay it and says what is missing. King Orrin, whom the store sells, costs the 7
# dynamite that the list's last entry gives his pack, as his button shows, or is sold by the store where the shape
# leaves that entry out. At the next launch Football Orrin is the player's, with
# the balance that the purchase left, and the helmet of the last one bought takes the server's price that its row shows
# (11, King Orrin's third level 36), or the game's own (10, 35) where the table was refused, told, and fills the pip
# that the save keeps. The game never stops.
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf files shapes.tsv ./*.jsonc ./*.shape ./*.log ./*.png save-*
sweep=ShopItemPricesTest.EveryShapeOfTheShopItemsPricesKeepsAPriceToPayOrNone
sweep+=:UpgradePricesTest.EveryShapeOfTheYardsAndThePowersTablesPricesEachStepAsTheServerOrTheGame
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
# The list's shapes and those of its first entry: the diamond vault's are the shop's.
grep -P '^iC\t' shapes.tsv | grep -vP '^iC\tthe list \[[12]\]\.' >played.tsv
grep -P '^QV_CHARACTER_UPGRADES\t' shapes.tsv >powers.tsv
(($(wc -l <played.tsv) >= 15 && $(wc -l <powers.tsv) >= 15)) ||
    { cat sweep.log && echo "the sweeps wrote too few shapes of the shop items or the powers" && exit 1; }
mkdir -p files
"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
label=CharacterSelection/Canvas/Content/Offer/Buy/Face/Label
browse=$(for _ in {1..9}; do printf 'tap Right\nseconds 0.6\n'; done)

helmet=CharacterSelection/Canvas/Content/Powers/Panel/Rows/Helmet
pips=$(for pip in {0..9}; do printf 'print sprite.%s/Pips/Pip%s\n' "$helmet" "$pip"; done)

# usage: trip N: launch N's shapes served; the launch that buys Football Orrin, and the next, which finds him owned
# and upgrades his helmet.
trip() {
    local name table
    name=$(sed -n "$(($1 + 1))p" played.tsv | cut -f2)
    table=$(($1 % $(wc -l <powers.tsv) + 1))
    sed -n "${table}p" powers.tsv | cut -f3 >"files/$1.json"
    python3 - "$bundled" "$(sed -n "$(($1 + 1))p" played.tsv | cut -f3)" "$server/static/$1.json" \
        "$(sha256sum "files/$1.json" | cut -d' ' -f1)" >"$1.jsonc" <<'PYTHON'
import re, sys
text, served, address, digest = open(sys.argv[1]).read(), *sys.argv[2:]
text = re.sub(r'^(\s*"iC": ).*,$', lambda line: line.group(1) + served + ",", text, count=1, flags=re.M)
table = f'{{"t": "QV_CHARACTER_UPGRADES", "u": "{address}", "sha": "{digest}"}}'
print(re.sub(r"^\{", lambda _: f'{{\n  "cIsCs": [{table}],', text, count=1, flags=re.M), end="")
PYTHON
    sed -n "${table}p" powers.tsv | cut -f2 >"table-$1.log"
    local launch=(--data "save-$1" --set "server=$server" --set "configuration=$1.jsonc")
    "$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" - >"bought-$1.log" 2>&1 <<SCRIPT ||
until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 5
tap 270 620
until state == CharacterSelectionState
seconds 2
$browse
expect texts.shown has "Football Orrin"
print text.$label
print currency.bar-gold
shot orrin-$1.png
tap Offer/Buy
seconds 3
print dialog
if dialog == NoCurrencyDialogState then tap Close
until dialog == none within 5
print currency.bar-gold
print owned.football_orrin
$(for _ in {1..13}; do printf 'tap Right\nseconds 0.6\n'; done)
expect texts.shown has "King Orrin"
print shown.CharacterSelection/Canvas/Content/Offer/Buy
print text.$label
print currency.dynamite
tap Buy
seconds 2
print button.Card/Panel/Buttons/Decline
if button.Card/Panel/Buttons/Decline == yes then tap Card/Panel/Buttons/Decline
seconds 1
print currency.dynamite
print owned.king_orrin
tap Close
until state == HomeState within 10
SCRIPT
        { cat "bought-$1.log" && echo "$name: the game stopped" && return 1; }
    # Without a network the video is not offered, and the helmet's row shows its price. The screen opens on the
    # character chosen: the last one bought.
    local middle=Orrin
    if grep -q '^owned.football_orrin=yes' "bought-$1.log"; then middle="Football Orrin"; fi
    if grep -q '^owned.king_orrin=yes' "bought-$1.log"; then middle="King Orrin"; fi
    echo "$middle" >"middle-$1.log"
    "$BRISKLANE_BIN/playtest" "${launch[@]}" --set network=off - >"again-$1.log" 2>&1 <<SCRIPT ||
until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 5
print owned.football_orrin
print currency.bar-gold
tap 270 620
until state == CharacterSelectionState
seconds 2
expect texts.shown has "$middle"
print text.$helmet/Upgrade/Face/Label
print currency.helmet
$pips
tap Rows/Helmet/Upgrade
seconds 2
print currency.helmet
$pips
tap Close
until state == HomeState within 10
SCRIPT
        { cat "again-$1.log" && echo "$name: the game stopped" && return 1; }
    python3 - "save-$1/stores.db" >"kept-$1.log" <<'PYTHON'
import json, sqlite3, sys
record = json.loads(sqlite3.connect(sys.argv[1]).execute("select value from entries where key = '0'").fetchone()[0])
characters = record["cS"]["cs"]
# Each character's place among them is his customization's index: Orrin's, Football Orrin's and King Orrin's helmets.
print(*(characters["uLs"][at][1] if len(characters["uLs"]) > at else 0 for at in (0, 9, 22)))
PYTHON
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"$1.shape"
    python3 - "$name" "$1" <<'PYTHON'
import json, re, sys
name, n = sys.argv[1:]
bought, again = (open(f"{log}-{n}.log").read() for log in ("bought", "again"))
value = lambda key, output, at=0: re.findall(rf"^{re.escape(key)}=(.*)$", output, re.M)[at]


def fail(why):
    sys.exit(f"{name}: {why}")


shown = value("text.CharacterSelection/Canvas/Content/Offer/Buy/Face/Label", bought).replace(",", "")
# Millions and billions are shortened, never rounded up: "1B" is a billion up to two, "1.5M" 1,500,000 to 1,599,999.
units = {"K": 1000, "M": 1000000, "B": 1000000000}
unit = units.get(shown[-1], 0)
least = round(float(shown[:-1]) * unit) if unit else int(shown)
price = least
before, after = int(value("currency.bar-gold", bought)), int(value("currency.bar-gold", bought, 1))
owned, dialog = value("owned.football_orrin", bought), value("dialog", bought)
if price < 1: fail(f"Football Orrin is offered for {price}")
if '"outfit_football_orrin" is no pack' in bought: fail("Football Orrin's own pack is refused as none of the game's")
if price == 3000 and '"iC"[0] was refused' not in bought and "missing [0]" not in name and "emptied" not in name:
    fail("Football Orrin costs his own 3,000 gold bars, and no word of why")
if price not in (3000, 3001) and '[0]."a"' not in name: fail(f"Football Orrin costs {price}: neither the server's nor his own")
if unit and before - after in range(least, least + unit // (10 if "." in shown else 1)): price = before - after
if before >= price:
    if before - after != price: fail(f"the purchase took {before - after}, not the {price} that the button shows")
    if owned != "yes" or dialog != "none": fail(f"Football Orrin bought for {price} is not the player's")
elif after != before or owned != "no" or dialog != "NoCurrencyDialogState":
    fail(f"Football Orrin, at {price} that the player cannot pay, took {before - after} or said nothing")
# King Orrin, whom the store sells for money, costs the 7 dynamite that the list gives his pack where it gives them, as
# his button shows; where it does not, his button sells him in the store, and a purchase cancelled there takes nothing.
served = [entry for entry in json.loads(open(f"{n}.shape").read()) if isinstance(entry, dict)]
listed = any(entry.get("id") == "com.korvalen.brisklane.king_orrin" and entry.get("a") == 7 for entry in served)
dynamite = [int(balance) for balance in re.findall(r"^currency.dynamite=(.*)$", bought, re.M)]
if value("shown.CharacterSelection/Canvas/Content/Offer/Buy", bought) == "yes":
    king = int(value("text.CharacterSelection/Canvas/Content/Offer/Buy/Face/Label", bought, 1).replace(",", ""))
    if not listed or king != 7: fail(f"King Orrin's button shows {king} dynamite, where the list gives his pack none")
    if dynamite[0] - dynamite[1] != king or value("owned.king_orrin", bought) != "yes":
        fail(f"King Orrin, shown at {king} dynamite, took {dynamite[0] - dynamite[1]}")
    if value("button.Card/Panel/Buttons/Decline", bought) == "yes": fail("King Orrin's dynamite price went to the store")
elif listed or dynamite[0] != dynamite[1] or value("owned.king_orrin", bought) != "no" or \
        value("button.Card/Panel/Buttons/Decline", bought) != "yes":
    fail("King Orrin's store purchase, cancelled, took something, or his listed price was not shown")
if value("owned.football_orrin", again) != owned or int(value("currency.bar-gold", again)) != after:
    fail("the next launch did not keep what the purchase left")
# The helmet of the character in the middle, the last one bought. A character of the store starts with two levels
# free, which the server's table leaves out: his third costs the server's first price.
table, middle = (open(f"{log}-{n}.log").read().strip() for log in ("table", "middle"))
server, own, at = (36, 35, 2) if middle == "King Orrin" else (11, 10, 1 if middle == "Football Orrin" else 0)
upgrade = int(value("text.CharacterSelection/Canvas/Content/Powers/Panel/Rows/Helmet/Upgrade/Face/Label",
                    again).split("/")[1])
helmets = [int(balance) for balance in re.findall(r"^currency.helmet=(.*)$", again, re.M)]
filled = [sum(1 for pip in re.findall(r"^sprite\..*/Helmet/Pips/Pip[0-9]=(.*)$", again, re.M)[at:at + 10] if pip == "Full")
          for at in (0, 10)]
kept = [int(level) for level in open(f"kept-{n}.log").read().split()][at]
if helmets[0] - helmets[1] != upgrade: fail(f"the helmet's upgrade took {helmets[0] - helmets[1]}, not {upgrade}")
if filled[1] != filled[0] + 1 or kept != filled[1]:
    fail(f"the helmet's upgrade showed level {filled[1]} after {filled[0]}, and the save keeps {kept}")
told = 'The item table "QV_CHARACTER_UPGRADES" was refused' in bought
if upgrade != server and not (upgrade == own and told):
    fail(f"with the powers' table {table}, {middle}'s helmet costs {upgrade}, and no word of why")
print(f"{name}: Football Orrin shown {price}, took {before - after}, owned {owned}; King Orrin "
      f"{value('owned.king_orrin', bought)}; with the powers {table}, {middle}'s helmet {upgrade}")
PYTHON
}

launches=$(wc -l <played.tsv)
for ((n = 0; n < launches; n++)); do alongside "trip-$n" trip "$n" </dev/null; done
together
cat trip-*.log
