# The daily contest's section served in the shapes that the unit sweep of the contest makes of it (DailyContestManagerTest
# writes them): a handful of those of the survival run's and the easy time trial's price and first prize, each served
# in a launch of its own. A veteran enters the survival run from its card, and the next day the easy time trial on its
# track: the game never stops, each card asks a price of at least one dynamite and shows no prize of nothing, the
# dynamite goes down by exactly the price that the card showed, and a card that shows other than the server sent is
# told of, as a refused entry, in the log.
source "$(dirname "$0")/support/side-by-side.bash"
source "$(dirname "$0")/support/ways.bash"
rm -rf files server.log ./*.jsonc ./*.log ./save-* ./deals-save-* ./arena-save-* ./cascade-save-* ./*.png
mkdir files
# usage: sweep TEST AWK MOST WHAT: runs the unit sweep TEST, which writes its shapes, keeps those that the awk
# condition AWK picks (of the section's tab-separated name and text) and plays MOST of them at most, evenly apart, in
# played.tsv: of the many that a sweep writes, every so many, so that the test stays short.
sweep() {
    rm -f shapes.tsv
    BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$1" >sweep.log
    awk -F'\t' "$2" shapes.tsv >picked.tsv
    total=$(wc -l <picked.tsv)
    ((total > 0)) || { echo "the sweep wrote no shape of $4" && exit 1; }
    local step=$(((total + $3 - 1) / $3))
    awk -v step="$step" 'NR % step == 1 || step == 1' picked.tsv >played.tsv
    launches=$(wc -l <played.tsv)
    echo "$launches launches of $total shapes of $4"
}
# usage: also AWK: adds to played.tsv the shapes of the last sweep that the awk condition AWK picks, whatever the even
# sample took: those at the edges that a screen must show whole.
also() {
    awk -F'\t' "$1" shapes.tsv | grep -vxFf played.tsv >>played.tsv || true
    launches=$(wc -l <played.tsv)
    echo "$launches launches in all"
}
# usage: shape_of N NAME: keeps launch N's shape of played.tsv as files/NAME-N.name and files/NAME-N.json.
shape_of() {
    sed -n "$(($1 + 1))p" played.tsv | cut -f2 >"files/$2-$1.name"
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"files/$2-$1.json"
}
# usage: each NAME CONFIGURE PLAY: for every launch N of played.tsv, CONFIGURE N writes its configuration and PLAY N
# plays it, the launches side by side, as NAME-N.
each() {
    for ((n = 0; n < launches; n++)); do
        "$2" "$n"
        alongside "$1-$n" "$3" "$n" </dev/null
    done
    together
}

# The survival run's and the easy trial's price and first prize, which their cards show; those of the other cards differ
# only in their place.
picked='$1 == "pR" && $2 ~ /"(survivor|easy)"\."(pIDs|pRs|rs)"/ && $2 !~ /\[[1-9]\]/'
sweep DailyContestManagerTest.EveryShapeOfTheServersContestPlaysEachTrackAtItsPriceOrKeepsTheGamesOwnTold "$picked" 12 \
    "the contest"

"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"

# usage: configure N: writes N.jsonc, the game's configuration with the contest's section in launch N's shape.
configure() {
    sed -n "$(($1 + 1))p" played.tsv | cut -f2 >"files/$1.name"
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"files/$1.json"
    python3 - "$bundled" "files/$1.json" >"$1.jsonc" <<'PYTHON'
import sys
text = open(sys.argv[1]).read()
start = text.index('    "pR": {')
end = text.index("\n    }\n", start) + len("\n    }")
print(text[:start] + '    "pR": ' + open(sys.argv[2]).read().strip() + text[end:], end="")
PYTHON
    grep -qF "\"pR\": $(cat "files/$1.json")" "$1.jsonc"
}

cards=DailyContestSelection/Canvas/Content
# A figure as the cards write it, in full: "1,500" reads 1500, "1000M" a billion and "1.5M" a million and a half.
figure() {
    python3 -c '
import sys
text = sys.stdin.read().strip().replace(",", "")
scale = {"K": 1000, "M": 1000000, "B": 1000000000}.get(text[-1:], 1)
number = text[:-1] if scale > 1 else text
print(round(float(number) * scale) if number.replace(".", "", 1).isdigit() else text)'
}

# usage: entered OUTPUT KEY STATE: checks that the card whose price was printed under KEY asked at least one dynamite,
# that the dynamite went down by exactly that between the two printings around its tap and the game went on to STATE,
# or, where the player held less, that the shop was opened for more and nothing was taken.
entered() {
    local price before after state
    price=$(grep "^$2=" <<<"$1" | cut -d= -f2 | figure)
    read -r before after <<<"$(grep "^currency.dynamite=" <<<"$1" | tail -2 | cut -d= -f2 | tr -d , | paste -sd' ')"
    state=$(grep "^state=" <<<"$1" | tail -1 | cut -d= -f2)
    # A prize that a balance could not take whole sells no entry, and says why.
    if grep -q "^dialog=ToastDialogState" <<<"$1"; then
        local past
        past=$(past_cap "$4" "$5")
        [[ $state == *SelectionState && $state != *Consumable* && $after == "$before" && $past == yes ]] ||
            { echo "$1" && echo "the card of $price was refused, at $state with $after left" && return 1; }
        echo "$2: a prize past the cap: refused, nothing taken"
        return 0
    fi
    [[ $price =~ ^[0-9]+$ ]] && ((price >= 1)) || { echo "$1" && echo "the card shows the price \"$price\"" && return 1; }
    if ((price > before)); then
        [[ $state == ShopState && $after == "$before" ]] ||
            { echo "$1" && echo "a card of $price with $before dynamite: $state, and $after left" && return 1; }
        echo "$2: $price dynamite, more than the player's $before: the shop, nothing taken"
        return 0
    fi
    [[ $state == "$3" ]] || { echo "$1" && echo "the card of $price went on to $state" && return 1; }
    ((after == before - price)) || { echo "$1" && echo "the card shows $price, and took $before to $after" && return 1; }
    # A prize of nothing, as the card shows it.
    if grep "^texts.shown=" <<<"$1" | tail -1 | grep -qE '(^|\| )\+?0x?( |$)'; then
        echo "$1" && echo "a card shows a prize of nothing" && return 1
    fi
    echo "$2: $price dynamite, taken"
}

# usage: past_cap N CARD: prints whether launch N's shape gives CARD a prize that no veteran's balance could take whole.
past_cap() {
    python3 - "files/$1.json" "$2" <<'PYTHON'
import json, sys
try:
    rewards = json.loads(open(sys.argv[1]).read())["dSs"][sys.argv[2]]["rs"]
except (ValueError, KeyError, TypeError, IndexError):
    rewards = []
amounts = [reward.get("a") for reward in rewards if isinstance(reward, dict)] if isinstance(rewards, list) else []
print("yes" if any(type(amount) is int and amount > 900000000 for amount in amounts) else "no")
PYTHON
}

# usage: contest STATE CARD SHOT [STEPS]: the playtest's lines that open the daily contest (after STEPS, where given)
# at its selection STATE, shoot SHOT, and enter the card at CARD (under the contest's cards) for the price it shows,
# printing that price and the dynamite before and after.
contest() {
    cat <<SCRIPT
until state == HomeState
seconds 1
${4:-}
tap OpenMultiplayerYard
seconds 2
tap DailyContest
until state == $1
seconds 2
print text.$cards/$2/Buy/Face/Price/Label
print currency.dynamite
print texts.shown
shot $3
tap $cards/$2/Buy
seconds 3
print dialog
if dialog == ToastDialogState then tap Confirm
seconds 1
print state
print currency.dynamite
SCRIPT
}

# usage: trip N: the survival run entered from its card; the next day, the easy time trial.
trip() {
    local output shape shown launch=(--data "save-$1" --set "server=$server" --set "configuration=$1.jsonc" -)
    shape=$(cat "files/$1.name")
    echo "launch $1: $shape"
    # A run paid for waits for the next launch until it starts, so the lobby is left only once its run has begun.
    output=$("$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" 2>&1 < <(
        contest SurvivalSelectionState Survival "survival-$1.png"
        echo 'if state == SurvivalConsumableSelectionState then until state == RunnerState within 40'
    )) || { echo "$output" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    entered "$output" "text.$cards/Survival/Buy/Face/Price/Label" SurvivalConsumableSelectionState "$1" survivor
    shown=$(grep "^text.$cards/Survival" <<<"$output" | cut -d= -f2 | figure)
    told "$1" "$output" survivor "$shown"
    # A survival run not entered leaves the contest where it is: there is no next day's time trial to play.
    grep -q "^dialog=ToastDialogState" <<<"$output" && return 0
    output=$("$BRISKLANE_BIN/playtest" "${launch[@]}" 2>&1 < <(
        contest TimeTrialSelectionState TimeTrial/Easy "time-trial-$1.png" $'clock +25h\nseconds 2'
    )) || { echo "$output" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    entered "$output" "text.$cards/TimeTrial/Easy/Buy/Face/Price/Label" TimeTrialConsumableSelectionState "$1" easy
    shown=$(grep "^text.$cards/TimeTrial/Easy" <<<"$output" | cut -d= -f2 | figure)
    told "$1" "$output" easy "$shown"
}

# usage: told N OUTPUT CARD PRICE: where the card's price is not what launch N's shape sent for it, the log tells that
# an entry of the contest was refused.
told() {
    local sent
    sent=$(python3 - "files/$1.json" "$3" <<'PYTHON'
import json, sys
try:
    card = json.loads(open(sys.argv[1]).read())["dSs"][sys.argv[2]]["pIDs"]
except (ValueError, KeyError, TypeError, IndexError):
    card = None
print(card if type(card) is int else "none")
PYTHON
    )
    [[ $sent == "$4" ]] && return 0
    grep -qF '"ext"."pR"' <<<"$2" && grep -qF 'was refused' <<<"$2" && return 0
    echo "$2" && echo "the $3 card shows $4 where the server sent $sent, and nothing was told"
    return 1
}

for ((n = 0; n < launches; n++)); do
    configure "$n"
    alongside "trip-$n" trip "$n" </dev/null
done
together

# The token event's deals, served in the shapes that the event's sweep makes of its entry (TokenEventManagerTest writes
# them: a free gift of bars, a video, bars for tokens and a diamond vault for diamonds), those of its list and of each
# deal: each card of the list is tapped in turn, the first row's two and then the next row's first where it is a vault,
# a wheel or cards (a list too short to scroll shows the first row again, already bought), with 12 tokens to spend.
# A card shows its price with its currency; a free gift is had once, and offered no more at the next launch; a priced
# one takes exactly the price that it shows, in that currency, where the player holds it, and nothing where not; a
# vault bought is the player's. The video's row spins a wheel, which the wheel's own tests hold.
# A list that holds no deal leaves the screen without a card to tap: the unit sweep holds those.
picked='$1 == "tE" && $2 ~ /^"tEOC"\."d"/ && $2 !~ /^"tEOC"\."d": (left out|null|emptied)$/'
sweep TokenEventManagerTest.EveryShapeOfAnEntryPaysEachDealAndRungOnlyForItsPrice "$picked" 12 "the deals"
# A price of a billion tokens, and a vault of a billion diamonds.
also '$1 == "tE" && $2 ~ /^"tEOC"\."d"\[[23]\]\."pA": the cap$/'

# usage: deals N: writes deals-N.jsonc, the game's configuration with the token event's deals in launch N's shape.
deals() {
    sed -n "$(($1 + 1))p" played.tsv | cut -f2 >"files/deals-$1.name"
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"files/deals-$1.json"
    python3 - "$bundled" "files/deals-$1.json" >"deals-$1.jsonc" <<'PYTHON'
import json, sys
text = open(sys.argv[1]).read()
entry = json.loads(open(sys.argv[2]).read())
anchor = '{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,'
assert anchor in text
deals = ' "tEOC": %s,' % json.dumps(entry["tEOC"]) if isinstance(entry, dict) and "tEOC" in entry else ""
print(text.replace(anchor, anchor + deals, 1), end="")
PYTHON
}

row=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn
held='print currency.bar-gold
print currency.diamond
print currency.dynamite
print currency.token
print vaults.diamond'
# usage: deal SIDE [shown]: what the card on SIDE of the first row in sight shows, its tap (with `shown`, only where
# it shows a title, as a vault, a wheel and cards do), and the balances before and after; a vault that it sells is
# opened in the shop, which leads back.
deal() {
    local card=$row/$1 tap="button.$row/$1/Buy"
    [[ -z ${2:-} ]] || tap="$2.$row/$1/Title"
    cat <<SCRIPT
print frame
print text.$card/Buy/Face/Price/Label
print shown.$card/Buy/Face/Price/Token
print shown.$card/Buy/Face/Price/Dynamite
print shown.$card/Buy/Face/Price/Currency
print sprite.$card/Buy/Face/Price/Currency
print shown.$card/Amount/Label
print text.$card/Amount/Label
print shown.$card/Buy/Face/Owned
$held
if $tap == yes then tap $card/Buy
$held
seconds 1
print state
$(vault_back_to TokenEventState | sed 's/^/if state == ShopState then /')
if dialog == RewardDialogState then tap RewardDialogState/Dimmer
# A deal that the balance cannot pay says what is missing.
if dialog == NoCurrencyDialogState then tap NoCurrencyDialogState/Panel/Close
until dialog == none within 5
seconds 1
SCRIPT
}
# usage: tapped N: the event's cards tapped in turn, and the event opened again at the next launch.
tapped() {
    local output again shape verdict
    shape=$(cat "files/deals-$1.name")
    echo "launch $1: $shape"
    output=$("$BRISKLANE_BIN/playtest" --profile veteran --data "deals-save-$1" --set "server=$server" \
        --set "configuration=deals-$1.jsonc" - 2>&1 <<SCRIPT
until state == HomeState
seconds 2
grant token 12
tap OpenTokenEvent
until state == TokenEventState
seconds 3
shot deals-$1.png
$(deal Left)
$(deal Right)
drag 270 850 270 350
seconds 2
$(deal Left shown)
SCRIPT
    ) || { echo "$output" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    # The next launch: a free gift had is offered no more.
    again=$("$BRISKLANE_BIN/playtest" --data "deals-save-$1" --set "server=$server" \
        --set "configuration=deals-$1.jsonc" - 2>&1 <<SCRIPT
until state == HomeState
seconds 2
tap OpenTokenEvent
until state == TokenEventState
seconds 3
print texts.shown
SCRIPT
    ) || { echo "$again" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    verdict=$(OUTPUT=$output AGAIN=$again python3 - <<'PYTHON'
import os, re

def figure(text):
    text = text.replace(",", "").lstrip("+").rstrip("x")
    scale = {"K": 1000, "M": 1000000, "B": 1000000000}.get(text[-1:], 1)
    text = text[:-1] if scale > 1 else text
    return round(float(text) * scale) if text.replace(".", "", 1).isdigit() else None

blocks = [[]]
for line in os.environ["OUTPUT"].splitlines():
    key, equals, value = line.strip().partition("=")
    if key == "frame":
        blocks.append([])
    if equals:
        blocks[-1].append((key, value))
balances = ("currency.bar-gold", "currency.diamond", "currency.dynamite", "currency.token", "vaults.diamond")
# The price's currency by the name of the icon beside it, as the atlas names them.
words = {"icn_StarReward": "diamond", "icn_BrickReward": "bar-gold"}
faults, had, freed = [], [], False
for number, block in enumerate(blocks[1:], 1):
    rows = {}
    for key, value in block:
        rows.setdefault(key, []).append(value)
    def shown(part):
        return rows[next(key for key in rows if key.startswith("shown.") and key.endswith(part))] == ["yes"]
    price_text = next(value for key, value in block if key.endswith("/Buy/Face/Price/Label"))
    if price_text == "none" or shown("/Buy/Face/Owned"):
        continue
    sprite = next(value for key, value in block if key.startswith("sprite."))
    currency = ("token" if shown("/Price/Token") else "dynamite" if shown("/Price/Dynamite") else
                next((name for word, name in words.items() if word in sprite), None) if shown("/Price/Currency")
                else None)
    before = {key: int(rows[key][0].replace(",", "")) for key in balances}
    after = {key: int(rows[key][1].replace(",", "")) for key in balances}
    moved = {key: after[key] - before[key] for key in balances}
    gained = [key for key in balances if moved[key] > 0]
    where = f"card {number} (\"{price_text}\")"
    if price_text == "Free":
        if any(amount < 0 for amount in moved.values()):
            faults.append(f"{where}: a free gift took {moved}")
        freed = freed or bool(gained)
        continue
    price = figure(price_text)
    if price is None or price < 1 or currency is None:
        faults.append(f"{where} shows a price of {price} in {currency}")
        continue
    key = "currency." + currency
    if before[key] < price:
        if any(moved.values()):
            faults.append(f"{where}: {price} {currency} with {before[key]}, and it moved {moved}")
        continue
    # A currency's amount shows on its card, a vault's does not; the reward may be of the price's own currency.
    amount = figure(next(value for k, value in block if k.startswith("text.") and k.endswith("/Amount/Label")))
    amount = amount if shown("/Amount/Label") else None
    rose = {k: moved[k] for k in balances if k != key and moved[k] != 0}
    if amount is None:
        expected = {"vaults.diamond": 1}
    elif moved[key] == amount - price and not rose:
        expected = {}
    else:
        expected = {k: amount for k in rose}
    if moved[key] != (amount - price if amount is not None and not expected else -price) or rose != expected or (
            amount is not None and len(rose) > 1):
        faults.append(f"{where}: {price} {currency} with {before[key]}, for {amount}, and it moved {moved}")
    had.append(f"{price} {currency}")
shown_again = [line for line in os.environ["AGAIN"].splitlines() if line.startswith("texts.shown=")]
if freed and any(re.search(r"(=| )Free( |$)", line) for line in shown_again):
    faults.append("the free gift is offered again")
print("; ".join(faults) if faults else f"bought: {had}{', a free gift' if freed else ''}")
PYTHON
    )
    [[ $verdict == bought:* ]] || { echo "$output" && echo "$shape: $verdict" && return 1; }
    echo "$verdict"
}

for ((n = 0; n < launches; n++)); do
    deals "$n"
    alongside "deals-$n" tapped "$n" </dev/null
done
together

# The arena's section, served in the shapes that the arena's sweep makes of it (ObstacleArenaManagerTest writes them):
# a veteran enters the tournament with a ticket and wins its first stage, in those of the section and of its first
# stage, and its second stage after it in those of the second. The game never stops, the map shows no reward of
# nothing, and the balances go up at each stage by exactly what its dialog showed, which is what the map showed for it;
# a section that the arena cannot play leaves the arena's button off.
# usage: arena N: writes arena-N.jsonc, the game's configuration with the arena's section in launch N's shape.
arena() {
    shape_of "$1" arena
    python3 - "$bundled" "files/arena-$1.json" >"arena-$1.jsonc" <<'PYTHON'
import sys
text = open(sys.argv[1]).read()
start = text.index('    "oABC": {')
end = text.index("\n    ]}\n", start) + len("\n    ]}")
print(text[:start] + '    "oABC": ' + open(sys.argv[2]).read().strip() + text[end:], end="")
PYTHON
}

map=DynamicTemplate/Canvas/Slide/Content/Screen/DP_ObstacleArenaTournamentProgression/Map
reward=DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel
balances='print currency.bar-gold
print currency.diamond
print currency.dynamite
print currency.magnet
print currency.helmet
print currency.plane
print currency.doubler'
# usage: stage: a stage's run won, its dialog's rewards printed and taken, and the balances before and after.
stage() {
    cat <<SCRIPT
print frame
until state == RunnerState within 40
autoplay 120 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
until text.$reward/Items/Item0/Amount != none within 5
seconds 1
print text.$reward/Items/Item0/Amount
print text.$reward/Items/Item1/Amount
print text.$reward/Items/Item2/Amount
print text.$reward/Items/Item3/Amount
$balances
tap Close
until dialog != ObstacleArenaRewardDialogState within 5
seconds 2
$balances
SCRIPT
}
# usage: won N [STAGES]: the tournament entered with a ticket, its first stage (or STAGES of them) won and each stage's
# rewards taken.
won() {
    local output played= shape verdict arena_off=0 stages=${2:-1} launch=(--data "arena-save-$1" --set "configuration=arena-$1.jsonc"
        -)
    shape=$(cat "files/arena-$1.name")
    echo "launch $1: $shape"
    output=$("$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" 2>&1 <<SCRIPT
until state == HomeState within 20
seconds 2
print button.ObstacleArena
SCRIPT
    ) || { echo "$output" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    # The tournament, where the arena is on.
    grep -qx 'button.ObstacleArena=yes' <<<"$output" || arena_off=1
    ((arena_off)) || played=$("$BRISKLANE_BIN/playtest" "${launch[@]}" 2>&1 <<SCRIPT
until state == HomeState within 20
seconds 2
print currency.obstacle-arena-ticket
tap ObstacleArena
seconds 2
tap PlayGame
until state == ObstacleArenaTournamentProgressionState within 15
seconds 1
$(for number in 1 2; do for minor in 0 1 2 3; do echo "print text.$map/Stage$number/Rewards/Minor$minor/Amount/Label"; done; done)
shot arena-$1.png
$(for ((number = 1; number <= stages; number++)); do stage; done)
print currency.obstacle-arena-ticket
SCRIPT
    ) || { echo "$output$played" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    output+=$'\n'$played
    verdict=$(OUTPUT=$output python3 - <<'PYTHON'
import os
blocks = [{}]
for line in os.environ["OUTPUT"].splitlines():
    key, _, value = line.strip().partition("=")
    if key == "frame":
        blocks.append({})
    blocks[-1].setdefault(key, []).append(value)
head = blocks[0]
if head["button.ObstacleArena"] != ["yes"]:
    print("the arena is off")
    raise SystemExit
def figure(text):
    text = text.replace(",", "").lstrip("+").rstrip("x")
    scale = {"K": 1000, "M": 1000000, "B": 1000000000}.get(text[-1:], 1)
    text = text[:-1] if scale > 1 else text
    return round(float(text) * scale) if text.replace(".", "", 1).isdigit() else None
faults = []
def amounts(rows, prefix, where):
    shown = [rows[key][0] for key in sorted(rows) if key.startswith(prefix) and rows[key][0] != "none"]
    for text in shown:
        if figure(text) is None or figure(text) < 1:
            faults.append(f"{where}: a reward of \"{text}\"")
    return sorted(figure(text) or 0 for text in shown)
last = blocks[-1]
tickets = [int(value.replace(",", "")) for value in head["currency.obstacle-arena-ticket"] +
           last["currency.obstacle-arena-ticket"]]
if tickets[-1] != tickets[0] - 1:
    faults.append(f"entered for {tickets[0] - tickets[-1]} tickets")
for number, rows in enumerate(blocks[1:], 1):
    mapped = amounts(head, f"text.DynamicTemplate/Canvas/Slide/Content/Screen/DP_ObstacleArenaTournamentProgression/"
                           f"Map/Stage{number}/", f"the map's stage {number}")
    given = amounts(rows, "text.DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel/Items/",
                    f"the dialog of stage {number}")
    if not given:
        faults.append(f"stage {number} won for nothing")
    if mapped != given:
        faults.append(f"the map shows {mapped} for stage {number}, the dialog {given}")
    # A balance stops at the cap, a billion, as the store keeps it.
    gained, capped = [], False
    for key in sorted(rows):
        if key.startswith("currency.") and key != "currency.obstacle-arena-ticket":
            before, after = (int(value.replace(",", "")) for value in rows[key][:2])
            if after < before:
                faults.append(f"stage {number}: {key} went down by {before - after}")
            elif after > before:
                gained.append(after - before)
                capped = capped or after == 1000000000
    if not (sum(gained) == sum(given) or capped and sum(gained) < sum(given)) or len(gained) > len(given):
        faults.append(f"the dialog of stage {number} shows {given}, and paid {sorted(gained)}")
print("; ".join(faults) if faults else f"the map and the dialogs show what each stage paid, {len(blocks) - 1} stages")
PYTHON
    )
    [[ $verdict == "the arena is off" || $verdict == *" stages" ]] || { echo "$output" && echo "$shape: $verdict" && return 1; }
    # An arena left off by a section that was sent, and sent on, is told of as refused.
    if [[ $verdict == "the arena is off" && $shape != *": null" && $shape != *": left out" && $shape != '"e": '* ]] &&
        ! grep -qE '"ckv"\."oABC".* was refused' <<<"$output"; then
        echo "$output" && echo "$shape: the arena is off, and nothing was told" && return 1
    fi
    echo "$verdict"
}
# usage: won_twice N: the tournament's first two stages won.
won_twice() {
    won "$1" 2
}

picked='$1 == "oABC" && $2 !~ /"sRs"\[[1-9]\]/'
sweep ObstacleArenaManagerTest.EveryShapeOfTheSectionPlaysEachStageAndPaysEachRewardOnce "$picked" 16 "the arena"
each arena arena won
picked='$1 == "oABC" && $2 ~ /"sRs"\[1\]/'
sweep ObstacleArenaManagerTest.EveryShapeOfTheSectionPlaysEachStageAndPaysEachRewardOnce "$picked" 6 \
    "the arena's second stage"
# Each launch's save and configuration start afresh, under the numbers that the first stage's launches had.
rm -rf arena-save-*
each arena-second arena won_twice

# The cascade offer's road, served in the shapes that the offer's sweep makes of its deals (CascadeOfferManagerTest
# writes them: free gold, two videos for gold and dynamite, ten dynamite for diamonds, free gold again, and on from the
# second), each damaged step inside an otherwise whole offer, on the sweep's own day. The road is walked card by card,
# round its cycle, each card bought as it asks: for nothing, with dynamite, or with its videos watched to the end. The
# game never stops; each card shows a prize and how it is paid; the dynamite and the videos taken are those shown, and
# the balances rise by exactly the prizes shown; a card dearer than the player's dynamite takes nothing. The first card
# is claimed and the game killed at once: the next launch has it paid once, and not offered again, as does a relaunch
# after the walk. A card that is not what the server sent, or a deal sent that the road never shows, is told of.
picked='$1 == "cOs" && $2 ~ /^"d"/ && $2 !~ /^"d": (left out|null|emptied)$/'
sweep CascadeOfferManagerTest.EveryShapeOfAnEntryPaysEachStepOnceForItsOwnPriceOrIsTold "$picked" 12 "the cascade"
# A prize, a price and videos of a billion, on the two-video card and the dynamite card.
also '$1 == "cOs" && $2 ~ /^"d"\[1\]\."r"\[0\]\."a": the cap$|^"d"\[2\]\."dR": the cap$|^"d"\[1\]\."vR": the cap$/'

# usage: cascade N: writes cascade-N.jsonc, the game's configuration with the offer's entry in launch N's shape and the
# events whose pop-ups come first left out.
cascade() {
    shape_of "$1" cascade
    python3 - "$bundled" "files/cascade-$1.json" >"cascade-$1.jsonc" <<'PYTHON'
import sys
text = open(sys.argv[1]).read()
start = text.index('      "cOs": [')
end = text.index("\n      ]", start) + len("\n      ]")
text = text[:start] + '      "cOs": [' + open(sys.argv[2]).read().strip() + "]" + text[end:]
for name in ("tLOEs", "lOFILEs", "7Dsir"):
    text = text.replace(f'"{name}": [', f'"{name}Off": [', 1)
print(text, end="")
PYTHON
}

cell=Road/Cell1
road='print currency.bar-gold
print currency.diamond
print currency.dynamite
print cascade-offer.claimed
print cascade-offer.videos'
# What the first card shows: how it is paid (the ticks of a bar of videos count them, or its figures where they are
# more than the ticks can mark) and its prizes.
shown="print shown.$cell/Footer/Free
print shown.$cell/Footer/Video
print shown.$cell/Footer/Videos
print shown.$cell/Footer/Videos/Bar/Ticks/Div1
print shown.$cell/Footer/Videos/Bar/Ticks/Div2
print shown.$cell/Footer/Videos/Bar/Ticks/Div3
print shown.$cell/Footer/Videos/Bar/Count
print text.$cell/Footer/Videos/Bar/Count
print shown.$cell/Footer/Dynamite
print text.$cell/Footer/Dynamite/Row/Label"
for prize in Single First Second; do
    shown+="
print shown.$cell/Prizes/${prize}Amount
print text.$cell/Prizes/${prize}Amount
print sprite.$cell/Prizes/$prize"
done
# One more of a card's videos, while some are watched towards it.
more_videos=
for watched in 1 2 3; do
    more_videos+="if cascade-offer.videos == $watched then tap WatchVideo
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
until dialog != RewardWatchVideoDialogState within 40
print cascade-offer.videos
"
done
# The first card, as it asks, and the balances before and after; END is what comes after its claim.
card() {
    cat <<SCRIPT
print frame
$shown
$road
if button.Free == yes then tap Free
if button.BuyWithDynamite == yes then tap BuyWithDynamite
if button.WatchVideo == yes then tap WatchVideo
print dialog
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
until dialog != RewardWatchVideoDialogState within 40
print cascade-offer.videos
$more_videos$1
print dialog
$road
SCRIPT
}
opened='until state == HomeState within 20
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'
# usage: walked N: the road opened on the sweep's day, its first card claimed and the game killed; then, at the next
# launch, the cards after it; then a relaunch.
walked() {
    local output first= walk= again= shape verdict launch=(--data "cascade-save-$1" --set "configuration=cascade-$1.jsonc")
    shape=$(cat "files/cascade-$1.name")
    echo "launch $1: $shape"
    first=$("$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" --set time=2031-05-05T12:00:00Z - 2>&1 <<SCRIPT
$opened
print button.OpenCascadeOffer
if button.OpenCascadeOffer == no then kill
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1
shot cascade-$1.png
$(card "")
kill
SCRIPT
    ) || { echo "$first" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    if ! grep -qx 'button.OpenCascadeOffer=yes' <<<"$first"; then
        grep -qE 'cascade-offer|"cOs"' <<<"$first" ||
            { echo "$first" && echo "$shape: the offer is gone, and nothing was told" && return 1; }
        echo "the offer is off, told"
        return 0
    fi
    walk=$("$BRISKLANE_BIN/playtest" "${launch[@]}" - 2>&1 <<SCRIPT
$opened
$road
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1
$(for _ in 1 2 3 4 5; do card "seconds 2.5
if dialog == RewardDialogState then tap RewardDialogState/Dimmer"; done)
SCRIPT
    ) || { echo "$walk" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    again=$("$BRISKLANE_BIN/playtest" "${launch[@]}" - 2>&1 <<SCRIPT
$opened
$road
SCRIPT
    ) || { echo "$again" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    verdict=$(FIRST=$first WALK=$walk AGAIN=$again python3 - "files/cascade-$1.json" <<'PYTHON'
import json, os, sys

def figure(text):
    text = text.replace(",", "").lstrip("+")
    scale = {"K": 1000, "M": 1000000, "B": 1000000000}.get(text[-1:], 1)
    text = text[:-1] if scale > 1 else text
    return round(float(text) * scale) if text.replace(".", "", 1).isdigit() else None

# The printed lines, cut into the cards (each from its "frame=" on) and what came before the first.
def cards(output):
    blocks = [[]]
    for line in output.splitlines():
        key, _, value = line.strip().partition("=")
        if key == "frame":
            blocks.append([])
        if _:
            blocks[-1].append((key, value))
    return blocks

cell = "Road/Cell1"
balances = ("currency.bar-gold", "currency.diamond", "currency.dynamite")
kinds = {"Gold": "bar-gold", "Dynamite": "dynamite", "Diamond": "diamond"}
faults = []

def held(pairs):
    values = {}
    for key, value in pairs:
        values.setdefault(key, []).append(value)
    return values

def whole(text):
    return int(text.replace(",", ""))

# What one card showed, what it took and what it paid; None where the card was not claimed (and the road stops).
def bought(block, number):
    rows = held(block)
    footers = [name for name in ("Free", "Video", "Videos", "Dynamite") if rows[f"shown.{cell}/Footer/{name}"] == ["yes"]]
    where = f"card {number}"
    if len(footers) != 1:
        faults.append(f"{where} shows how it is paid {footers}")
        return None
    kind = footers[0]
    ticks = sum(rows[f"shown.{cell}/Footer/Videos/Bar/Ticks/Div{tick}"] == ["yes"] for tick in (1, 2, 3))
    count = rows[f"text.{cell}/Footer/Videos/Bar/Count"][0].partition("/")
    if rows[f"shown.{cell}/Footer/Videos/Bar/Count"] == ["yes"]:
        ticks = figure(count[2]) - 1 if figure(count[2]) and not ticks else None
    price = {"Free": 0, "Video": 1, "Videos": ticks + 1 if ticks else None,
             "Dynamite": figure(rows[f"text.{cell}/Footer/Dynamite/Row/Label"][0])}[kind]
    if price is None or price < 1 and kind != "Free":
        faults.append(f"{where} asks a price of \"{rows[f'text.{cell}/Footer/Dynamite/Row/Label'][0]}\" in {kind}")
        return None
    prizes = []
    for slot in ("Single", "First", "Second"):
        text, sprite = rows[f"text.{cell}/Prizes/{slot}Amount"][0], rows[f"sprite.{cell}/Prizes/{slot}"][0]
        if rows[f"shown.{cell}/Prizes/{slot}Amount"] == ["yes"]:
            kind_of = next((currency for word, currency in kinds.items() if word in sprite), None)
            prizes.append((kind_of, figure(text)))
    if not prizes or any(amount is None or amount < 1 for _, amount in prizes):
        faults.append(f"{where} shows the prizes {prizes}: a step with nothing to pay")
        return None
    before = {key: whole(rows[key][0]) for key in balances}
    after = {key: whole(rows[key][1]) for key in balances}
    claimed = rows["cascade-offer.claimed"]
    videos = [int(value) for value in rows["cascade-offer.videos"]]
    paid = claimed[0] != claimed[1]
    card = (kind, price, tuple(sorted((currency or "?", amount) for currency, amount in prizes)))
    owed = {key: 0 for key in balances}
    for currency, amount in prizes:
        owed["currency." + (currency or "bar-gold")] += amount
    # A prize that would pass the most that a balance holds is not sold: the tap takes nothing, no video, and says why.
    if any(before[key] + owed[key] > 1000000000 for key in balances):
        if paid or after != before or any(videos) or rows["dialog"][0] != "ToastDialogState":
            faults.append(f"{where} shows {prizes}, past the cap, and took {before} to {after}, {rows['dialog'][0]}")
        return card, False
    if kind == "Dynamite" and price > before["currency.dynamite"]:
        if paid or after != before:
            faults.append(f"{where}: {price} dynamite with {before['currency.dynamite']}, and it took {before} to {after}")
        return card, False
    # The videos: a card of several is claimed at its last, the count going up by one a video until then; the walk
    # watches four at most.
    watched = videos[1:-1]
    if count[1] and figure(count[0]) != videos[0]:
        faults.append(f"{where} counts \"{'/'.join(count[::2])}\" with {videos[0]} videos watched")
    if kind == "Videos" and price > len(watched):
        if paid or after != before or watched != list(range(1, len(watched) + 1)):
            faults.append(f"{where} shows {price} videos, and after {len(watched)} counted {watched} and took {after}")
        return card, False
    if not paid:
        faults.append(f"{where} ({kind} {price}) is not claimed when bought as it asks: videos {videos}")
        return card, False
    if kind in ("Video", "Videos"):
        counted = watched[: price - 1]
        if counted != list(range(1, price)) or watched[price - 1 : price] != [0]:
            faults.append(f"{where} shows {price} videos, and counted {watched}")
    owed["currency.dynamite"] -= price if kind == "Dynamite" else 0
    moved = {key: after[key] - before[key] for key in balances}
    if any(currency is None for currency, _ in prizes):
        if sorted(moved.values()) != sorted(list(owed.values())):
            faults.append(f"{where} shows {prizes} for {price} {kind}, and moved {moved}")
    elif moved != owed:
        faults.append(f"{where} shows {prizes} for {price} {kind}, and moved {moved}")
    return card, True

first, walk, again = (os.environ[name] for name in ("FIRST", "WALK", "AGAIN"))
seen = []
head, *first_cards = cards(first)
result = bought(first_cards[0], 1) if first_cards else None
stopped = result is None or not result[1]
if result:
    seen.append(result[0])
# The kill right after the first claim: what it paid stays, and it is not paid or offered again.
killed, *walked = cards(walk)
rows_first = held(first_cards[0]) if first_cards else {}
rows_killed = held(killed)
if first_cards:
    for key in balances + ("cascade-offer.claimed",):
        if rows_killed[key][0] != rows_first[key][-1]:
            faults.append(f"after the kill {key} reads {rows_killed[key][0]}, where the claim left {rows_first[key][-1]}")
for number, block in enumerate(walked, 2):
    if stopped:
        break
    result = bought(block, number)
    if result is None:
        break
    seen.append(result[0])
    stopped = not result[1]
last = held(walked[-1]) if walked else rows_killed
rows_again = held(cards(again)[0])
for key in balances + ("cascade-offer.claimed", "cascade-offer.videos"):
    if rows_again[key][0] != last[key][-1]:
        faults.append(f"after a relaunch {key} reads {rows_again[key][0]}, where the walk left {last[key][-1]}")

# What the server sent, card by card; a deal that cannot be read as one is None.
def sent_card(deal):
    if not isinstance(deal, dict):
        return None
    videos, dynamite, rewards = deal.get("vR", 0), deal.get("dR", 0), deal.get("r")
    if type(videos) is not int or type(dynamite) is not int or not isinstance(rewards, list):
        return None
    prizes = []
    for reward in rewards:
        if not isinstance(reward, dict) or type(reward.get("a")) is not int or reward.get("t") != "CURRENCY":
            return None
        prizes.append((reward.get("v"), reward["a"]))
    kind = "Dynamite" if dynamite > 0 else "Videos" if videos > 1 else "Video" if videos == 1 else "Free"
    return kind, dynamite if dynamite > 0 else videos, tuple(sorted(prizes))

try:
    sent = [sent_card(deal) for deal in json.loads(open(sys.argv[1]).read())["d"]]
except (ValueError, KeyError, TypeError):
    sent = [None]
told = any("was refused" in line and ('"cOs"' in line or "cascade offer" in line) for line in first.splitlines())
strangers = [card for card in seen if card not in sent]
unseen = [card for card in sent if card not in seen]
if (strangers or (unseen and not stopped)) and not told:
    faults.append(f"the road shows {strangers} that were not sent and not {unseen}, and nothing was told")
print("; ".join(faults) if faults else f"walked: {len(seen)} cards{', stopped' if stopped else ''}{', told' if told else ''}")
PYTHON
    )
    [[ $verdict == walked:* ]] || { echo "$first$walk" && echo "$shape: $verdict" && return 1; }
    echo "$verdict"
}

each cascade cascade walked
