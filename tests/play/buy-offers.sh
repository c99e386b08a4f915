# After two days of play, coming home from the shop offers to remove the ads, and the offer sells it; with floor is lava
# on, the event's pass takes the ads' place. Both run with no seven-day calendar or cascade offer, whose pop-ups would
# come first.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' "$bundled" >lava.jsonc
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' lava.jsonc >no-lava.jsonc
offer() {
    "$BRISKLANE_BIN/playtest" --profile veteran --set configuration="$1" - <<SCRIPT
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
until dialog == $2 within 6
seconds 1
$3
SCRIPT
}

offer no-lava.jsonc BuyOfferRemoveAdsDialogState '
shot remove-ads-offer.png
tap Home/Home/Screen/Canvas/Dialogs/BuyOfferRemoveAdsDialogState/Panel/Buy
seconds 1
tap Accept
until dialog == RewardDialogState
expect ads == no
until dialog == none within 5'

# The pass's offer wears the theme's title and the prize at the end of the pass's row, and paying for it at home tells
# the player that the pass is theirs.
lava=Home/Home/Screen/Canvas/Dialogs/BuyOfferLavaPassDialogState/Panel
offer lava.jsonc BuyOfferLavaPassDialogState "
expect text.$lava/Title/Label == \"Lava Pass\"
expect shown.$lava/Icon == yes
shot lava-pass-offer.png
tap $lava/Buy
seconds 1
tap Accept
until dialog == FloorIsLavaPassUnlockedDialogState within 5"
