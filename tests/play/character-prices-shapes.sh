# The shop items' prices served in the configuration in the shapes that the unit sweep of those prices makes of the
# list from its record's keys (ShopItemPricesTest's sweep writes them): the list in each of its shapes, and its first
# entry, Football Orrin's pack at one gold bar more than his own 3,000, with its keys unknown and its price at each of
# its edges. Each launch serves one shape and buys Football Orrin at the character's screen: his button shows the
# server's 3,001, the price that the shape gives him, or his own 3,000 where the entry was refused, told; the purchase
# takes the price that the button shows, or takes nothing where the player cannot pay it and says what is missing; he
# is the player's at the next launch, with the balance that the purchase left. The game never stops.
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf shapes.tsv ./*.jsonc ./*.log ./*.png save-*
sweep=ShopItemPricesTest.EveryShapeOfTheShopItemsPricesKeepsAPriceToPayOrNone
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
# The list's shapes and those of its first entry: the diamond vault's are the shop's.
grep -P '^iC\t' shapes.tsv | grep -vP '^iC\tthe list \[1\]\.' >played.tsv
(($(wc -l <played.tsv) >= 15)) || { cat sweep.log && echo "the sweep wrote too few shapes of the shop items" && exit 1; }
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
label=CharacterSelection/Canvas/Content/Offer/Buy/Face/Label
browse=$(for _ in {1..9}; do printf 'tap Right\nseconds 0.6\n'; done)

# usage: trip N: launch N's shape served; the launch that buys Football Orrin, and the next, which finds him owned.
trip() {
    local name
    name=$(sed -n "$(($1 + 1))p" played.tsv | cut -f2)
    python3 - "$bundled" "$(sed -n "$(($1 + 1))p" played.tsv | cut -f3)" >"$1.jsonc" <<'PYTHON'
import re, sys
text, served = open(sys.argv[1]).read(), sys.argv[2]
print(re.sub(r'^(\s*"iC": ).*,$', lambda line: line.group(1) + served + ",", text, count=1, flags=re.M), end="")
PYTHON
    local launch=(--data "save-$1" --set "configuration=$1.jsonc")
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
tap Close
until state == HomeState within 10
SCRIPT
        { cat "bought-$1.log" && echo "$name: the game stopped" && return 1; }
    "$BRISKLANE_BIN/playtest" "${launch[@]}" - >"again-$1.log" 2>&1 <<<$'until state == HomeState\nseconds 2\nprint owned.football_orrin\nprint currency.bar-gold' ||
        { cat "again-$1.log" && echo "$name: the game stopped" && return 1; }
    python3 - "$name" "$1" <<'PYTHON'
import re, sys
name, n = sys.argv[1:]
bought, again = (open(f"{log}-{n}.log").read() for log in ("bought", "again"))
value = lambda key, output, at=0: re.findall(rf"^{re.escape(key)}=(.*)$", output, re.M)[at]


def fail(why):
    sys.exit(f"{name}: {why}")


shown = value("text.CharacterSelection/Canvas/Content/Offer/Buy/Face/Label", bought).replace(",", "")
# Millions are shortened, never rounded up: "1000M" is a billion exactly, "1.5M" 1,500,000 to 1,599,999.
least = round(float(shown[:-1]) * 1000000) if shown.endswith("M") else int(shown)
price = least
before, after = int(value("currency.bar-gold", bought)), int(value("currency.bar-gold", bought, 1))
owned, dialog = value("owned.football_orrin", bought), value("dialog", bought)
if price < 1: fail(f"Football Orrin is offered for {price}")
if price == 3000 and '"iC"[0] was refused' not in bought and not name.endswith('"id" unknown') and \
        "missing [0]" not in name and "emptied" not in name:
    fail("Football Orrin costs his own 3,000 gold bars, and no word of why")
if price not in (3000, 3001) and '[0]."a"' not in name: fail(f"Football Orrin costs {price}: neither the server's nor his own")
if shown.endswith("M") and before - after in range(least, least + 100000): price = before - after
if before >= price:
    if before - after != price: fail(f"the purchase took {before - after}, not the {price} that the button shows")
    if owned != "yes" or dialog != "none": fail(f"Football Orrin bought for {price} is not the player's")
elif after != before or owned != "no" or dialog != "NoCurrencyDialogState":
    fail(f"Football Orrin, at {price} that the player cannot pay, took {before - after} or said nothing")
if value("owned.football_orrin", again) != owned or int(value("currency.bar-gold", again)) != after:
    fail("the next launch did not keep what the purchase left")
print(f"{name}: shown {price}, took {before - after}, owned {owned}")
PYTHON
}

launches=$(wc -l <played.tsv)
for ((n = 0; n < launches; n++)); do alongside "trip-$n" trip "$n" </dev/null; done
together
cat trip-*.log
