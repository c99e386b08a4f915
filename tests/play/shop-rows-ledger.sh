# Each shop row that sells for money keeps its ledger: its tap asks the store once, at the purchase's one place; bought
# once, it notes one purchase delivered, gives what the row sells and marks what it unlocks, and changes nothing else.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/prices.bash"
price_configurations
keys="delivered currency.bar-gold currency.diamond currency.dynamite owns.yards owns.characters ads endless-saves
    vaults.diamond"
ledger() { for key in $keys; do echo "print $key"; done; }

# usage: way STEP...: the script that goes there from home: `shop` opens it, `down` scrolls it, a path is tapped.
way() {
    local step
    for step; do
        case $step in
        shop) printf 'tap Iap\nuntil state == ShopState\nseconds 2\n' ;;
        down) printf 'drag 270 800 270 400\nseconds 3\n' ;;
        *) printf 'tap %s\nseconds 1\n' "$step" ;;
        esac
    done
}

# usage: changes OUTPUT: what changed between OUTPUT's two printings of the ledger, as KEY:BEFORE>AFTER.
changes() {
    local key before after changed=()
    for key in $keys; do
        before=$(grep "^$key=" <<<"$1" | sed -n 1p | cut -d= -f2)
        after=$(grep "^$key=" <<<"$1" | sed -n 2p | cut -d= -f2)
        [[ $before == "$after" ]] || changed+=("$key:$before>$after")
    done
    echo "${changed[*]}"
}

failed=0
while IFS='|' read -r row configuration steps expected; do
    output=$(rm -rf save && play --profile veteran --set zone=UTC --set time=2027-01-25T11:00:00Z --set configuration="$configuration" <<EOS
until state == HomeState
seconds 2
$(ledger)
ledger open
$(way $steps)
expect button.Accept == yes
print ledger.ask
tap Accept
seconds 3
expect button.Accept == no
$(ledger)
EOS
    ) || { echo "$row: the purchase did not play through" && failed=1 && continue; }
    asked=$(grep "^ledger.ask=" <<<"$output" | cut -d= -f2-)
    [[ $asked =~ ^[a-z0-9_.]+\ at\ PurchaseHelper::ProcessPurchase$ ]] ||
        { echo "$row asked the store \"$asked\", not once at PurchaseHelper::ProcessPurchase" && failed=1; }
    [[ $(changes "$output") == "$expected" ]] ||
        { echo "$row changed \"$(changes "$output")\", not \"$expected\"" && failed=1; }
done <<ROWS
pack|money.jsonc|shop $list/Packs/Pack0/Regular/Buy|delivered:0>1 currency.dynamite:1000>1020
starter|starter.jsonc|shop down $list/Offer/Buy|delivered:0>1 currency.dynamite:1000>1100
vault|money.jsonc|shop down $list/Offer/Buy|delivered:0>1 currency.bar-gold:100000>101000 currency.diamond:500>515 currency.dynamite:1000>1010
diamond-vault|money.jsonc|shop down down down down Shop/Canvas/Content/Store/List/Content/Vaults/Diamond/Buy|delivered:0>1 currency.bar-gold:100000>101000 currency.diamond:500>515 currency.dynamite:1000>1010
mega-sale|money.jsonc|shop down $list/MegaSale/Buy|delivered:0>1 currency.diamond:500>550 owns.yards:3>11 owns.characters:1>22 ads:yes>no
all-yards|money.jsonc|shop down down $list/SecondaryOffers/AllYards/Buy|delivered:0>1 owns.yards:3>11
endless-saves|money.jsonc|shop down down $list/InfiniteSaveMe/Buy|delivered:0>1 endless-saves:no>yes
lava-pass|money.jsonc|shop down down $list/LavaPass/Buy|delivered:0>1 owns.characters:1>2
remove-ads|money.jsonc|BuyRemoveAds Home/Home/Screen/Canvas/Dialogs/RemoveAdsOfferDialogState/Panel/Buy|delivered:0>1 ads:yes>no
ROWS
exit $failed
