# After two days of play, coming home offers to remove the ads, and the offer sells it. The seven-day calendar, whose
# pop-up comes first, is left out.
sed 's|"7Dsir": \[|"7DsirOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-sign-in.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-sign-in.jsonc - <<'SCRIPT'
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
