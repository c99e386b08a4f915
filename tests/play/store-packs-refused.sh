# The store's packs as the configuration lists them, damaged: a pack listed first as `null`, the smallest dynamite
# pack holding 0 dynamite, the next holding nothing, the one after holding diamonds alone, and the large one listed a
# second time at 9,999. Each costs that pack alone, and the packs that cannot be given are told and not sold: the
# shop's first dynamite pack is the large one's 320, bought for what it shows, and the others are still sold.
sed -e 's|^  "iapuPacks": \[|&\n    null,|' \
    -e 's|{"id": "com.korvalen.brisklane.dynamite_xs", "items": \[{"name": "dynamite", "amount": 20}\]}|{"id": "com.korvalen.brisklane.dynamite_xs", "items": [{"name": "dynamite", "amount": 0}]}|' \
    -e 's|{"id": "com.korvalen.brisklane.dynamite_s", "items": \[{"name": "dynamite", "amount": 50}\]}|{"id": "com.korvalen.brisklane.dynamite_s", "items": []}|' \
    -e 's|{"id": "com.korvalen.brisklane.dynamite_m", "items": \[{"name": "dynamite", "amount": 140}\]}|{"id": "com.korvalen.brisklane.dynamite_m", "items": [{"name": "diamond", "amount": 140}]}|' \
    -e 's|{"id": "com.korvalen.brisklane.dynamite_l", "items": \[{"name": "dynamite", "amount": 320}\]}|&, {"id": "com.korvalen.brisklane.dynamite_l", "items": [{"name": "dynamite", "amount": 9999}]}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >packs.jsonc
grep -q '"iapuPacks": \[$' packs.jsonc
[[ $(grep -c '"amount": 0}\]}\|"items": \[\]}\|"name": "diamond", "amount": 140\|"amount": 9999' packs.jsonc) == 4 ]]
list=Shop/Canvas/Content/Store/List/Content/Container
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC --set configuration=packs.jsonc - <<SCRIPT
until state == HomeState within 30
seconds 2
expect reports.dynamite_xs == 1
expect reports.dynamite_s == 1
expect reports.dynamite_l == 1
expect currency.dynamite == 1000
tap Iap
until state == ShopState
seconds 2
shot packs.png
tap $list/Packs/Pack0/Regular/Buy
seconds 1
tap Accept
seconds 3
expect currency.dynamite == 1320
expect delivered == 1
expect currency.diamond == 500
SCRIPT
