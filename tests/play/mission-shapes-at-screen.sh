# The day's missions, their goals and their rewards as the save keeps them, each stored key of a mission put alone in
# each damaged shape that the save's sweep makes (below nothing, past any count, no number, of the wrong kind, a date
# far ahead or behind, a list far too long, ids that are none), on a veteran whose easy mission is done and whose hard
# one is not. The missions are opened and every reward offered is claimed with a hasty double tap, and the game is
# killed at once; the next launch claims what is still offered, and the one after finds all as it was left. The game
# never stops; a balance rises only by a reward that its mission's cell showed, once, and only for a mission done; a
# reward claimed is not offered again; and a value set back is told.
source "$(dirname "$0")/support/side-by-side.bash"
source "$(dirname "$0")/support/missions.bash"
keys() { python3 "$(dirname "$0")/support/stored-keys.py" "$@"; }
rm -rf base save-* ./*.log ./*.out ./*.png

# A veteran with today's missions of a new player: the easy one done by a run's gold, the hard one not.
"$BRISKLANE_BIN/playtest" --profile veteran --data base - >base.log 2>&1 <<SCRIPT
until state == HomeState
first-missions
$easy_done
seconds 2
expect mission.easy.status == Completed
expect mission.hard.status == Unlocked
SCRIPT
# The keys of the slots and of the two kinds of mission dealt: those of the other kinds are read by no mission today.
keys pairs base | grep -E '^((StoredKeys\.Copy\.)?MissionManager\.|GoldBarsMissionData\.|ActionMissionData\.)' >played.txt
launches=$(wc -l <played.txt)
((launches > 60)) || { echo "the save's sweep damages $launches keys of the missions" && exit 1; }
echo "$launches launches"

list=Home/Home/Screen/Canvas/Dialogs/MissionDialogState/List
held='print currency.bar-gold
print currency.diamond
print currency.dynamite
print mission.easy.name
print mission.easy.status
print mission.hard.status
print mission.mystery.status'
# The missions opened: what each slot's cell shows, every reward offered claimed with a double tap, and the balances
# before and after; with "kill", the game is killed at once.
claimed() {
    local slot reward
    printf '%s\n' "until state == HomeState within 20" "seconds 2" "print dialog" \
        "if dialog == PartlyDamagedSaveDialogState then tap Confirm" "until dialog == none within 8" "print frame"
    echo "$held"
    printf '%s\n' "tap Missions" "until dialog == MissionDialogState within 10" "seconds 1"
    for slot in Easy Hard Mystery; do
        printf 'print shown.%s/%s/Open/Claim\n' "$list" "$slot"
        for reward in One Two/First Two/Second; do
            printf 'print %s.%s/%s/Open/Rewards/%s/%s\n' shown "$list" "$slot" "$reward" Label text "$list" "$slot" \
                "$reward" Label sprite "$list" "$slot" "$reward" Icon
        done
    done
    for slot in Easy Hard Mystery; do echo "if button.$list/$slot/Open/Claim == yes then double-tap $list/$slot/Open/Claim"; done
    if [[ ${1:-} == kill ]]; then
        printf '%s\n' "seconds 0.2" "kill"
        return
    fi
    printf '%s\n' "seconds 3"
    echo "$held"
    printf '%s\n' "print dialog" "if dialog == MissionDialogState then tap Confirm" "until dialog == none within 8"
}

# usage: trip N: launch N's key damaged in its shape, its rewards claimed and the game killed; the next launch claims
# what is still offered; and the one after.
trip() {
    local key shape save="save-$1" first second third verdict
    read -r key shape <<<"$(sed -n "$(($1 + 1))p" played.txt)"
    echo "launch $1: $key $shape"
    rm -rf "$save" && cp -r base "$save"
    keys damage "$save" "$shape" "$key"
    first=$("$BRISKLANE_BIN/playtest" --data "$save" - 2>&1 < <(claimed kill)) ||
        { echo "$first" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    second=$("$BRISKLANE_BIN/playtest" --data "$save" - 2>&1 < <(claimed)) ||
        { echo "$second" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    third=$("$BRISKLANE_BIN/playtest" --data "$save" - 2>&1 < <(claimed)) ||
        { echo "$third" | grep -v '^_Z' && echo "the game stopped" && return 1; }
    printf '%s\n' "$first" >"first-$1.out"
    printf '%s\n' "$second" >"second-$1.out"
    printf '%s\n' "$third" >"third-$1.out"
    verdict=$(python3 - "$1" "$key" <<'PYTHON'
import re, sys

launch, key = sys.argv[1], sys.argv[2]
balances = ("currency.bar-gold", "currency.diamond", "currency.dynamite")
kinds = {"Gold": "currency.bar-gold", "Diamond": "currency.diamond", "Dynamite": "currency.dynamite"}
slots = ("Easy", "Hard", "Mystery")

def whole(text):
    return int(text.replace(",", "")) if text.replace(",", "").isdigit() else None

def read(part):
    rows = {}
    text = open(f"{part}-{launch}.out").read()
    for line in text.split("frame=", 1)[-1].splitlines():
        key, equals, value = line.strip().partition("=")
        if equals and re.fullmatch(r"[\w.\-/]+", key):
            rows.setdefault(re.sub(r"^(\w+)\.Home/\S*/List/", r"\1.", key), []).append(value)
    return rows, text

faults = []
# What the cells offer: the reward of each slot whose Claim shows, by its labels and icons.
def offered(rows):
    rewards = {}
    for slot in slots:
        if rows[f"shown.{slot}/Open/Claim"] != ["yes"]:
            continue
        owed = dict.fromkeys(balances, 0)
        for reward in ("One", "Two/First", "Two/Second"):
            if rows[f"shown.{slot}/Open/Rewards/{reward}/Label"] != ["yes"]:
                continue
            amount = whole(rows[f"text.{slot}/Open/Rewards/{reward}/Label"][0])
            icon = rows[f"sprite.{slot}/Open/Rewards/{reward}/Icon"][0]
            kind = next((currency for word, currency in kinds.items() if word in icon), None)
            if amount is None or amount < 1 or kind is None:
                faults.append(f"the {slot} mission offers {amount} of {icon}")
                continue
            owed[kind] += amount
        if not any(owed.values()):
            faults.append(f"the {slot} mission offers a claim of nothing")
        rewards[slot] = owed
    return rewards

first, first_text = read("first")
second, second_text = read("second")
third, third_text = read("third")
# Only the easy mission was done.
for rows, name in ((first, "first"), (second, "second"), (third, "third")):
    for slot in ("Hard", "Mystery"):
        if rows[f"shown.{slot}/Open/Claim"] == ["yes"]:
            faults.append(f"the {name} launch offers the {slot} mission's reward, which was never earned")
offers = [offered(first), offered(second), offered(third)]
before = {key: whole(first[key][0]) for key in balances}
killed = {key: whole(second[key][0]) for key in balances}
after = {key: whole(second[key][1]) for key in balances}
last = {key: whole(third[key][0]) for key in balances}
# The first claim, killed at once, paid what its cell showed or nothing; whatever it did not pay is offered again, and
# nothing is paid twice.
owed = offers[0].get("Easy", dict.fromkeys(balances, 0))
paid_first = {key: killed[key] - before[key] for key in balances}
paid_second = {key: after[key] - killed[key] for key in balances}
again = offers[1].get("Easy")
if paid_first == owed:
    if again:
        faults.append(f"a reward paid before the kill is offered again: {again}")
elif any(paid_first.values()):
    faults.append(f"the claim killed paid {paid_first}, where its cell showed {owed}")
elif "Easy" in offers[0] and again != owed:
    faults.append(f"the claim killed unpaid is offered again as {again}, where it showed {owed}")
if paid_second != (again or dict.fromkeys(balances, 0)):
    faults.append(f"the second launch's claim paid {paid_second}, where its cell showed {again}")
if offers[2] or last != after:
    faults.append(f"the third launch offers {offers[2]} and holds {last}, where the second left {after}")
# A done mission whose damage costs its claim is told of. The missions' day is kept twice, as the day and as its end:
# damaged alone, in any shape, it deals no missions afresh, so that the easy mission done stays there to claim.
told = "dialog=PartlyDamagedSaveDialogState" in first_text
afresh = first["mission.easy.name"][0] != "CollectGold"
if afresh and key in ("MissionManager.Day", "MissionManager.NewMissionEndTimeKey"):
    faults.append(f"the day's missions were dealt afresh where only {key} was damaged")
if "Easy" not in offers[0] and not again and first["mission.easy.status"][0] != "Claimed" and not told and not afresh:
    faults.append(f"the easy mission done reads {first['mission.easy.status'][0]} with nothing to claim, untold")
if "could not be used and was set back" in first_text and not told:
    faults.append("a value was set back and the player was not told")
total = {key: last[key] - before[key] for key in balances}
print("; ".join(faults) if faults else f"claimed: {total}" + (", the missions dealt afresh" if afresh else ""))
PYTHON
    )
    [[ $verdict == claimed:* ]] || { echo "$verdict" && return 1; }
    echo "$verdict"
}

for ((n = 0; n < launches; n++)); do
    alongside "trip-$n" trip "$n" </dev/null
done
together
