# A heading in Vietnamese breaks no word between its syllables: the prize of the offer to remove the ads reads
# "Không còn / quảng cáo!" (no more ads!), where "quảng / cáo!" once broke the word for ads and left "cáo!" (a fox!)
# under the rest, at both of the phone's sizes. The word list joins the word's syllables by a no-break space as the
# texts load.
nbsp=$'\u00a0'
for size in 540x960 1080x2400; do
    "$BRISKLANE_BIN/playtest" --profile veteran --language vi --size "$size" - <<SCRIPT
until state == HomeState
seconds 2
tap BuyRemoveAds
until dialog == RemoveAdsOfferDialogState
seconds 1
tap Buy
seconds 1
tap Accept
until dialog == RewardDialogState
seconds 1.5
expect lines.Home/Home/Screen/Canvas/Dialogs/RewardDialogState/Panel/RemoveAds/Caption == "Không còn / quảng${nbsp}cáo!"
expect texts.unfit == none
shot no-ads-vi-$size.png
SCRIPT
done
