# A vault's preview, which the configuration shows before a purchase, names what the vault then gives: the first metal
# vault with its fixed contents, and a diamond vault.
source "$(dirname "$0")/support/shop.bash"
sed 's|^    "gE": {|&\n      "uILH": true,|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >preview.jsonc
vaults='until state == HomeState
tap Iap
seconds 2
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3'

# usage: opened VAULT BUY_BUTTON ITEMS [STEPS]: buys the vault through its preview, plays STEPS, and confirms each of its
# ITEMS as it opens.
opened() {
    local confirms
    confirms=$(for ((i = 0; i < $3; i++)); do printf 'seconds 2\ntap Confirm\n'; done)
    "$BRISKLANE_BIN/playtest" --profile veteran --set configuration=preview.jsonc - <<<"$vaults
tap $2
until dialog == VaultInfoDialogState
seconds 1
shot preview-$1.png
print preview.$1
$(balances)
tap Shop/Canvas/Dialogs/VaultInfoDialogState/Panel/Buy
${4:-}
until dialog == VaultOpeningDialogState
seconds 1
$confirms
until dialog == none within 5
$(balances)"
}

output=$(opened metal BuyVault 3 $'until dialog == none\nclock +31m\nseconds 1\ntap Open')
grep -qx "preview.metal=Dynamite 20,Magnet 10,Diamond 5" <<<"$output" || { echo "$output" && exit 1; }
gained "$output" 1 "Dynamite 20,Magnet 10,Diamond 5,GoldBar -600"

output=$(opened diamond BuyPremiumVault 5)
preview=$(grep "^preview.diamond=" <<<"$output" | cut -d= -f2)
echo "diamond vault: $preview"
gained "$output" 1 "$preview,Dynamite -40"
