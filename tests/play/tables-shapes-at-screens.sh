# The vaults', the wheels' and the lucky cards' tables served by the backend in the shapes that the unit sweep of the
# loot makes of them from their records' keys (LootTest's sweep writes them): each list emptied, cut to one, missing
# an entry, with one twice, with a hole, with an entry that the game does not know, and its first entry with each id
# unknown and each number that a screen shows at its edges. Each launch serves every table in a shape of its own, and
# plays the screens that read them: home's vault previews, the diamond vault bought from its preview and opened, home's
# wheel spun and the lucky cards drawn for the token event's tokens. The game never stops; each prize is the server's,
# or the game's own where the server's table was refused whole, and told; the vault pays what its preview shows for
# its 40 dynamite, the wheel and the card pay what they show, once, and the cards take their 100 tokens.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf files server.log ./*.jsonc ./*.log
mkdir files
sweep=LootTest.TheTablesOfTheVaultsWheelsAndCardsServeTheirScreensInEveryShapeTheirRecordsMake
sweep+=:LootTest.TheVaultsPricesInEveryShapeOfTheirRecordAreTheServersOrTheGamesOwnAndNeverNothing
rm -f shapes.tsv
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
# The shapes of the first entry stand for those of the others, which differ only in their place; a weight decides only
# the odds of a draw, which one draw cannot show, and the unit sweep holds it. Of the vaults' prices ("vS"), the metal
# vault's is bought; the store's catalogue prices the diamond vault.
awk -F'\t' '$1 == "vS" ? $2 ~ /"p" as / : $2 !~ /\[[1-9][0-9]*\]\./ && $2 !~ /"[pw]" as /' shapes.tsv >played.tsv
tables=(QV_VAULT_LOOT QV_FREE_VAULT_LOOT QV_DIAMOND_VAULT_LOOT QV_VIDEO_LOOT QV_PREMIUM_VIDEO_LOOT QV_LUCKYCARDS_LOOT vS)
launches=0
for table in "${tables[@]}"; do
    count=$(grep -c "^$table"$'\t' played.tsv)
    ((count > 0)) || { echo "the sweep wrote no shape of $table" && exit 1; }
    ((count > launches)) && launches=$count
done
echo "$launches launches, $(wc -l <played.tsv) shapes"

"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
# The token event sells its lucky cards alone, for 100 tokens.
cards='{"n": "Cards", "pA": 100, "pC": "token", "r": {"t": "ADDON", "v": "lucky-cards"}}'
# usage: served_diamonds N: the most diamonds that an entry of launch N's diamond vault table holds.
served_diamonds() {
    grep -o '"cu": "diamond", "a": [0-9]*' "files/$1-QV_DIAMOND_VAULT_LOOT.json" | grep -o '[0-9]*$' | sort -n |
        tail -1 | grep . || echo 0
}
# usage: configure N: serves launch N's shape of each table (the shapes of a table with fewer than N taken again from
# its first), and writes the configurations that name them: N.jsonc, whose player sees a vault's contents before
# buying it, and N-cards.jsonc.
configure() {
    local table shape served=()
    for table in "${tables[@]}"; do
        mapfile -t shape < <(grep "^$table"$'\t' played.tsv | cut -f2-)
        shape=("${shape[$1 % ${#shape[@]}]}")
        cut -f2 <<<"${shape[0]}" >"files/$1-$table.json"
        cut -f1 <<<"${shape[0]}" >"files/$1-$table.name"
        [[ $table == vS ]] && continue
        served+=("$(printf '{"t": "%s", "u": "%s/static/%s", "sha": "%s"}' "$table" "$server" "$1-$table.json" \
            "$(sha256sum "files/$1-$table.json" | cut -d' ' -f1)")")
    done
    local joined
    joined=$(IFS=,; echo "${served[*]}")
    local prices
    prices=$(cat "files/$1-vS.json")
    sed -e "0,/^{/s|^{|{\n  \"cIsCs\": [${joined//|/\\|}],|" -e "s|^  \"ext\": {|&\n    \"vS\": $prices,|" \
        -e "s|{\"t\": \"neon-rush\", \"sT\": \"cycle@clock\", \"eT\": \"cycle+7d@clock\", \"dID\": 7,|& \"tEOC\": {\"dV\": \"CUSTOM\", \"d\": [$cards]},|" \
        "$bundled" >"$1-cards.jsonc"
    # A player who is shown a vault's contents before buying it is offered no lucky cards.
    sed 's|^    "gE": {|&\n      "uILH": true,|' "$1-cards.jsonc" >"$1.jsonc"
    grep -q '"QV_LUCKYCARDS_LOOT"' "$1.jsonc" && grep -q '"n": "Cards"' "$1.jsonc" && grep -q '"uILH": true' "$1.jsonc"
}

# A figure as the driver prints it, without the separators of its thousands: "GoldBar 1,000,000,000,Magnet 5" reads
# "GoldBar 1000000000,Magnet 5".
bare() { sed -E ':again; s/([0-9]),([0-9]{3})([^0-9]|$)/\1\2\3/; t again'; }

# A slice writes an amount past four figures short ("GoldBar 1B"): read back as the whole amount that it stands for,
# which it is for the shapes' amounts, of three figures at most.
whole() {
    python3 -c '
import re, sys
units = {"K": 10**3, "M": 10**6, "B": 10**9}
for line in sys.stdin:
    match = re.fullmatch(r"(wheel=\w+ )([0-9]+(?:\.[0-9])?)([KMB])\n?", line)
    print(f"{match[1]}{round(float(match[2]) * units[match[3]])}" if match else line, end="" if match is None else "\n")'
}

# usage: sent N TABLE PRIZE: prints "sent" where the prize ("GoldBar 150") is one that launch N's shape of TABLE
# offers, as sent.
sent() {
    python3 - "files/$1-$2.json" "$3" <<'PYTHON'
import json, sys
names = {"bar-gold": "GoldBar", "diamond": "Diamond", "dynamite": "Dynamite", "magnet": "Magnet", "helmet": "Helmet",
         "plane": "Plane", "doubler": "Doubler", "token": "Token", "vault": "Vault"}
try:
    entries = json.loads(open(sys.argv[1]).read())
except ValueError:
    entries = []
offered = set()
for entry in entries if isinstance(entries, list) else [entries]:
    if not isinstance(entry, dict):
        continue
    prizes = entry.get("pRs")
    prize = prizes[0] if isinstance(prizes, list) and prizes and isinstance(prizes[0], dict) else entry
    currency = prize.get("cu", prize.get("id", prize.get("v")))
    amount = prize.get("a")
    if isinstance(currency, str) and type(amount) is int:
        offered.add(f"{names.get(currency, currency)} {amount}")
    # A card that unlocks a character shows the character alone.
    if prize.get("t") == "UNLOCK":
        offered.add("Character")
print("sent" if sys.argv[2] in offered else "not sent")
PYTHON
}

# usage: shown N TABLE PRIZE LOG: the prize is the server's, or the game's own where the log tells that the table was
# refused whole.
shown() {
    local offered shape
    offered=$(sent "$1" "$2" "$3")
    [[ $offered == sent ]] && return 0
    grep -qF "The item table \"$2\" was refused" "$4" && return 0
    shape=$(cat "files/$1-$2.name")
    echo "launch $1: $3 is no prize of $2's $shape, which was not refused"
    return 1
}

# usage: price N KEY OWN LOG: the price under KEY of launch N's vault prices as the shop takes them: as sent, or the
# game's own, OWN, where the log tells that they were refused.
price() {
    if grep -qF '"vS"' "$4"; then
        echo "$3"
    else
        grep -o "\"$2\": *[0-9]*" "files/$1-vS.json" | cut -d: -f2 | tr -d ' '
    fi
}

# usage: trip N: the launch that downloads the tables, then those that play their screens from the cache.
trip() {
    local first="first-$1.log" output preview item prize before after count shapes opening metal diamond gold cracking
    local launch=(--data "save-$1" --set "server=$server" --set "configuration=$1.jsonc" -)
    "$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" <<<$'until state == HomeState\nseconds 5' >"$first" 2>&1
    output=$("$BRISKLANE_BIN/playtest" "${launch[@]}" <<SCRIPT
$(for ((opening = 0; opening < 2; opening++)); do
        if ((opening == 0)); then offer 4 BuyPremiumVault; else printf 'tap BuyPremiumVault\n'; fi
        printf '%s\n' "until dialog == VaultInfoDialogState" "seconds 1" "print preview.diamond"
        balances
        printf '%s\n' "tap Shop/Canvas/Dialogs/VaultInfoDialogState/Panel/Buy" "until dialog == VaultOpeningDialogState"
        for ((item = 0; item < 5; item++)); do printf 'seconds 2\ntap Confirm\n'; done
        printf '%s\n' "until dialog == none within 5" "seconds 1"
        balances
    done)
$(balances)
print vaults.cracking
tap BuyVault
until dialog == VaultInfoDialogState
seconds 1
tap Shop/Canvas/Dialogs/VaultInfoDialogState/Panel/Buy
seconds 3
$(balances)
print vaults.cracking
SCRIPT
    )
    metal=$(price "$1" p 600 "$first")
    # The store's catalogue prices the diamond vault here, in place of the configuration's price.
    diamond=40
    cracking=$(grep "^vaults.cracking=" <<<"$output" | cut -d= -f2 | paste -sd' ')
    echo "the metal vault's price: $metal bars; cracking before and after: $cracking"
    # A metal vault is bought for its price, which is something; one that costs more than the player holds is not.
    gold=$(grep "^currency.bar-gold=" <<<"$output" | sed -n 5p | cut -d= -f2)
    if ((metal <= gold)); then
        [[ $cracking == "no yes" ]] || { echo "$output" && echo "the metal vault was not bought" && return 1; }
        ((metal >= 1)) || { echo "$output" && echo "the metal vault was bought for nothing" && return 1; }
    else
        [[ $cracking == "no no" ]] || { echo "$output" && echo "a vault past the player's bars was bought" && return 1; }
        metal=0
    fi
    gained "$(bare <<<"$output")" 5 "GoldBar -$metal" || { echo "$output" && return 1; }
    # The first vault pays the preview that home rolled before the tables came; the next one's is rolled from them.
    for opened in 1 3; do
        preview=$(grep "^preview.diamond=" <<<"$output" | sed -n "$(((opened + 1) / 2))p" | cut -d= -f2 | bare)
        echo "diamond vault: $preview"
        count=$(wc -l <<<"${preview//,/$'\n'}")
        # A vault holds only what lands whole on its balance: diamonds served at the cap (a table past it is refused
        # whole) are left out of the next one.
        diamonds=$(served_diamonds "$1") leads=yes
        ((opened == 3 && diamonds + 1000 > 1000000000 && diamonds <= 1000000000)) && leads=no
        [[ ($leads == yes && $preview == Diamond* || $leads == no && $preview != Diamond*) && $count == 5 ]] ||
            { echo "$output" && echo "the diamond vault's preview is $preview" && return 1; }
        gained "$(bare <<<"$output")" "$opened" "$preview,Dynamite -$diamond" || { echo "$output" && return 1; }
    done
    IFS=, read -ra items <<<"$preview"
    for item in "${items[@]}"; do shown "$1" QV_DIAMOND_VAULT_LOOT "$item" "$first"; done

    # Home's wheel, then back home, and the lucky cards.
    output=$("$BRISKLANE_BIN/playtest" "${launch[@]/%$1.jsonc/$1-cards.jsonc}" <<SCRIPT
$(balances)
$wheel
tap Close
until dialog == none
seconds 1
$(balances)
tap Close
until state == HomeState within 10
seconds 1
grant token 5000
tap OpenTokenEvent
until state == TokenEventState
seconds 3
$(balances)
print currency.token
tap DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy
until state == GachaState
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
until dialog == RewardDialogState
tap Close
until state == TokenEventState within 10
seconds 1
$(balances)
print currency.token
SCRIPT
    )
    output=$(bare <<<"$output" | whole)
    prize=$(grep "^wheel=" <<<"$output" | cut -d= -f2)
    shown "$1" QV_VIDEO_LOOT "$prize" "$first"
    paid "$output" wheel 1 || { echo "$output" && return 1; }
    prize=$(grep "^card=" <<<"$output" | cut -d= -f2)
    # The game's own card in place of a character when none is left to win, as the cards always have.
    if [[ $prize != "Dynamite 200" ]]; then shown "$1" QV_LUCKYCARDS_LOOT "$prize" "$first"; fi
    if [[ $prize == Character ]]; then
        gained "$output" 3 "" || { echo "$output" && return 1; }
    else
        paid "$output" card 3 || { echo "$output" && return 1; }
    fi
    read -r before after <<<"$(grep "^currency.token=" <<<"$output" | cut -d= -f2 | paste -sd' ')"
    ((after == before - 100)) ||
        { echo "$output" && echo "the cards did not take their 100 tokens" && return 1; }
    shapes=$(cat files/"$1"-*.name | paste -sd';')
    echo "the shapes of launch $1: $shapes"
}

for ((n = 0; n < launches; n++)); do
    configure "$n"
    alongside "trip-$n" trip "$n" </dev/null
done
together
