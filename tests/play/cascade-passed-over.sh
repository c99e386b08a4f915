# The cascade offer's road with deals that it cannot give: the video deal sent with no rewards and the dynamite deal
# in a currency that the game lacks are passed over, each reported, and the road shows the others in their order. The
# free deal pays its gold, and the next card asks its own videos for its lucky cards, never a video for nothing.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"vR": 1, "dR": 0, "r": \[{"t": "CURRENCY", "v": "dynamite", "a": 5}, {"t": "CURRENCY", "v": "bar-gold", "a": 200}\]}|{"vR": 1, "dR": 0, "r": []}|' \
    -e 's|{"vR": 0, "dR": 15, "r": \[{"t": "ADDON", "v": "diamond-vault", "a": 1}\]}|{"vR": 0, "dR": 15, "r": [{"t": "CURRENCY", "v": "pebbles", "a": 9}]}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
grep -q '"r": \[\]' offer.jsonc && grep -q '"pebbles"' offer.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=offer.jsonc - <<'SCRIPT'
until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
expect cascade-offer == reward-track
expect currency.bar-gold == 100000
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1
shot road.png
expect cascade-offer.next == free
tap Free
expect currency.bar-gold == 100300
expect currency.dynamite == 1000
expect cascade-offer.claimed == 0
seconds 2.5
expect cascade-offer.next == video
shot road-after.png
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept
until dialog != RewardWatchVideoDialogState within 40
until dialog == none within 5
expect cascade-offer.videos == 1
expect cascade-offer.claimed == 0
expect currency.bar-gold == 100300
expect currency.dynamite == 1000
expect reports.lacks == 1
expect reports.pebbles == 1
SCRIPT
