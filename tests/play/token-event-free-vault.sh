# A token event's diamond vault and lucky cards sent as free are each had once in the event: the vault opens and pays
# its five items at the first tap, the cards are turned and pay the card picked, and each tile then wears its check
# mark and takes no touch, with the tokens left as they were.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/ways.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,|& "tEOC": {"dV": "CUSTOM", "d": [DEALS]},|' \
    -e 's|DEALS|{"n": "Vault", "pC": "free", "r": {"t": "ADDON", "v": "diamond-vault"}}, CARDS|' \
    -e 's|CARDS|{"n": "Cards", "pC": "free", "r": {"t": "ADDON", "v": "lucky-cards"}}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >deals.jsonc
grep -q '"Vault"' deals.jsonc
screen=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout
deal=$screen/List/Content/DoubleColumn
# Taps where a claimed tile's button stands (the left or the right one), which open nothing.
again() {
    for _ in 1 2; do
        printf 'tap %s 700\nseconds 2\nexpect state == TokenEventState\nexpect dialog == none\n' "$1"
        printf 'expect shown.%s/%s/Buy/Face/Owned == yes\n' "$deal" "$2"
    done
}

output=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=deals.jsonc - <<SCRIPT
until state == HomeState
grant token 20
tap OpenTokenEvent
until state == TokenEventState
seconds 3
expect text.$deal/Left/Buy/Face/Price/Label == Free
expect text.$deal/Right/Buy/Face/Price/Label == Free
shot free-vault-deals.png
$(balances)
tap $deal/Left/Buy
$(vault_back_to TokenEventState)
seconds 2
$(balances)
$(again 145 Left)
$(balances)
tap $deal/Right/Buy
until state == GachaState within 10
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
until dialog == RewardDialogState
tap Close
until state == TokenEventState within 10
seconds 2
$(balances)
$(again 395 Right)
expect shown.$deal/Left/Buy/Face/Owned == yes
expect shown.$deal/Right/Buy/Face/Owned == yes
shot free-vault-claimed.png
$(balances)
expect currency.token == 20
SCRIPT
)
# The vault paid its diamonds, once; the taps after it gave nothing; the cards paid their card, once, and the taps
# after them nothing.
diamonds=$(grep "^currency.diamond=" <<<"$output" | cut -d= -f2 | paste -sd' ')
read -r before after _ <<<"$diamonds"
echo "diamonds: $diamonds"
((after > before))
gained "$output" 2 ""
paid "$output" card 3
gained "$output" 4 ""
