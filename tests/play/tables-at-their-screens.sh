# The yards' and the powers' prices served by the backend beside entries that the game cannot use (a hole, a price
# written as a text, a price of 0, a currency, a power, a yard or a character that the game lacks): each of those is
# passed over and told of, and the screens that read the tables show the server's prices, one more than the game's own
# at every step, and take that price at a tap. A yard costs "51 | 61 | 81 | 2" where the game's table says
# "50 | 60 | 80 | 1", and a helmet's next level 11 helmets where the game's says 10. The lucky cards served with one
# card that the game can turn among three that it cannot turn it on every face, and pay it.
source "$(dirname "$0")/support/shop.bash"
rm -rf save files server.log
mkdir files
defaults="$(dirname "$0")/../../content/Data/DefaultGridConfig.yaml"
# usage: tables KIND: the game's own table of KIND (yards or powers) as the backend writes it, every price one more.
tables() {
    python3 - "$defaults" "$1" <<'PYTHON'
import json, re, sys
text = open(sys.argv[1]).read()
ids = {"GoldBar": "bar-gold", "Diamond": "diamond", "Magnet": "magnet", "Helmet": "helmet", "Plane": "plane",
       "Doubler": "doubler"}
more = lambda price: price + 1 if price else 0
entries = []
if sys.argv[2] == "yards":
    yards = text.split("\nYardUpgradeConfig:")[1].split("\nCharacterUpgradeConfig:")[0]
    for yard in re.findall(r"- Id: (\w+)\n      UpgradeTracks:\n((?:        - .*\n)+)", yards):
        for track, (currency, steps) in enumerate(re.findall(r"Currency: (\w+), UpgradeConfig: \[(.*)\]\}", yard[1])):
            for step in re.findall(r"\[([^\]]*)\]", steps):
                price, _, *video = [part.strip() for part in step.split(",")]
                entry = {"id": yard[0], "w": track + 1, "c": ids[currency], "p": more(int(price))}
                if video: entry.update({"rVE": True, "pr": int(video[1])})
                entries.append(entry)
else:
    lists = dict(re.findall(r"^  (\w+):\n((?:    - .*\n)+)", text, re.M))
    powers = text.split("\nCharacterUpgradeConfig:")[1]
    for character, named in re.findall(r"- \{Id: (\w+), UpgradeTracks: \$(\w+)\}", powers):
        for power, prices in re.findall(r"Currency: (\w+), UpgradePrices: \[(.*)\]\}", lists[named]):
            for price in prices.split(","):
                entries.append({"c": character, "r": ids[power], "a": more(int(price))})
print(",\n".join(json.dumps(entry) for entry in entries))
PYTHON
}
yards=$(tables yards)
powers=$(tables powers)
printf '[null, {"id": "yard_orrin", "w": 1, "c": "bar-gold", "p": "5"}, {"id": "yard_orrin", "w": 2, "c": "ruby", "p": 5},
{"id": "yard_orrin", "w": 3, "c": "bar-gold", "p": 0}, {"id": "yard_nowhere", "w": 1, "c": "bar-gold", "p": 5},
%s]\n' "$yards" >files/yards.json
printf '[null, {"c": "orrin", "r": "helmet", "a": "5"}, {"c": "orrin", "r": "ruby", "a": 5},
{"c": "nobody", "r": "magnet", "a": 5},
%s]\n' "$powers" >files/powers.json
# The lucky cards: of four, one that the game can turn, 777 gold bars.
echo '[null, {"w": 5, "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": "800"}]},
      {"w": 5, "pRs": [{"t": "CURRENCY", "v": "ruby", "a": 5}]}, {"w": 5, "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": 777}]}]' \
    >files/cards.json
grep -q '{"id": "yard_orrin", "w": 1, "c": "bar-gold", "p": 31}' files/yards.json
grep -q '{"c": "orrin", "r": "helmet", "a": 11}' files/powers.json
"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
# usage: served TYPE FILE: the configuration's entry for the table TYPE served from FILE, with its hash.
served() { printf '{"t": "%s", "u": "%s/static/%s", "sha": "%s"}' "$1" "$server" "$2" "$(sha256sum "files/$2" | cut -d' ' -f1)"; }
tables="\"cIsCs\": [$(served QV_YARD_ADDONS yards.json), $(served QV_CHARACTER_UPGRADES powers.json),
    $(served QV_LUCKYCARDS_LOOT cards.json)],"
# The token event sells its lucky cards alone, for 100 tokens.
cards='{"n": "Cards", "pA": 100, "pC": "token", "r": {"t": "ADDON", "v": "lucky-cards"}}'
sed -e "0,/^{/s|^{|{\n  ${tables//$'\n'/ }|" \
    -e "s|{\"t\": \"neon-rush\", \"sT\": \"cycle@clock\", \"eT\": \"cycle+7d@clock\", \"dID\": 7,|& \"tEOC\": {\"dV\": \"CUSTOM\", \"d\": [$cards]},|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >tables.jsonc
grep -q '"QV_YARD_ADDONS"' tables.jsonc
grep -q '"n": "Cards"' tables.jsonc
launch=(--set "server=$server" --set configuration=tables.jsonc)

output=$(play --profile veteran "${launch[@]}" <<<$'until state == HomeState\nseconds 5' 2>&1)
for refused in 'The entry [0] was refused: expected an entry, not null' \
    'The entry [1] was refused: "p": expected a whole number, not "5"' \
    'The entry [2] was refused: the currency "ruby" is unknown' 'The entry [3] was refused: "p": it pays 0' \
    'The entry [4] was refused: the yard "yard_nowhere" is unknown' \
    'The entry [1] was refused: "a": expected a whole number, not "5"' \
    'The entry [2] was refused: the power "ruby" is unknown' \
    'The entry [3] was refused: the character "nobody" is unknown'; do
    grep -qF "$refused" <<<"$output" || { echo "$output" && echo "not told: $refused" && exit 1; }
done
grep -q 'item table "QV_[A-Z_]*" was refused' <<<"$output" &&
    { echo "$output" && echo "a table was refused whole" && exit 1; }

row=Rows/Helmet/Upgrade
play "${launch[@]}" <<SCRIPT
until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 5
expect yard.id == yard_orrin
expect yard.levels.0 == "1 0 0 0"
tap Build
until state == YardUpgradeState
seconds 2
shot yard-prices.png
expect texts.shown has "Riverside Cottage | 51 | 61 | 81 | 2"
expect currency.bar-gold == 100000
tap Row0/Card/Button
until currency.bar-gold != 100000 within 5
expect currency.bar-gold == 99949
seconds 3
expect yard.levels.0 == "2 0 0 0"
tap Close
until state == HomeState within 10
seconds 2
tap 270 620
until state == CharacterSelectionState
seconds 2
shot power-prices.png
expect texts.shown has "500/11 | 500/11 | 500/11"
expect currency.helmet == 500
tap $row
until currency.helmet != 500 within 5
expect currency.helmet == 489
SCRIPT

# The lucky cards bought for the token event's tokens turn the one card that the game can use, and pay it.
output=$(play "${launch[@]}" <<SCRIPT
until state == HomeState
seconds 3
grant token 5000
tap OpenTokenEvent
until state == TokenEventState
seconds 3
shot cards-deal.png
$(balances)
tap DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy
until state == GachaState
seconds 5
shot cards.png
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
until dialog == RewardDialogState
tap Close
until state == TokenEventState within 10
seconds 1
$(balances)
SCRIPT
)
grep -qx 'card=GoldBar 777' <<<"$output" || { echo "$output" && exit 1; }
paid "$output" card 1
