# Screenshots of the cascade offer's road and of the seven-day calendar, for looking at, at the narrowest, a tall and
# the widest shape that the canvas holds, and in Arabic and Japanese: the road as it opens, a free deal being claimed,
# the video and dynamite deals that follow; the calendar on its first day, its gift paying, and on its fourth day with
# the first gift taken and three waiting. Each lands in offers-SIZE/ or offers-SIZE-LANGUAGE/; LANGUAGES=all takes
# them in every language (support/languages.bash).
source "$(dirname "$0")/support/languages.bash"
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
# Each screen on its own, so that the other's pop-up does not take its turn.
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$bundled" >offer.jsonc
sed -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' "$bundled" >calendar.jsonc
home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'

shots() {
    local folder=offers-$1 options=(--size "$@")
    [[ -z ${3:-} ]] || folder=$folder-$3
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        "$BRISKLANE_BIN/playtest" --profile veteran --set configuration=../offer.jsonc "${options[@]}" - <<SCRIPT
$home
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 1.5
shot 01-road.png
tap Free
seconds 0.4
shot 02-road-claiming.png
until dialog == none within 8
seconds 2.5
shot 03-road-video.png
tap WatchVideo
until dialog == RewardWatchVideoDialogState
seconds 1
shot 04-video-offer.png
tap AdCard/Panel/Buttons/Accept
until dialog != RewardWatchVideoDialogState within 40
until dialog == none within 8
seconds 2.5
shot 05-road-dynamite.png
SCRIPT
        rm -rf calendar
        "$BRISKLANE_BIN/playtest" --profile veteran --data calendar --set configuration=../calendar.jsonc \
            "${options[@]}" - <<SCRIPT
$home
if state != SevenDaysSignInState then tap SignIn
until state == SevenDaysSignInState
seconds 1.5
shot 06-calendar-first-day.png
tap SignIn
until dialog == RewardDialogState
seconds 0.8
shot 07-calendar-gift.png
until dialog == none within 8
seconds 1
shot 08-calendar-taken.png
tap Close
until state == HomeState
SCRIPT
        local day
        for day in 2 3 4; do
            "$BRISKLANE_BIN/playtest" --data calendar --set configuration=../calendar.jsonc "${options[@]}" - <<SCRIPT
clock +1d
$home
if state != SevenDaysSignInState then tap SignIn
until state == SevenDaysSignInState
seconds 1.5
$([[ $day == 4 ]] && echo "shot 09-calendar-fourth-day.png")
tap Close
until state == HomeState
SCRIPT
        done
    )
}
each_run shots
contact_sheets offers-*/
