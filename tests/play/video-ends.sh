# A rewarded video's end as a phone's ad network may send it, damaged or late, at the cascade offer's video deals,
# whose balance shows what each video paid. The card here says nothing of how the video ended: the script sends each
# end itself. A damaged end pays nothing and is reported. A video with no end pays once when its dialog stops waiting;
# its end, sent late, pays nothing more, is reported, and is never taken for the next video's: that one is not shown
# before the late end has come, and then pays its own deal once.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"vR": 0, "dR": 15, "r": \[{"t": "ADDON", "v": "diamond-vault", "a": 1}\]}|{"vR": 2, "dR": 0, "r": [{"t": "CURRENCY", "v": "dynamite", "a": 7}]}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
grep -q '"a": 7}' offer.jsonc
watch='tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept'
damaged() {
    for end in 'watched-half' 'null' '{"result":"maybe","reward":true}' '{"result":"success","reward":"true"}'; do
        printf '%s\n' "$watch" "native NativeInterface _OnRewardedAdClosed $end" \
            'until dialog == none within 5' 'expect cascade-offer.claimed == 0' 'expect currency.dynamite == 1000' \
            'expect currency.bar-gold == 100300'
    done
}
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=offer.jsonc --set video-end=lost - <<SCRIPT
until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1
tap Free
expect currency.bar-gold == 100300
seconds 2.5
expect cascade-offer.next == video
$(damaged)
expect reports.refused == 4

# No end at all: the dialog stops waiting and pays the deal, once.
$watch
until dialog != RewardWatchVideoDialogState within 10
until dialog == none within 5
expect cascade-offer.claimed == 1
expect currency.dynamite == 1005
expect currency.bar-gold == 100500
seconds 2.5
expect cascade-offer.videos == 0

# The next deal's video is asked for while that end is still to come; the player watches whatever is shown, and the
# late end arrives.
tap WatchVideo
seconds 1
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
native NativeInterface _OnRewardedAdClosed {"result":"success","reward":true}
seconds 6
expect cascade-offer.videos == 0
expect cascade-offer.claimed == 1
expect currency.dynamite == 1005
expect reports.stopped == 1
expect dialog == NoVideoFillDialogState
tap Confirm
until dialog == none

# With the late end taken, the next video is shown, and its own end counts it once.
$watch
native NativeInterface _OnRewardedAdClosed {"result":"success","reward":true}
until dialog == none within 5
expect cascade-offer.videos == 1
expect cascade-offer.claimed == 1
expect currency.dynamite == 1005
expect currency.bar-gold == 100500
expect reports.stopped == 1
SCRIPT
