# The digging board killed at the moments that write it loses nothing and pays nothing twice. The tutorial's four free
# digs are given once, also across leaving the board and a relaunch. On the second level, a bomb's blast is saved
# with the bomb and its token, whether the driver's `kill` ends the game while it plays or a real kill -9 falls on
# either side of its write; and the dig
# that finds the level's last artifact is saved with its token, so that a game killed while the chest opens finds the
# level done and pays the chest, once, when the board next opens, and the gold that a tile paid before is not paid
# again. The lucky cards that the sixth level's chest pays, killed before a card is picked, are dealt at the next
# launch, and pay the card picked, once.
source "$(dirname "$0")/support/digging.bash"
source "$(dirname "$0")/support/kill9.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >digging.jsonc
options=(--set configuration=digging.jsonc)
home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'
open="$home
tap OpenDiggingEvent
until state == DiggingEventState
until digging-event.busy == no within 10
seconds 2"
# Without waiting for the board: one that owes its chest opens it first.
enter="$home
tap OpenDiggingEvent
until state == DiggingEventState
seconds 1"
free=Middle/Counters/Tokens/Amount
play() { "$BRISKLANE_BIN/playtest" --data save "${options[@]}" "$@" -; }

# A save on the second level with 20 tokens. The tutorial's free digs are spent across leaving the board and a
# relaunch, and once they are spent the first level is dug on the player's own tokens.
rm -rf save
play --profile veteran --set time=2027-01-18T12:00:00Z <<SCRIPT
$open
expect text.$free == 4
tap Grid/Tile2-2/Dirt
tap Grid/Tile2-1/Dirt
seconds 1
expect text.$free == 2
tap Close
until state == HomeState within 10
tap OpenDiggingEvent
until state == DiggingEventState
until digging-event.busy == no within 10
seconds 2
expect text.$free == 2
expect digging-event.tile.2-2 == 0
SCRIPT
play <<SCRIPT
$open
expect text.$free == 2
tap Grid/Tile2-3/Dirt
tap Grid/Tile1-1/Dirt
seconds 1
expect currency.token == 0
expect text.$free == 0
tap Grid/Tile1-2/Dirt
seconds 1
expect digging-event.tile.1-2 == 1
grant token 21
tap Grid/Tile1-2/Dirt
$(digging_next 2)
expect currency.token == 20
seconds 1
tap Close
until state == HomeState within 10
SCRIPT
cp -r save second-level

# The bomb at the foot of the first column: three tiles above it break, and the pebble at the top of the column keeps
# one dig. Killed by the driver a few frames after the tap, or by SIGKILL at some moment of the blast, the relaunched
# board has the whole blast and the one token that it cost.
bomb="$open
tap Grid/Tile4-0/Dirt"
blasted="$open
expect digging-event.level == 2
expect digging-event.tile.4-0 == 0
expect digging-event.tile.2-0 == 0
expect digging-event.tile.1-0 == 0
expect digging-event.tile.0-0 == 0
expect digging-event.tile.3-0 == 1
expect digging-event.artifacts == 0/2
expect currency.token == 19
expect text.$free == 19"
for frames in 0 1 3 8 20; do
    echo "killed $frames frames into the blast"
    rm -rf save && cp -r second-level save
    play <<<"$bomb"$'\n'"frames $frames"$'\nkill'
    play <<<"$blasted"
done
# The real kill is timed from just before the tap, so that it falls on either side of the dig's write: the board has
# the bomb, its token and its whole blast, or none of them.
column=$(printf 'print digging-event.tile.%s-0\n' 0 1 2 3 4)$'\nprint digging-event.artifacts\nprint currency.token'
board() {
    play <<<"$open"$'\n'"$column" | grep -E '^(digging-event|currency)\.'
}
rm -rf save && cp -r second-level save
untouched=$(board)
for delay in 0 0.01 0.014 0.018 0.025 0.05 0.2; do
    echo "SIGKILL $delay s after the bomb's tap began"
    rm -rf save && cp -r second-level save
    kill9 killed.txt "$delay" --data save "${options[@]}" <<<"$open"$'\nprint frame\ntap Grid/Tile4-0/Dirt\nseconds 600'
    relaunched=$(board)
    [[ $relaunched == "$untouched" ]] && echo "  the dig had not reached the save" && continue
    play <<<"$blasted"
done

# The coin, a gold tile, then the key's two tiles: the last dig finishes the level, whose chest holds 5 dynamite.
chest="$open
tap Grid/Tile0-1/Dirt
until digging-event.busy == no within 10
tap Grid/Tile1-1/Dirt
until digging-event.busy == no within 10
seconds 1
print currency.bar-gold
print currency.dynamite
tap Grid/Tile0-2/Dirt
tap Grid/Tile1-2/Dirt"
# Whenever the kill came, the board shows the level done or the next one, and once it has moved on the chest has paid
# once, with the two gold tiles that were not dug, and the one that was dug nothing more.
paid() {
    play <<SCRIPT
$enter
expect currency.token == 16
$(digging_next 3)
expect currency.token == 16
expect currency.dynamite == $(($2 + 5))
expect currency.bar-gold == $(($1 + 40))
SCRIPT
}
rm -rf save && cp -r second-level save
play <<<"$chest"$'\n'"until digging-event.artifacts == 2/2 within 5"$'\nseconds 1.5\nexpect digging-event.level == 2\nkill' |
    tee chest.txt
gold=$(sed -n 's/^currency.bar-gold=//p' chest.txt) dynamite=$(sed -n 's/^currency.dynamite=//p' chest.txt)
# Killed in the chest's animation: the level stands finished, and opening the board opens the chest.
play <<SCRIPT
$enter
expect digging-event.level == 2
expect digging-event.tile.1-2 == 0
expect digging-event.artifacts == 2/2
expect currency.dynamite == $dynamite
until dialog == RewardDialogState within 20
SCRIPT
rm -rf save && cp -r second-level save
play <<<"$chest"$'\n'"until digging-event.artifacts == 2/2 within 5"$'\nseconds 1.5\nkill' >/dev/null
paid "$gold" "$dynamite"
for delay in 0 0.02 0.1 0.3 0.6; do
    echo "SIGKILL $delay s after the last dig"
    rm -rf save && cp -r second-level save
    kill9 killed.txt "$delay" --data save "${options[@]}" <<<"$chest"$'\nprint frame\nseconds 600'
    paid "$gold" "$dynamite"
done

# The sixth level's chest pays lucky cards; the game is killed while they are dealt, before a card is picked. The next
# launch deals them, on the seventh level, and pays the card picked, once; the launch after deals none.
rm -rf save && cp -r second-level save
play <<SCRIPT >/dev/null
$open
grant token 3000
$(dig_levels 2 5)
$(dig 6)
until state == GachaState within 20
seconds 2
expect digging-event.level == 7
kill
SCRIPT
currencies="bar-gold diamond dynamite magnet helmet plane doubler"
play <<SCRIPT | tee cards.txt
until state == GachaState within 20
seconds 5
$(for currency in $currencies; do echo "print currency.$currency"; done)
print owns.characters
tap Gacha/Canvas/Content/Table/Card2
until card != none within 3
print card
until dialog == RewardDialogState within 10
tap Close
until state == HomeState within 20
seconds 1
$(for currency in $currencies; do echo "print currency.$currency"; done)
print owns.characters
expect digging-event.level == 7
SCRIPT
python3 - cards.txt <<'PYTHON'
import re, sys
lines = [line.split("=", 1) for line in open(sys.argv[1]).read().splitlines() if re.match(r"[\w.-]+=", line)]
values = {}
for key, value in lines:
    values.setdefault(key, []).append(int(value.replace(",", "")) if key != "card" else value)
names = {"GoldBar": "bar-gold", "Diamond": "diamond", "Dynamite": "dynamite", "Magnet": "magnet", "Helmet": "helmet",
         "Plane": "plane", "Doubler": "doubler"}
names = {name: f"currency.{currency}" for name, currency in names.items()}
card = values["card"][0]
moved = {key: values[key][1] - values[key][0] for key in list(names.values()) + ["owns.characters"]}
shown = re.fullmatch(r"(\w+) ([0-9,]+)", card)
owed = dict.fromkeys(moved, 0)
if card == "Character":
    owed["owns.characters"] = 1
elif shown and shown[1] in names:
    owed[names[shown[1]]] = int(shown[2].replace(",", ""))
if card != "Character" and not (shown and shown[1] in names) or moved != owed:
    sys.exit(f"the cards owed showed {card} and moved {moved}")
PYTHON
play <<<"$home"$'
seconds 3
expect state == HomeState
expect dialog == none'
