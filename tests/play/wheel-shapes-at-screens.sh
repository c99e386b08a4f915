# The premium wheel's tables served in the shapes that the unit sweeps make of them from their records' keys (LootTest
# writes the slices' table, RouletteEventsTest the event's characters), and the everyday wheel's slices at the doubler's
# wheel: each list emptied, cut to one, missing an entry, with one twice, with a hole, with an entry that the game does
# not know, and its first entry with each id unknown and each number at its edges. An even sample of them is spun, a
# launch each, one save a trip: the doubler's wheel for a video, the premium wheel's free spin from home's video chest
# and its spin for a video, and its spin that a token deal sells. The game never stops; the deal takes the tokens that
# its tile shows; each prize is one that the server sent, or the game's own where the server's table was refused whole,
# told, and is kept as the wheel shows it: a currency in its balance (twice over at the doubler's wheel), a character
# (the premium wheel's jackpot) among those owned, and each spin one section of the wheel's bar, as the bar shows next.
# Nothing is paid again at the next launch, and each character that the wheel cannot show is told of.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/side-by-side.bash"
# The checks below read short figures back as support/short_figures.py writes them.
support="$(dirname "$0")/support"
export PYTHONPATH="$support${PYTHONPATH:+:$PYTHONPATH}"
rm -rf files server.log ./*.jsonc ./*.log ./save-* ./*.png
mkdir files
sweep=LootTest.TheTablesOfTheVaultsWheelsAndCardsServeTheirScreensInEveryShapeTheirRecordsMake
sweep+=:RouletteEventsTest.ThePremiumWheelsCharactersInEveryShapeOfTheirListShowWhatTheServerSentOrSayWhyNot
rm -f shapes.tsv
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
# The shapes of the first entry stand for those of the others, which differ only in their place; a slice's weight
# decides only the odds of a draw, which the unit sweep holds. A character's chance decides whether the wheel can
# show it at all, so its shapes are spun.
first='$2 !~ /\[[1-9][0-9]*\]\./'
awk -F'\t' "\$1 ~ /VIDEO_LOOT\$/ && $first && \$2 !~ /\"p\" as / || \$1 == \"cs\" && $first" shapes.tsv >played.tsv
tables=(QV_PREMIUM_VIDEO_LOOT cs QV_VIDEO_LOOT)
launches=${BRISKLANE_WHEEL_SHAPES:-10}
for table in "${tables[@]}"; do
    count=$(grep -c "^$table"$'\t' played.tsv)
    ((count >= launches)) || { echo "the sweep wrote $count shapes of $table" && exit 1; }
    echo "$table: $launches launches of $count shapes"
done

"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
# The wheel's bar of five sections, which the four spins of a trip never fill.
bar='"rPC": {"s": 5, "rs": [{"sI": 4, "t": "diamond", "v": "20"}]},'
quiet=(-e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|')
deal='{"n": "Spin", "pA": 30, "pC": "token", "r": {"t": "ADDON", "v": "premium-roulette"}}'
roulette_events='^    // Off for as long as they are absent: roulette events ("rEs", "dREs").'
# usage: configure N: serves launch N's shape of each table, an even sample of each table's shapes, and writes the
# configurations that name them: N-doubler.jsonc, with the doubler's event and no token event; N-free.jsonc, with the
# premium wheel's event and its free spin, and no token event; and N-deal.jsonc, in which the token event sells a spin.
configure() {
    local table shape count
    for table in "${tables[@]}"; do
        mapfile -t shape < <(grep "^$table"$'\t' played.tsv | cut -f2-)
        count=${#shape[@]}
        shape=("${shape[$1 * count / launches]}")
        cut -f2 <<<"${shape[0]}" >"files/$1-$table.json"
        cut -f1 <<<"${shape[0]}" >"files/$1-$table.name"
    done
    configurations "$1"
}
# usage: configurations N: writes launch N's configurations from its tables in files/.
configurations() {
    local table served=()
    for table in "${tables[@]}"; do
        [[ $table == cs ]] && continue
        served+=("$(printf '{"t": "%s", "u": "%s/static/%s", "sha": "%s"}' "$table" "$server" "$1-$table.json" \
            "$(sha256sum "files/$1-$table.json" | cut -d' ' -f1)")")
    done
    local joined characters
    joined=$(IFS=,; echo "${served[*]}")
    characters=$(cat "files/$1-cs.json")
    local common=(-e "0,/^{/s|^{|{\n  \"cIsCs\": [${joined//|/\\|}],|" -e "s|^  \"ckv\": {|&\n    $bar|" "${quiet[@]}")
    local premium="    , \"rEs\": [{\"sT\": \"cycle@clock\", \"eT\": \"cycle+14d@clock\", \"fS\": true,"
    premium+=" \"cs\": $characters}]"
    sed "${common[@]}" -e 's|"tLOEs": \[|"tLOEsOff": [|' \
        -e "s|$roulette_events|    , \"dREs\": [{\"sT\": \"cycle@clock\", \"eT\": \"cycle+14d@clock\"}]|" \
        "$bundled" >"$1-doubler.jsonc"
    sed "${common[@]}" -e 's|"tLOEs": \[|"tLOEsOff": [|' -e "s|$roulette_events|${premium//|/\\|}|" \
        "$bundled" >"$1-free.jsonc"
    sed "${common[@]}" -e "s|$roulette_events|${premium//|/\\|}|" \
        -e "s|{\"t\": \"neon-rush\", \"sT\": \"cycle@clock\", \"eT\": \"cycle+7d@clock\", \"dID\": 7,|& \"tEOC\": {\"dV\": \"CUSTOM\", \"d\": [$deal]},|" \
        "$bundled" >"$1-deal.jsonc"
    grep -q '"dREs": \[{' "$1-doubler.jsonc" && grep -q '"tLOEsOff"' "$1-doubler.jsonc"
    grep -q '"rEs": \[{' "$1-free.jsonc" && grep -q '"tLOEsOff"' "$1-free.jsonc"
    grep -q '"rEs": \[{' "$1-deal.jsonc" && grep -q '"n": "Spin"' "$1-deal.jsonc"
    grep -q '"QV_PREMIUM_VIDEO_LOOT"' "$1-deal.jsonc" && grep -q '"rPC": {"s": 5' "$1-deal.jsonc"
}

# A figure as the driver prints it, without the separators of its thousands.
bare() { sed -E ':again; s/([0-9]),([0-9]{3})([^0-9]|$)/\1\2\3/; t again'; }
characters=(police_lumi gymnast_lumi police_bodo)
# Script lines that print every balance, the event's tokens and whether each of the wheel's characters is owned.
holdings() {
    balances
    echo "print currency.token"
    for character in "${characters[@]}"; do echo "print owned.$character"; done
}
progress=text.Roulette/Canvas/Content/Progression/Text
# Script lines that spin the wheel shown, print the slice that it stopped on as `wheel` and what the player holds once
# it has paid, and close the prize's dialog.
spin() {
    printf '%s\n' "print $progress" "tap Ok" "seconds 7" "print wheel" "until dialog == RewardDialogState"
    holdings
    printf '%s\n' "tap Close" "until dialog == none" "seconds 2" "print $progress"
}
# Script lines that spin the wheel again for a video.
again='tap WatchVideo
until paused == true
seconds 4
tap Accept
until dialog == none
seconds 2'

check=$(cat <<'PYTHON'
import json, re, sys

# usage: check OUTPUT SPINS N CHARACTERS: each of the SPINS spins of OUTPUT (holdings printed before it and after it)
# paid the slice that it stopped on, twice over at the doubler's wheel, and nothing else; a jackpot one character of
# those sent; each slice one of the table's in launch N's shape, or any where OUTPUT tells that the table was refused;
# each spin one section of the bar, as it shows next. The wheel is the one that home's video chest wears (`chest.look`).
output, spins, launch, sent_characters = sys.argv[1:5]
text = open(output).read()
look = re.search(r"^chest\.look=(\w+)$", text, re.M).group(1)
factor = 2 if look == "doubled" else 1
table = "QV_PREMIUM_VIDEO_LOOT" if look == "premium" else "QV_VIDEO_LOOT"
loot = f"files/{launch}-{table}.json"
names = {"bar-gold": "GoldBar", "diamond": "Diamond", "dynamite": "Dynamite", "magnet": "Magnet", "helmet": "Helmet",
         "plane": "Plane", "doubler": "Doubler", "token": "Token"}
ids = {name: id for id, name in names.items()}
lines = [line.split("=", 1) for line in text.splitlines() if re.match(r"[^=\s]+=", line)]
def figure(text):
    return int(text.replace(",", ""))
# As a slice writes an amount.
from short_figures import short
def listed(path):
    try:
        entries = json.loads(open(path).read())
    except ValueError:
        return []
    return [entry for entry in (entries if isinstance(entries, list) else [entries]) if isinstance(entry, dict)]
offered = {f"{names.get(entry.get('id'), entry.get('id'))} {short(entry.get('a'))}" for entry in listed(loot)
           if type(entry.get("a")) is int and entry.get("a") > 0 and entry.get("r") != "jackpot"}
jackpots = {(entry.get("id"), entry.get("a")) for entry in listed(loot) if entry.get("r") == "jackpot"}
sent = {entry.get("id") for entry in listed(sent_characters)}
refused = f'The item table "{table}" was refused' in text
characters = ("police_lumi", "gymnast_lumi", "police_bodo")
# What the player holds at each printing of the holdings (balances, tokens and characters, ending in the last
# character), by its place among the lines.
holdings = []
for at, (key, value) in enumerate(lines):
    if key == f"owned.{characters[-1]}":
        block = dict(lines[max(0, at - 11):at + 1])
        holdings.append((at, {id: figure(block[f"currency.{id}"]) for id in names},
                         {name for name in characters if block[f"owned.{name}"] == "yes"}))
def held(at, after):
    found = [entry for entry in holdings if (entry[0] > at if after else entry[0] < at)]
    return found[0] if after else found[-1]
def to_go(at, after):
    # The bar's words nearest the spin, before it or after it: how many spins to its big prize.
    found = [value for place, (key, value) in enumerate(lines) if key == "text.Roulette/Canvas/Content/Progression/Text"
             and (place > at if after else place < at)]
    words = re.sub(r"<[^>]*>", "", (found[0] if after else found[-1]) if found else "")
    count = re.match(r"([0-9]+) spins? to", words)
    return int(count.group(1)) if count else 1 if re.search(r"\bone more spin", words) else words
spins_made = [(at, value) for at, (key, value) in enumerate(lines) if key == "wheel"]
faults = []
if len(spins_made) != int(spins):
    faults.append(f"{len(spins_made)} spins where {spins} were made")
for spin, (at, prize) in enumerate(spins_made):
    _, before, owned_before = held(at, False)
    _, after, owned_after = held(at, True)
    won = owned_after - owned_before
    gained = {id: after[id] - before[id] for id in names if after[id] != before[id] and id != "token"}
    if owned_before - owned_after:
        faults.append(f"spin {spin}: a character was taken away")
    if prize == "Jackpot" and won:
        if len(won) != 1 or not won <= sent:
            faults.append(f"spin {spin}: the jackpot gave {sorted(won)}, of {sorted(sent)} sent")
        if gained:
            faults.append(f"spin {spin}: a character, and {gained} beside it")
    elif prize == "Jackpot":
        # A jackpot of a currency: the table's own, or the game's.
        amounts = list(gained.items())
        if len(amounts) != 1 or amounts[0][1] <= 0:
            faults.append(f"spin {spin}: the jackpot paid {gained}")
        elif amounts[0][1] % factor or not (refused or (amounts[0][0], amounts[0][1] // factor) in jackpots):
            faults.append(f"spin {spin}: the jackpot paid {gained}, no jackpot of the table")
    else:
        match = re.fullmatch(r"(\w+) ([0-9][0-9,.]*[KMB]?)", prize)
        if not match or match.group(1) not in ids or match.group(2) in ("0", "0K"):
            faults.append(f"spin {spin}: the wheel stopped on {prize!r}")
            continue
        currency, shown = ids[match.group(1)], match.group(2)
        paid = gained.get(currency, 0)
        # A balance stops at the cap, whatever the slice pays.
        capped = after[currency] == 1000000000 and paid >= 0
        if won or set(gained) - {currency} or not capped and (paid % factor or short(paid // factor) != shown):
            faults.append(f"spin {spin}: the wheel showed {prize} and paid {gained}, {sorted(won)} won")
        if f"{match.group(1)} {shown}" not in offered and not refused:
            faults.append(f"spin {spin}: {prize} is no slice of the table sent, which was not refused")
    # A spin that a deal sold takes the tokens that its tile showed; the wheel's tokens come on top.
    price = [value for key, value in lines if key.endswith("/Buy/Face/Price/Label")]
    if price:
        credited = sum(int(amount) for amount in re.findall(r"credit token \+([0-9]+)", dict(lines).get("ledger", "")))
        if after["token"] - before["token"] != credited - figure(price[-1]):
            faults.append(f"spin {spin}: a deal of {price[-1]} tokens took {before['token']} to {after['token']}, "
                          f"{credited} won")
    bar = (to_go(at, False), to_go(at, True))
    if not all(isinstance(count, int) for count in bar) or bar[0] != bar[1] + 1:
        faults.append(f"spin {spin}: the bar read {bar[0]!r}, then {bar[1]!r}")
print("\n".join(faults))
PYTHON
)

# usage: checked NAME N SPINS: the output NAME.out of launch N held by the check above.
checked() {
    local faults
    faults=$(python3 -c "$check" "$1.out" "$3" "$2" "files/$2-cs.json")
    [[ -z $faults ]] && return 0
    cat "$1.out"
    echo "$1: $faults"
    return 1
}

# usage: kept BEFORE AFTER: what the player held as the launch whose output is BEFORE.out ended, AFTER.out begins with.
kept() {
    local lines
    lines=$(holdings | wc -l)
    diff <(grep -E '^(currency|owned)\.' "$1.out" | tail -"$lines") \
        <(grep -E '^(currency|owned)\.' "$2.out" | head -"$lines") ||
        { echo "$2 does not begin with what $1 left" && return 1; }
}
tile=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy

# usage: told N OUTPUT: each of the characters of launch N's shape that the wheel cannot show (one that the game
# lacks, listed again, or without a chance in a thousand or a picture) is told of, and nothing else is.
told() {
    local faulty count
    faulty=$(python3 - "files/$1-cs.json" "${characters[@]}" <<'PYTHON'
import json, sys
try:
    listed = json.loads(open(sys.argv[1]).read())
except ValueError:
    listed = []
known, seen, faulty = set(sys.argv[2:]), set(), 0
for entry in listed if isinstance(listed, list) else []:
    usable = (isinstance(entry, dict) and entry.get("id") in known and entry["id"] not in seen
              and type(entry.get("p")) is int and 1 <= entry["p"] <= 1000
              and isinstance(entry.get("iU"), str) and entry["iU"] != "")
    faulty += not usable
    if usable:
        seen.add(entry["id"])
print(faulty)
PYTHON
    )
    count=$(grep '^reports."cs"\[=' "$2" | cut -d= -f2)
    ((faulty == 0 ? count == 0 : count >= faulty)) && return 0
    cat "$2"
    echo "launch $1: $faulty of the characters sent cannot be shown, and $count were told of"
    return 1
}

# usage: trip N: the launch that downloads the tables, then the doubler's wheel, the premium wheel's free spin and its
# spin for a video, the spin that the token deal sells, and a launch that finds all as the last one left it.
trip() {
    local first="first-$1.log" output before after price shown
    # A seed of its own for each trip, so that the trips draw other slices and jackpots.
    local save=(--data "save-$1" --seed $(($1 + 1)) --set "server=$server")
    "$BRISKLANE_BIN/playtest" --profile veteran "${save[@]}" --set "configuration=$1-doubler.jsonc" - \
        <<<$'until state == HomeState\nseconds 5' >"$first" 2>&1
    # The doubler's event greets the player with its wheel on the way home.
    "$BRISKLANE_BIN/playtest" "${save[@]}" --set "configuration=$1-doubler.jsonc" - >doubler-$1.out 2>&1 <<SCRIPT ||
until state == HomeState
seconds 2
print chest.look
tap Iap
seconds 2
tap Close
until state == RouletteIntroState
seconds 1
shot doubler-$1.png
$(holdings)
$(printf '%s\n' "print $progress")
$again
$(spin | sed 1d)
SCRIPT
        { cat doubler-$1.out && echo "launch $1: the doubler's wheel stopped the game" && return 1; }
    checked "doubler-$1" "$1" 1
    # The premium wheel's free spin, from home's video chest; where the event's characters leave none to show, the
    # chest's video spins the wheel that is on.
    "$BRISKLANE_BIN/playtest" "${save[@]}" --set "configuration=$1-free.jsonc" - >free-$1.out 2>&1 <<SCRIPT ||
until state == HomeState
seconds 3
print chest.look
print reports."cs"[
$(holdings)
tap 440 630
seconds 2
if paused == true then seconds 4
if button.Accept == yes then tap Accept
until state == RouletteState
seconds 2
shot free-$1.png
$(spin)
SCRIPT
        { cat free-$1.out && echo "launch $1: the free spin stopped the game" && return 1; }
    checked "free-$1" "$1" 1
    told "$1" free-$1.out
    kept "doubler-$1" "free-$1"
    # The chest's video, which spins the wheel again: the premium one while a character is left to win.
    "$BRISKLANE_BIN/playtest" "${save[@]}" --set "configuration=$1-free.jsonc" - >video-$1.out 2>&1 <<SCRIPT ||
until state == HomeState
seconds 3
print chest.look
$(holdings)
tap 440 630
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2
$(spin)
SCRIPT
        { cat video-$1.out && echo "launch $1: the chest's video stopped the game" && return 1; }
    checked "video-$1" "$1" 1
    kept "free-$1" "video-$1"
    # The token event's spin of the premium wheel, for the tokens that its tile shows.
    "$BRISKLANE_BIN/playtest" "${save[@]}" --set "configuration=$1-deal.jsonc" - >deal-$1.out 2>&1 <<SCRIPT ||
until state == HomeState
seconds 3
print chest.look
$(holdings)
grant token 100
tap OpenTokenEvent
until state == TokenEventState within 10
seconds 2
print text.$tile/Face/Price/Label
$(holdings)
ledger open
print button.$tile
if button.$tile == yes then tap $tile
seconds 3
$(spin | sed 's/^/if state == RouletteState then /')
print ledger
SCRIPT
        { cat deal-$1.out && echo "launch $1: the token deal's spin stopped the game" && return 1; }
    # The deal is sold while the premium wheel has a character to win, and only then.
    local sold look spins=0
    sold=$(grep "^button.$tile=" deal-$1.out | cut -d= -f2)
    look=$(grep '^chest.look=' deal-$1.out | cut -d= -f2)
    [[ $sold == yes && $look == premium || $sold == no && $look != premium ]] ||
        { cat deal-$1.out && echo "launch $1: the deal's tile is $sold beside the chest's $look wheel" && return 1; }
    [[ $sold == no ]] || spins=1
    checked "deal-$1" "$1" "$spins"
    kept "video-$1" "deal-$1"
    # The next launch finds what the last one left, and pays nothing again.
    "$BRISKLANE_BIN/playtest" "${save[@]}" --set "configuration=$1-deal.jsonc" - >last-$1.out 2>&1 <<SCRIPT
until state == HomeState
seconds 5
expect state == HomeState
expect dialog == none
$(holdings)
SCRIPT
    kept "deal-$1" "last-$1"
}

for ((n = 0; n < launches; n++)); do
    configure "$n"
    alongside "trip-$n" trip "$n" </dev/null
done
# A trip past the sample on slices of wide figures, side by side on both wheels: in full up to four figures, and past
# them short, none running into the next.
wide='[{"id": "bar-gold", "a": 1500, "p": 5}, {"id": "diamond", "a": 15555, "p": 5}, '
wide+='{"id": "plane", "a": 999999, "p": 5}, {"id": "helmet", "a": 1000000000, "p": 5}]'
for table in QV_PREMIUM_VIDEO_LOOT QV_VIDEO_LOOT; do
    echo "$wide" >"files/$launches-$table.json"
    echo "slices of wide figures" >"files/$launches-$table.name"
done
icons=https://content.brisklane.example/Roulette
python3 -c 'import json, sys; print(json.dumps([{"id": id, "p": 300, "iU": f"{sys.argv[1]}/{id}.svg"} for id in sys.argv[2:]]))' \
    "$icons" "${characters[@]}" >"files/$launches-cs.json"
echo "the characters as sent" >"files/$launches-cs.name"
configurations "$launches"
alongside "trip-$launches" trip "$launches" </dev/null
together
