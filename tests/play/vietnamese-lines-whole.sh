# A heading in Vietnamese leaves no word alone on its last line: the prize of the offer to remove the ads reads
# "Không còn / quảng cáo!" (no more ads!), where "quảng / cáo!" once broke the word for ads between its syllables and
# left "cáo!" (a fox!) under the rest, at both of the phone's sizes.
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
expect lines.Home/Home/Screen/Canvas/Dialogs/RewardDialogState/Panel/RemoveAds/Caption == "Không còn / quảng cáo!"
expect texts.unfit == none
shot no-ads-vi-$size.png
SCRIPT
done
