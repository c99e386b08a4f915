# The store's packs as the configuration lists them, damaged: a pack listed first as `null`, the smallest dynamite pack
# holding 0 dynamite, the next holding nothing, the one after holding diamonds alone, and the large one listed a second
# time at 9,999. Each costs that pack alone, and the packs that cannot be given are told and not sold: the shop's first
# dynamite pack is the large one's 320, bought for what it shows, and the others are still sold. A special offer of the
# starter pack "-70%" whose discount is the 2,000 dynamite pack, which its card showed as the starter pack at $49.99
# struck down from $9.99 and which gave the dynamite, is sold at the starter pack's own price, without the badge, and
# gives the starter pack, as is one whose discount is a starter pack of other contents; a special offer of a product
# that this game lacks, which stopped the game as the shop opened, is told once and not shown. A special offer of floor
# is lava's pass while no such event runs, which showed at $4.99 and whose tap bought nothing with no word, is not
# shown. The store's completion of a pack that the configuration lists nothing of, come while the player waits for a
# purchase, was told in the log and ended the purchase on screen as completed: the player is told that it was not given
# and not completed, nothing is given, and the store keeps it unconfirmed, to give it back.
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

# A purchase under way, pending at the store, and the store's completion of the pack that holds diamonds alone, as it
# delivers one bought before the configuration changed.
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC --set store=pend --set configuration=packs.jsonc \
    - <<SCRIPT
until state == HomeState within 30
seconds 2
tap Iap
until state == ShopState
seconds 2
tap $list/Packs/Pack0/Regular/Buy
seconds 1
tap Accept
seconds 2
expect dialog == none
native NativeInterface _OnBuyComplete {"id":"com.korvalen.brisklane.dynamite_m","transactionId":"earlier"}
seconds 2
expect dialog == ToastDialogState
expect texts.shown has "THIS PURCHASE COULD NOT BE GIVEN JUST NOW, SO IT IS NOT COMPLETE."
shot undelivered.png
tap Confirm
until dialog == none within 5
expect state == ShopState
expect currency.dynamite == 1000
expect currency.diamond == 500
expect delivered == 0
expect reports.dynamite_m >= 1
SCRIPT

# discounted CONFIGURATION PICTURE REPORT...: the starter pack's special offer that CONFIGURATION lists is sold at the
# starter pack's own price, without the badge, and gives the starter pack; each REPORT is told once.
discounted() {
    local report told=""
    for report in "${@:3}"; do told+="expect reports.$report == 1"$'\n'; done
    rm -rf save
    "$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC --set configuration="$1" - <<SCRIPT
until state == HomeState within 30
seconds 2
tap Iap
until state == ShopState
seconds 2
drag 270 800 270 400
seconds 3
expect text.$list/Offer/Buy/Face/Label == "\$9.99"
expect shown.$list/Offer/Previous == none
expect shown.$list/Offer/Badge == none
shot $2
tap $list/Offer/Buy
seconds 1
tap Accept
seconds 3
expect currency.dynamite == 1100
expect delivered == 1
$told
SCRIPT
}
starter='s|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.starter_pack", "items": [{"name": "dynamite", "amount": 100}]},|'
sed -e "$starter" \
    -e 's|"sIS": \[|&{"id": "newer", "iId": "com.korvalen.brisklane.no_such_pack"}, {"id": "starter", "iId": "com.korvalen.brisklane.starter_pack", "dIId": "com.korvalen.brisklane.dynamite_xxl", "pDL": "-70%"}, |' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >discount.jsonc
grep -q '"dIId": "com.korvalen.brisklane.dynamite_xxl"' discount.jsonc
discounted discount.jsonc discount.png dynamite_xxl no_such_pack
# The discount a starter pack too, but one of 10 dynamite: its card showed the starter pack struck down to $2.99, and
# the purchase gave the 10.
sed -e "$starter" \
    -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.starter_pack_discounted_70", "items": [{"name": "dynamite", "amount": 10}]},|' \
    -e 's|"sIS": \[|&{"id": "starter", "iId": "com.korvalen.brisklane.starter_pack", "dIId": "com.korvalen.brisklane.starter_pack_discounted_70", "pDL": "-70%"}, |' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >contents.jsonc
grep -q '"dIId": "com.korvalen.brisklane.starter_pack_discounted_70"' contents.jsonc
discounted contents.jsonc discount-contents.png starter_pack_disc

sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' \
    -e 's|"sIS": \[|&{"id": "pass", "iId": "com.korvalen.brisklane.lava_pass"}, |' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >pass.jsonc
grep -q '"lOFILEsOff"' pass.jsonc
grep -q '"iId": "com.korvalen.brisklane.lava_pass"' pass.jsonc
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC --set configuration=pass.jsonc - <<SCRIPT
until state == HomeState within 30
seconds 2
expect lava-event == none
tap Iap
until state == ShopState
seconds 2
drag 270 800 270 400
seconds 3
expect texts.shown has "Diamond vault"
expect texts.shown lacks "A bargain, while it lasts"
shot pass.png
SCRIPT
