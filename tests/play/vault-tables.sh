# A diamond vault's loot table that cannot fill the vault (no diamond, and fewer other kinds than it holds) is refused
# as it arrives and told of, and at the next launch, which finds it in the cache, home rolls its previews from the
# game's own table: the game starts, and a diamond vault bought from its preview gives the five items that it shows for
# its 40 dynamite. A lucky cards table whose every card is unusable (an amount written as a text, a hole, an unknown
# currency) is refused and told of in the same way. A wheel's table with such slices among sound ones keeps the sound
# ones, told of the others, and its spin pays the slice that it stops on.
source "$(dirname "$0")/support/shop.bash"
rm -rf save files server.log
mkdir files
echo '[{"cu": "bar-gold", "a": 500, "p": 5}, {"cu": "magnet", "a": 5, "p": 5}, {"cu": "helmet", "a": 5, "p": 5}]' \
    >files/diamond.json
echo '[{"w": 5, "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": "800"}]}, null,
      {"w": 5, "pRs": [{"t": "CURRENCY", "v": "ruby", "a": 5}]}]' >files/cards.json
echo '[{"id": "bar-gold", "a": 150, "p": 5}, {"id": "helmet", "a": "3", "p": 5}, null, {"id": "ruby", "a": 5, "p": 5},
      {"id": "magnet", "a": 4, "p": 3}, {"id": "diamond", "a": 2, "p": 1}]' >files/wheel.json
"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
# usage: served TYPE FILE: the configuration's entry for the table TYPE served from FILE, with its hash.
served() { printf '{"t": "%s", "u": "%s/static/%s", "sha": "%s"}' "$1" "$server" "$2" "$(sha256sum "files/$2" | cut -d' ' -f1)"; }
tables="\"cIsCs\": [$(served QV_DIAMOND_VAULT_LOOT diamond.json), $(served QV_LUCKYCARDS_LOOT cards.json),
    $(served QV_VIDEO_LOOT wheel.json)],"
sed -e 's|^    "gE": {|&\n      "uILH": true,|' -e "0,/^{/s|^{|{\n  ${tables//$'\n'/ }|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >tables.jsonc
grep -q '"QV_DIAMOND_VAULT_LOOT"' tables.jsonc

launch=(--set "server=$server" --set configuration=tables.jsonc)
output=$(play --profile veteran "${launch[@]}" <<<$'until state == HomeState\nseconds 5' 2>&1)
for refused in 'The item table "QV_DIAMOND_VAULT_LOOT" was refused: the diamond vault' \
    'The item table "QV_LUCKYCARDS_LOOT" was refused' 'The entry [0] was refused: "pRs"[0]."a": expected a whole number, not "800"' \
    'The entry [1] was refused: "a": expected a whole number, not "3"' 'The entry [3] was refused: the currency "ruby"'; do
    grep -qF "$refused" <<<"$output" || { echo "$output" && echo "not told: $refused" && exit 1; }
done

output=$(play "${launch[@]}" <<<"until state == HomeState
seconds 3
expect state == HomeState
tap Iap
seconds 2
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3
tap BuyPremiumVault
until dialog == VaultInfoDialogState
seconds 1
shot preview-diamond.png
print preview.diamond
$(balances)
tap Shop/Canvas/Dialogs/VaultInfoDialogState/Panel/Buy
until dialog == VaultOpeningDialogState
seconds 1
$(for ((i = 0; i < 5; i++)); do printf 'seconds 2\ntap Confirm\n'; done)
until dialog == none within 5
$(balances)")
preview=$(grep "^preview.diamond=" <<<"$output" | cut -d= -f2)
echo "diamond vault: $preview"
[[ $preview == Diamond* && $(tr ',' '\n' <<<"$preview" | wc -l) == 5 ]] || { echo "$output" && exit 1; }
gained "$output" 1 "$preview,Dynamite -40"

# The wheel, offered at home, stops on a slice of the server's that were kept, and pays it.
output=$(play "${launch[@]}" <<<"$(balances)
$wheel
$(balances)")
grep -Eqx "wheel=(GoldBar 150|Magnet 4|Diamond 2)" <<<"$output" || { echo "$output" && exit 1; }
paid "$output" wheel 1
