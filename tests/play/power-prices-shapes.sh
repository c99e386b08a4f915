# The powers' prices served by the backend in the shapes that the unit sweep of the upgrade prices makes of the table
# from its records' keys (UpgradePricesTest's sweep writes them): the list in each of its shapes (emptied, cut to one,
# missing an entry, with one twice, with a hole, with an entry that the game does not know), and its first entry,
# Orrin's magnet's first level, with each of its keys unknown and its price at each of its edges. Each launch serves
# one shape and plays the character's screen on Orrin: each power's row shows the server's price, one more than the
# game's own ("500/11"), or the game's own ("500/10") where the table or the power was refused, told. The magnet, which
# the shapes change, is bought up to its last level, and every other power once: each upgrade that the player can pay
# takes the price that its row shows and fills the one pip more that the save keeps; one that they cannot pay takes
# nothing, and says what is missing; none is offered for nothing. The next launch shows the levels kept, and its video
# upgrade raises one more for nothing but the video. The game never stops.
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf files server.log shapes.tsv ./*.jsonc ./*.log ./*.png save-*
mkdir files
sweep=UpgradePricesTest.EveryShapeOfTheYardsAndThePowersTablesPricesEachStepAsTheServerOrTheGame
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
# Every shape that the sweep plays of the powers' table: the sweep keeps those of the list and of its first entry.
grep -P '^QV_CHARACTER_UPGRADES\t' shapes.tsv >played.tsv
(($(wc -l <played.tsv) >= 15)) || { cat sweep.log && echo "the sweep wrote too few shapes of the powers' table" && exit 1; }
# And one that the sweep does not make: Orrin's magnet with twelve levels, its first level given six times over after
# its own six, of which its row shows ten.
python3 - <<'PYTHON' >>played.tsv
import json
shape = next(line.split("\t") for line in open("played.tsv") if line.split("\t")[1] == "the list with [0] twice")
entries = json.loads(shape[2])
print("QV_CHARACTER_UPGRADES", "the list with [0] seven times", json.dumps(entries + entries[:1] * 5), sep="\t")
PYTHON

"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
rows=CharacterSelection/Canvas/Content/Powers/Panel/Rows
powers=(Magnet Helmet Plane Doubler)

# usage: row POWER: script lines that print what the row of POWER shows: whether its upgrade is offered, its label and
# the size of its letters, its tick and video, the balance, the dialog in front, and each of its ten pips, shown and
# filled.
row() {
    printf 'print button.Rows/%s/Upgrade\nprint text.%s/%s/Upgrade/Face/Label\nprint letters.%s/%s/Upgrade/Face/Label\n' \
        "$1" "$rows" "$1" "$rows" "$1"
    printf 'print shown.%s/%s/Done\n' "$rows" "$1"
    printf 'print shown.%s/%s/Video\nprint currency.%s\nprint dialog\n' "$rows" "$1" "${1,,}"
    for pip in {0..9}; do printf 'print shown.%s/%s/Pips/Pip%s\nprint sprite.%s/%s/Pips/Pip%s\n' \
        "$rows" "$1" "$pip" "$rows" "$1" "$pip"; done
}
# usage: buy POWER: script lines that tap the row's upgrade where it is offered, close the dialog that says what is
# missing where one opens, and print the row before and after.
buy() {
    row "$1"
    printf 'if button.Rows/%s/Upgrade == yes then tap Rows/%s/Upgrade\nseconds 0.8\nprint dialog\n' "$1" "$1"
    printf 'if dialog == NoCurrencyDialogState then shot missing-$SHAPE.png\n'
    printf 'if dialog == NoCurrencyDialogState then tap Close\nuntil dialog == none within 5\n'
    row "$1"
}
open='until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 5
tap 270 620
until state == CharacterSelectionState
seconds 2
'
close='tap Close
until state == HomeState within 10
seconds 1
'
# The magnet up to its last level and one tap more, every other power once.
buys="$open$(for _ in {1..11}; do buy Magnet; done; for power in Helmet Plane Doubler; do buy "$power"; done)
shot powers-\$SHAPE.png
$close"
# The next launch: the rows as kept, then the video upgrade where it is offered.
again="$open$(for power in "${powers[@]}"; do row "$power"; done)
if button.UpgradeForVideo == yes then tap UpgradeForVideo
if dialog != none then tap AdCard/Panel/Buttons/Accept
until dialog == none within 20
seconds 2
$(for power in "${powers[@]}"; do row "$power"; done)
$close"

# usage: kept SAVE: Orrin's four levels as the save keeps them, as "MAGNET HELMET PLANE DOUBLER".
kept() {
    python3 - "$1/stores.db" <<'PYTHON'
import json, sqlite3, sys
record = json.loads(sqlite3.connect(sys.argv[1]).execute("select value from entries where key = '0'").fetchone()[0])
print(*record["cS"]["cs"]["uLs"][0])
PYTHON
}

# usage: trip N: launch N's shape served; the launch that downloads the table, the one that buys the powers at the
# character's screen from the cache, and the next, which shows what was kept and offers the video.
trip() {
    local name
    name=$(sed -n "$(($1 + 1))p" played.tsv | cut -f2)
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"files/$1.json"
    sed -e "0,/^{/s|^{|{\n  \"cIsCs\": [{\"t\": \"QV_CHARACTER_UPGRADES\", \"u\": \"$server/static/$1.json\", \"sha\": \"$(sha256sum "files/$1.json" | cut -d' ' -f1)\"}],|" \
        "$bundled" >"$1.jsonc"
    local launch=(--data "save-$1" --set "server=$server" --set "configuration=$1.jsonc")
    "$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" - <<<$'until state == HomeState\nseconds 5' >"first-$1.log" 2>&1 ||
        { cat "first-$1.log" && echo "$name: the game stopped" && return 1; }
    # Without a network the video is not offered, and every row shows its price.
    "$BRISKLANE_BIN/playtest" "${launch[@]}" --set network=off - <<<"${buys//\$SHAPE/$1}" >"bought-$1.log" 2>&1 ||
        { cat "bought-$1.log" && echo "$name: the game stopped" && return 1; }
    kept "save-$1" >"kept-$1.log"
    "$BRISKLANE_BIN/playtest" "${launch[@]}" - <<<"$again" >"again-$1.log" 2>&1 ||
        { cat "again-$1.log" && echo "$name: the game stopped" && return 1; }
    kept "save-$1" >>"kept-$1.log"
    python3 - "$name" "$1" <<'PYTHON'
import json, re, sys
name, n = sys.argv[1:]
first, bought, again = (open(f"{log}-{n}.log").read() for log in ("first", "bought", "again"))
after, relaunched = ([int(level) for level in line.split()] for line in open(f"kept-{n}.log").read().splitlines())
powers = ["Magnet", "Helmet", "Plane", "Doubler"]
server, own = [11, 21, 36, 56, 81, 121], [10, 20, 35, 55, 80, 120]


def fail(why):
    sys.exit(f"{name}: {why}")


def figure(text):
    """The least and the most that a figure of the button may stand for, never rounded up: "12.3K" is 12,300 to 12,399,
    "999K" 999,000 to 999,999."""
    units = {"K": 1000, "M": 1000000, "B": 1000000000}
    if text[-1] not in units: return int(text.replace(",", "")), int(text.replace(",", ""))
    least = round(float(text[:-1].replace(",", "")) * units[text[-1]])
    return least, least + units[text[-1]] // (10 if "." in text else 1) - 1


def readings(output):
    """Each row as printed, in order: its power, whether its upgrade is offered, its label and the size of its letters,
    its tick and video, the balance, the dialog in front, and its levels shown and filled."""
    found = []
    for line in output.splitlines():
        key, _, value = line.partition("=")
        if key.startswith("button.Rows/"):
            found.append({"power": key.split("/")[1], "offered": value == "yes", "levels": 0, "level": 0})
        elif not found or line.startswith(" "):
            continue
        elif key.endswith("/Upgrade/Face/Label"):
            found[-1]["letters" if key.startswith("letters.") else "label"] = value
        elif key.endswith("/Done") or key.endswith("/Video"):
            found[-1][key.rsplit("/", 1)[1].lower()] = value == "yes"
        elif key.startswith("currency."):
            found[-1]["balance"] = int(value)
        elif key == "dialog":
            found[-1]["opened" if "dialog" in found[-1] else "dialog"] = value
        elif re.search(r"/Pips/Pip[0-9]$", key):
            if key.startswith("shown.") and value == "yes": found[-1]["levels"] += 1
            if key.startswith("sprite.") and value == "Full": found[-1]["level"] += 1
    return found


rows = readings(bought)
taken = {power: [] for power in powers}
starts = {}
for before, later in zip(rows[0::2], rows[1::2]):
    power = before["power"]
    starts.setdefault(power, before["level"])
    if not before["offered"]:
        if not before["done"] or before["level"] < before["levels"]:
            fail(f"{power}'s row offers nothing at level {before['level']} of {before['levels']}")
        continue
    if float(before["letters"]) < 0.7:
        fail(f"{power}'s row shows \"{before['label']}\" at {before['letters']} of its size")
    (least, most), (price, highest) = (figure(shown) for shown in before["label"].split("/"))
    balance = before["balance"]
    if not least <= balance <= most: fail(f"{power}'s row shows {before['label']} where the player holds {balance}")
    if price < 1: fail(f"{power}'s level {before['level'] + 1} is offered for {price}")
    if balance - later["balance"] in range(price, highest + 1):
        price = balance - later["balance"]
    if balance >= price:
        if before["opened"] != "none": fail(f"{power}'s upgrade for {price} opened {before['opened']}")
        if later["balance"] != balance - price:
            fail(f"{power}'s upgrade took {balance - later['balance']}, not the {price} that its row shows")
        if later["level"] != before["level"] + 1:
            fail(f"{power}'s upgrade for {price} shows level {later['level']} after {before['level']}")
        taken[power].append(price)
    elif later["balance"] != balance or later["level"] != before["level"] or \
            before["opened"] != "NoCurrencyDialogState":
        fail(f"{power}'s upgrade for {price}, which the player cannot pay, took {balance - later['balance']} "
             f"and showed level {later['level']} after {before['level']}, or said nothing")
ends = {row["power"]: row for row in rows}
if [ends[power]["level"] for power in powers] != after:
    fail(f"the screen showed the levels {[ends[power]['level'] for power in powers]}, the save keeps {after}")
# The magnet is bought to its end, or to a price that the player cannot pay; a row at the game's own prices is told.
magnet = ends["Magnet"]
if magnet["level"] < magnet["levels"] and magnet["balance"] >= figure(magnet["label"].split("/")[1])[0]:
    fail(f"the magnet stopped at level {magnet['level']} of {magnet['levels']}")
for power in powers:
    prices, start = taken[power], starts[power]
    if prices and prices == own[start:start + len(prices)]:
        told = 'The item table "QV_CHARACTER_UPGRADES" was refused' in first or \
            f'The character "orrin"\'s power "{power.lower()}" was refused' in first
        if not told: fail(f"{power} costs the game's own {prices}, and no word of why")
    elif power != "Magnet" and prices != server[start:start + len(prices)]:
        fail(f"{power} costs {prices}: neither the server's price nor the game's own")

# A power served more levels than its row shows keeps those that it shows, and the others are told of.
served = json.load(open(f"files/{n}.json"))
for power in powers:
    levels = sum(1 for entry in served if isinstance(entry, dict) and entry.get("c") == "orrin" and
                 entry.get("r") == power.lower())
    if levels > ends[power]["levels"] and "levels that a power has" not in first and \
            ends[power]["levels"] == 10:
        fail(f"{power} was served {levels} levels and shows {ends[power]['levels']}, with no word of why")

shown = readings(again)
if [row["level"] for row in shown[:4]] != after:
    fail(f"the next launch shows the levels {[row['level'] for row in shown[:4]]} where the save kept {after}")
video = [row["power"] for row in shown[:4] if row["video"]]
raised = [before["power"] for before, later in zip(shown[:4], shown[4:]) if later["level"] != before["level"]]
if raised != video[:1] or any(later["balance"] != before["balance"] for before, later in zip(shown[:4], shown[4:])):
    fail(f"the video offered on {video} raised {raised}, or took a balance")
if [row["level"] for row in shown[4:]] != relaunched:
    fail(f"the screen shows the levels {[row['level'] for row in shown[4:]]} after the video, the save {relaunched}")
print(f"{name}: took {', '.join(f'{power} {taken[power]}' for power in powers)}; kept {after}, "
      f"then {relaunched} by video")
PYTHON
}

launches=$(wc -l <played.tsv)
for ((n = 0; n < launches; n++)); do alongside "trip-$n" trip "$n" </dev/null; done
together
cat trip-*.log
