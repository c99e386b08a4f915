# The digging event's schedule served in the shapes that the manager's sweep makes of it (DiggingEventManagerTest
# writes them): two entries of the event running at once, each list emptied, cut, missing or doubling an entry, holed,
# with a stranger, and each field of the first entry gone, null, unknown or at its edges, on the sweep's own day. A
# veteran opens the board from home and digs as a new player does: the tutorial's free digs find the first level's key,
# whose chest pays what its dialog shows with what the tiles hid, and on the next level each tile that shows a prize
# is dug, each dig taking its token and paying what its tile showed. The game is killed there and launched again. The game never stops; the board is offered
# wherever the schedule holds an entry that it can run; every balance moves by exactly what was shown, and the next
# launch finds the level, the board and the balances as they were left, and pays nothing again.
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf files ./*.jsonc ./*.log ./save-* ./*.png
mkdir files
rm -f shapes.tsv
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" \
    --gtest_filter=DiggingEventManagerTest.EveryShapeOfTheScheduleRunsAnEventThatTheGameHasOrIsTold >sweep.log
# Those of the second entry stand behind the first, which runs: the sweep holds them.
awk -F'\t' '$1 == "dEC" && $2 !~ /^\[1\]/' shapes.tsv >played.tsv
launches=$(wc -l <played.tsv)
((launches > 40)) || { echo "the sweep wrote $launches shapes of the schedule" && exit 1; }
echo "$launches launches"
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
day=2031-05-05T12:00:00Z

# usage: configure N: writes N.jsonc, the game's configuration with launch N's shape of the schedule, and the events
# whose pop-ups come first left out.
configure() {
    sed -n "$(($1 + 1))p" played.tsv | cut -f2 >"files/$1.name"
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"files/$1.json"
    python3 - "$bundled" "files/$1.json" >"$1.jsonc" <<'PYTHON'
import sys
text = open(sys.argv[1]).read()
start = text.index('"dEC": [')
end = text.index("\n", start)
text = text[:start] + '"dEC": ' + open(sys.argv[2]).read().strip() + "," + text[end:]
for name in ("lOFILEs", "cOs", "7Dsir", "eM"):
    text = text.replace(f'"{name}": [', f'"{name}Off": [', 1)
print(text, end="")
PYTHON
}

held='print currency.bar-gold
print currency.diamond
print currency.dynamite
print currency.token
print digging-event.level'
# usage: board ROWS COLUMNS: prints what each tile of the level shown holds: the prize that it shows, its picture, and
# the digs that it still takes.
board() {
    local row column
    for ((row = 0; row < $1; row++)); do
        for ((column = 0; column < $2; column++)); do
            printf 'print %s.Grid/Tile%s-%s/Prize%s\n' text $row $column /Amount sprite $row $column ""
            echo "print digging-event.tile.$row-$column"
        done
    done
}
# usage: gold ROWS COLUMNS: digs once each tile of the level shown that shows a prize, while the level is the second.
gold() {
    local row column
    for ((row = 0; row < $1; row++)); do
        for ((column = 0; column < $2; column++)); do
            echo "until digging-event.busy == no within 40"
            echo "if digging-event.level == 2 then if dialog == none then if text.Grid/Tile$row-$column/Prize/Amount != \"\" then tap Grid/Tile$row-$column/Dirt"
        done
    done
}
opened='until state == HomeState within 20
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
print button.OpenDiggingEvent
if button.OpenDiggingEvent == no then kill
tap OpenDiggingEvent
until state == DiggingEventState within 10
until digging-event.busy == no within 10
seconds 3'

# usage: dug N: the board opened and dug, the game killed on the second level, and the launch after.
dug() {
    local first again verdict launch=(--data "save-$1" --set "configuration=$1.jsonc" --set "time=$day")
    echo "launch $1: $(cat "files/$1.name")"
    first=$("$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" - 2>&1 <<SCRIPT
$opened
shot board-$1.png
print frame
$held
$(board 4 4)
tap Grid/Tile0-0/Dirt
seconds 1
tap Grid/Tile1-1/Dirt
seconds 1
tap Grid/Tile1-2/Dirt
until dialog == RewardDialogState within 10
seconds 1
print text.RewardDialogState/Panel/Amounts/Single/Amount
tap Close
until digging-event.level == 2 within 40
until digging-event.busy == no within 40
seconds 1
$held
grant token 30
print frame
$held
$(board 5 5)
$(gold 5 5)
seconds 2
$held
$(board 5 5)
kill
SCRIPT
    ) || { echo "$first" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    if ! grep -qx 'button.OpenDiggingEvent=yes' <<<"$first"; then
        grep -qE '^the document: (null|emptied)$' "files/$1.name" ||
            { echo "$first" && echo "the board is not offered" && return 1; }
        echo "no entry: no board"
        return 0
    fi
    again=$("$BRISKLANE_BIN/playtest" "${launch[@]}" - 2>&1 <<SCRIPT
$opened
print frame
$held
$(board 5 5)
SCRIPT
    ) || { echo "$again" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    verdict=$(FIRST=$first AGAIN=$again python3 - <<'PYTHON'
import os

# The printed lines, cut at each "frame=" into the parts of the walk.
def parts(output):
    blocks = [[]]
    for line in output.splitlines():
        key, equals, value = line.strip().partition("=")
        if key == "frame":
            blocks.append([])
        if equals:
            blocks[-1].append((key, value))
    return [{key: [value for k, value in block if k == key] for key, _ in block} for block in blocks[1:]]

def whole(text):
    return int(text.replace(",", "").lstrip("+")) if text.replace(",", "").lstrip("+").isdigit() else 0

balances = ("currency.bar-gold", "currency.diamond", "currency.dynamite", "currency.token")
faults = []
first, second = parts(os.environ["FIRST"])
# The first level, dug on the tutorial's free digs: its chest pays what its dialog shows, with the gold that every tile
# of the level still hid, and takes no token.
hidden = sum(whole(value) for key, values in first.items() if key.endswith("/Prize/Amount") for value in values)
chest = whole(first["text.RewardDialogState/Panel/Amounts/Single/Amount"][0])
before = {key: whole(first[key][0]) for key in balances}
after = {key: whole(first[key][1]) for key in balances}
owed = dict.fromkeys(balances, 0)
owed["currency.bar-gold"] = hidden + chest
moved = {key: after[key] - before[key] for key in balances}
if chest < 1 or moved != owed or first["digging-event.level"] != ["1", "2"]:
    faults.append(f"the first level's chest showed {chest} with {hidden} hidden, and moved {moved}, "
                  f"levels {first['digging-event.level']}")
# Each dig on the next level takes a token, and pays the prize that its tile showed where it breaks it.
tiles = sorted(key[len("digging-event.tile."):] for key in second if key.startswith("digging-event.tile."))
digs = {tile: [int(value) for value in second[f"digging-event.tile.{tile}"]] for tile in tiles}
prizes = {tile: whole(second[f"text.Grid/Tile{tile}/Prize/Amount"][0]) for tile in tiles}
dug = sum(before - after for before, after in digs.values())
# A prize's currency by its picture (img_GoldSmallPile, img_DiamondSingle).
kinds = {"Gold": "currency.bar-gold", "Diamond": "currency.diamond", "Dynamite": "currency.dynamite"}
kind = {tile: next((currency for word, currency in kinds.items()
                    if word in second[f"sprite.Grid/Tile{tile}/Prize"][0]), None) for tile in tiles}
broken = [tile for tile, (before, after) in digs.items() if before > 0 and after == 0 and prizes[tile]]
paid = sum(prizes[tile] for tile in broken)
before = {key: whole(second[key][0]) for key in balances}
after = {key: whole(second[key][1]) for key in balances}
owed = dict.fromkeys(balances, 0)
owed["currency.token"] = -dug
for tile in broken:
    if kind[tile] is None:
        faults.append(f"the tile {tile} shows {prizes[tile]} of {second[f'sprite.Grid/Tile{tile}/Prize'][0]}")
        continue
    owed[kind[tile]] += prizes[tile]
moved = {key: after[key] - before[key] for key in balances}
# The digs that found the level's artifact pay its chest too, with what its tiles still hid.
finished = second["digging-event.level"] != ["2", "2"]
if dug < 1 or paid < 1 or moved["currency.token"] != -dug or not finished and moved != owed or finished and (
        any(moved[key] < owed[key] for key in balances if key != "currency.token")):
    faults.append(f"{dug} digs of the tiles showing {paid} ({owed}) moved {moved}")
# The launch after the kill finds what the dig left, and pays nothing again.
(again,) = parts(os.environ["AGAIN"])
for key in balances + ("digging-event.level",) + tuple(f"digging-event.tile.{tile}" for tile in tiles):
    if again[key][0] != second[key][-1]:
        faults.append(f"after the kill {key} reads {again[key][0]}, where the dig left {second[key][-1]}")
print("; ".join(faults) if faults else f"dug: a chest of {chest} with {hidden} hidden, {dug} digs for {paid}")
PYTHON
    )
    [[ $verdict == dug:* ]] || { echo "$first" && echo "$verdict" && return 1; }
    echo "$verdict"
}

for ((n = 0; n < launches; n++)); do
    configure "$n"
    alongside "trip-$n" dug "$n" </dev/null
done
together
