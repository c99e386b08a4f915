# A special offer of the starter pack "-70%" whose discount is a starter pack too, but one that holds 10 dynamite where
# the starter pack holds 100: its card showed the starter pack at $2.99 struck down from $9.99, and the purchase gave
# the 10. It is sold at the starter pack's own price, without the badge, gives the starter pack, and is told once.
sed -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.starter_pack", "items": [{"name": "dynamite", "amount": 100}]},|' \
    -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.starter_pack_discounted_70", "items": [{"name": "dynamite", "amount": 10}]},|' \
    -e 's|"sIS": \[|&{"id": "starter", "iId": "com.korvalen.brisklane.starter_pack", "dIId": "com.korvalen.brisklane.starter_pack_discounted_70", "pDL": "-70%"}, |' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >discount.jsonc
grep -q '"dIId": "com.korvalen.brisklane.starter_pack_discounted_70"' discount.jsonc
list=Shop/Canvas/Content/Store/List/Content/Container
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set zone=UTC --set configuration=discount.jsonc - <<SCRIPT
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
shot discount.png
tap $list/Offer/Buy
seconds 1
tap Accept
seconds 3
expect currency.dynamite == 1100
expect delivered == 1
expect reports.starter_pack_disc == 1
SCRIPT
