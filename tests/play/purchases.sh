# The shop's currency packs, the endless saves and the removal of ads, each bought, cancelled, refused and pending.
source "$(dirname "$0")/support/shop.bash"

each dynamite "$(offer 0 'Buy showing "20"')" "expect currency.dynamite == 1020" "expect currency.dynamite == 1000"
each diamonds "$(offer 1 'Buy showing "25"')" "expect currency.diamond == 525" "expect currency.diamond == 500"
each endless-saves "$(offer 2 $list/InfiniteSaveMe/Buy)" "expect endless-saves == yes" "expect endless-saves == no"
each no-ads "$(offer 0 BuyRemoveAds)" "expect ads == no" "expect ads == yes"

# With a larger pack on offer for the same money, the dialog between them sells either.
sed 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.dynamite_s_upsale", "items": [{"name": "dynamite", "amount": 80}]},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >upsale.jsonc
launch=(--set configuration=upsale.jsonc)
upsale=Shop/Canvas/Dialogs/UpsaleDialogState/Panel
each larger-pack "$(offer 0 'Buy showing "50"')"$'\n'"until dialog == UpsaleDialogState"$'\nseconds 1\n'"tap $upsale/Larger/Buy" \
    "expect currency.dynamite == 1080" "expect currency.dynamite == 1000"
buy "$(offer 0 'Buy showing "50"')"$'\n'"until dialog == UpsaleDialogState"$'\nseconds 1\n'"tap $upsale/Picked/Buy" \
    $'tap Accept\nseconds 1' "expect currency.dynamite == 1050"

# The bundled configuration sells the diamond vault for dynamite only; sold for money, it opens as soon as it is paid
# for in the shop, and waits for the shop when the payment completes at a launch.
sed 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.diamond_vault", "items": [{"name": "diamond-vault", "amount": 1}]},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >vault-for-money.jsonc
launch=(--set configuration=vault-for-money.jsonc)
echo diamond-vault
vault=$(offer 1 $list/Offer/Buy)
opened=$'expect vaults.diamond == 0\nexpect currency.diamond > 500\nexpect delivered == 1'
waiting=$'expect vaults.diamond == 1\nexpect currency.diamond == 500'
none=$'expect vaults.diamond == 0\nexpect currency.diamond == 500'
buy "$vault" $'tap Accept\nuntil dialog == VaultOpeningDialogState\nexpect vaults.diamond == 0' "$opened"
buy "$vault" $'tap Decline\nseconds 3' "$none"
buy "$vault" $'tap Accept\nseconds 3' "$none" --set store=fail
buy "$vault" $'tap Accept\nseconds 3' "$waiting" --set store=pend
buy "$vault" $'tap Accept\nkill' "$waiting"
buy "$vault" $'tap Accept\nframes 1\nkill' "$opened"
