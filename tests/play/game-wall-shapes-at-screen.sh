# The game wall's section served in the shapes that the unit sweep of its document makes (GameWallTest writes them),
# an even sample of them and the reward's edges, each in a launch of its own: a new player, just through the tutorial,
# opens the wall from home and takes its gold bars, taps the tile again, and relaunches. The game never stops; each
# tile is an offer that the section sent, or one of the game's own; the reward pays once what its tile and its dialog
# show, and nothing more at the second tap or the next launch; and a reward that the section sent whole but the wall
# does not show is told of in the log.
source "$(dirname "$0")/support/new-player.bash"
source "$(dirname "$0")/support/side-by-side.bash"
# The checks below read short figures back as support/short_figures.py writes them.
support="$(dirname "$0")/support"
export PYTHONPATH="$support${PYTHONPATH:+:$PYTHONPATH}"
rm -rf ./*.jsonc ./*.out ./*.json ./*.name ./save-* ./*.png new-player
rm -f shapes.tsv
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" \
    --gtest_filter=GameWallTest.EveryShapeOfTheWallsSectionLaysOutOnlyWhatItSentAndARewardThatPays >sweep.log
total=$(grep -c $'^gWC\t' shapes.tsv)
((total > 0)) || { echo "the sweep wrote no shape of the wall" && exit 1; }
most=8
step=$(((total + most - 1) / most))
grep $'^gWC\t' shapes.tsv | awk -v step="$step" 'NR % step == 1' >played.tsv
# The reward's edges, which its tile and the balance must show whole.
grep $'^gWC\t' shapes.tsv | awk -F'\t' '$2 ~ /^"rA": (1|the cap|past the cap|a number in a text)$/' |
    grep -vxFf played.tsv >>played.tsv || true
launches=$(wc -l <played.tsv)
echo "$launches launches of $total shapes of the wall"
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"

# usage: configure N: writes N.jsonc, the game's configuration whose wall's section is launch N's shape.
configure() {
    sed -n "$(($1 + 1))p" played.tsv | cut -f2 >"$1.name"
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"$1.json"
    python3 - "$bundled" "$1.json" >"$1.jsonc" <<'PYTHON'
import sys
text = open(sys.argv[1]).read()
shape = open(sys.argv[2]).read().strip()
start = text.index('    "gWC": {')
end = text.index("\n    }", start) + len("\n    }")
print(text[:start] + '    "gWC": ' + shape + text[end:], end="")
PYTHON
    grep -q '"gWC": ' "$1.jsonc"
}

# A new player through the tutorials and one run after them, which is when home first offers the wall: each launch
# begins from this save.
first_steps() {
    "$BRISKLANE_BIN/playtest" --data new-player --set store-group=googleplay - <<<"$new_player_first_run"
    "$BRISKLANE_BIN/playtest" --data new-player --set store-group=googleplay - <<<"$new_player_first_vault"
    "$BRISKLANE_BIN/playtest" --data new-player --set store-group=googleplay - <<SCRIPT
until state == HomeState
$new_player_character
tap PlayGame
until state == RunnerState
autoplay 60
$save_me_to_game_over
tap Close
until state == HomeState
seconds 2
expect button.GameWall == yes
SCRIPT
}
first_steps >new-player.out 2>&1 || { cat new-player.out && echo "the new player's first steps failed" && exit 1; }

reward=Content/reward
wall='until state == HomeState within 30
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
print currency.bar-gold
tap GameWall
until state == GameWallState within 10
seconds 3
print gamewall.tiles
print gamewall.reward'
# usage: trip N: launch N's wall, its reward taken and tapped again, then a relaunch that opens the wall again.
trip() {
    local name output again
    name=$(cat "$1.name")
    cp -r new-player "save-$1"
    local launch=(--data "save-$1" --set store-group=googleplay --set "configuration=$1.jsonc" -)
    output=$("$BRISKLANE_BIN/playtest" "${launch[@]}" 2>&1 <<SCRIPT
$wall
print text.$reward/Active/Amount/Label
shot wall-$1.png
if button.$reward == yes then tap $reward
if dialog == none then seconds 1
print dialog
if dialog == RewardDialogState then print text.RewardDialogState/Panel/Amounts/Single/Amount
if dialog == RewardDialogState then until dialog == none within 8
if dialog == ToastDialogState then seconds 1
if dialog == ToastDialogState then print texts.shown
if dialog == ToastDialogState then shot full-$1.png
if dialog == ToastDialogState then tap Confirm
seconds 2
print currency.bar-gold
if button.$reward == yes then tap $reward
seconds 2
print dialog
if dialog == ToastDialogState then tap Confirm
until dialog == none within 8
print currency.bar-gold
tap Close
until state == HomeState within 10
SCRIPT
    ) || { echo "$output" && echo "launch $1 ($name): the game stopped" && return 1; }
    again=$("$BRISKLANE_BIN/playtest" "${launch[@]}" 2>&1 <<SCRIPT
$wall
print currency.bar-gold
SCRIPT
    ) || { echo "$again" && echo "launch $1 ($name): the relaunch stopped" && return 1; }
    printf '%s\n' "$output" >"$1.out"
    printf '%s\n' "$again" >"$1.again"
    python3 - "$1.json" "$name" "$1.out" "$1.again" "$reward" <<'PYTHON' || { echo "$output" && echo "$again" && return 1; }
import json, re, sys
output, again, reward = open(sys.argv[3]).read(), open(sys.argv[4]).read(), sys.argv[5]
def printed(text, key):
    return [line.split("=", 1)[1] for line in text.splitlines() if line.startswith(key + "=")]
def figure(text):
    return int(re.sub(r"[^0-9]", "", text)) if re.search(r"[0-9]", text) else None
# As a tile writes an amount.
from short_figures import short
def reads(text, amount):
    # A figure that writes the amount, in full or short, with a sign or a times before it.
    return text.lstrip("+x") in (f"{amount:,}", short(amount))
try:
    section = json.loads(open(sys.argv[1]).read())
except ValueError:
    section = None
section = section if isinstance(section, dict) else {}
sent = set()
for key in ("o", "a"):
    for offer in section.get(key) or []:
        if isinstance(offer, dict) and isinstance(offer.get("aId"), str):
            sent.add(offer["aId"])
faults = []
tiles = [tile for tile in (printed(output, "gamewall.tiles") or [""])[0].split(",") if tile]
for tile in tiles:
    if tile not in sent and tile not in ("reward", "hub", "com.korvalen.cloudkite"):
        faults.append(f"the tile {tile} was not sent")
bars = [figure(value) for value in printed(output, "currency.bar-gold")]
shown = (printed(output, f"text.{reward}/Active/Amount/Label") or ["none"])[0]
paid = bars[1] - bars[0]
ready = "reward" in tiles and (printed(output, "gamewall.reward") or [""])[0] == "ready"
amount = section.get("rA")
whole = (section.get("rE") is True and type(amount) is int and 1 <= amount <= 1000000000
         and type(section.get("rIH")) is int and 1 <= section["rIH"] <= 1000000000)
if ready:
    dialog = (printed(output, "text.RewardDialogState/Panel/Amounts/Single/Amount") or ["none"])[0]
    if paid and not (reads(shown, paid) and reads(dialog, paid)):
        faults.append(f"the tile showed {shown} and the dialog {dialog}, and {paid} were paid")
    told = "AS MUCH OF THIS AS YOU CAN" in (printed(output, "texts.shown") or [""])[0]
    if not paid and not told:
        faults.append(f"the tile showed {shown}, and nothing was paid without a word")
    if whole and paid not in (0, amount):
        faults.append(f"the section sent {amount}, and {paid} were paid")
elif paid:
    faults.append(f"{paid} were paid by a reward that was not ready")
if bars[-1] != bars[1]:
    faults.append(f"the second tap paid {bars[-1] - bars[1]}")
relaunch = [figure(value) for value in printed(again, "currency.bar-gold")]
if relaunch[0] != bars[-1] or relaunch[-1] != bars[-1]:
    faults.append(f"the relaunch holds {relaunch}, where the launch left {bars[-1]}")
if (printed(again, "gamewall.reward") or [""])[0] == "ready" and paid:
    faults.append("the reward is ready again at the relaunch")
if whole and "reward" not in tiles and "com.korvalen.tumbletown" in tiles and "was refused" not in output:
    faults.append("the reward is gone without a word")
for fault in faults:
    print(f"{sys.argv[2]}: {fault}")
sys.exit(1 if faults else 0)
PYTHON
}

for ((n = 0; n < launches; n++)); do
    configure "$n"
    alongside "trip-$n" trip "$n" </dev/null
done
together
