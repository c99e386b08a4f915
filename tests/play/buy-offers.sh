# After two days of play, coming home offers to remove the ads, and the offer sells it.
# It runs with no floor-is-lava event, whose pass would be offered in the ads' place, and no seven-day calendar or
# cascade offer, whose pop-ups would come first.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-lava.jsonc - <<'SCRIPT'
until state == HomeState
seconds 2
clock +1d
background
foreground
seconds 2
clock +1d
background
foreground
seconds 2
tap Iap
seconds 2
tap Close
until dialog == BuyOfferRemoveAdsDialogState within 6
seconds 1
shot remove-ads-offer.png
tap Home/Home/Screen/Canvas/Dialogs/BuyOfferRemoveAdsDialogState/Panel/Buy
seconds 1
tap Accept
until dialog == RewardDialogState
expect ads == no
until dialog == none within 5
SCRIPT

# With floor is lava on, its pass takes the ads' place: the offer wears the theme's title and the prize at the end of
# the pass's row, and paying for it at home tells the player that the pass is theirs.
sed -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >lava.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=lava.jsonc - <<'SCRIPT'
until state == HomeState
seconds 2
clock +1d
background
foreground
seconds 2
clock +1d
background
foreground
seconds 2
tap Iap
seconds 2
tap Close
until dialog == BuyOfferLavaPassDialogState within 6
seconds 1
expect text.Home/Home/Screen/Canvas/Dialogs/BuyOfferLavaPassDialogState/Panel/Title/Label == "Lava Pass"
expect shown.Home/Home/Screen/Canvas/Dialogs/BuyOfferLavaPassDialogState/Panel/Icon == yes
shot lava-pass-offer.png
tap Home/Home/Screen/Canvas/Dialogs/BuyOfferLavaPassDialogState/Panel/Buy
seconds 1
tap Accept
until dialog == FloorIsLavaPassUnlockedDialogState within 5
SCRIPT
