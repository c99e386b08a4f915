# Screenshots of the token event, for looking at: the neon rush's screen, its deals further down, a deal's
# information and what a deal pays; the carnival's first prize; each themed week's scene as the player first meets
# it; and in Chinese the snake-off's share button and the notice that the computer cannot share. In Chinese at
# 540x960; LANGUAGES=all takes them in every language (support/languages.bash). Each run's pictures land
# in tokens-SIZE/ or tokens-SIZE-LANGUAGE/.
source "$(dirname "$0")/support/languages.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|  "ckv": {|  "ckv": {\n    "social": {"sms": {"eSOSMS": true}},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >quiet.jsonc
open='until state == HomeState
seconds 2
if state == SevenDaysSignInState then tap Close
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 3'

token_shots() {
    local folder=tokens-$1 options=(--size "$@") language=en
    [[ -z ${3:-} ]] || folder=$folder-$3 language=$3
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        play() { "$BRISKLANE_BIN/playtest" --profile veteran --set configuration=../quiet.jsonc "${options[@]}" "$@" -; }
        play <<SCRIPT
$open
shot 01-neon-rush.png
grant token 300
tap DoubleColumn/Left/Info
until dialog == InfoDialogState
seconds 1
shot 02-deal-info.png
key escape
until dialog == none
tap DoubleColumn/Left/Buy
until dialog == RewardDialogState
seconds 1
shot 03-deal-paid.png
tap RewardDialogState/Dimmer
until dialog == none
drag 270 850 270 150
seconds 1
drag 270 850 270 150
seconds 1
shot 04-deals.png
SCRIPT
        play --set time=2027-01-11T12:00:00Z --set in-app-event=carnival <<SCRIPT
until state == TokenEventState within 30
until dialog == RewardDialogState within 15
seconds 1
shot 05-carnival-first-prize.png
until dialog == none within 10
seconds 2
shot 06-carnival.png
SCRIPT
        local theme id day number=6
        for theme in earth-day:2027-02-09 festive-fun:2027-03-09 dino-world:2027-04-06 green-game-jam:2027-05-04 \
            ggj-restore-the-planet:2027-06-01 summer-sports:2027-06-29 snake-off:2027-07-27; do
            IFS=: read -r id day <<<"$theme"
            number=$((number + 1))
            # token-event-themes.sh shoots each theme in English; the short form here takes only the last.
            [[ -n ${LANGUAGES:-} || $id == snake-off ]] || continue
            play --set "time=${day}T12:00:00Z" <<SCRIPT
$open
expect token-event == $id
shot $(printf %02d $number)-$id.png
SCRIPT
        done
        # The share button shows past the tutorial, on the Chinese store, in Chinese only.
        [[ $language == zh ]] || return 0
        rm -rf share
        play --data share --set store-group=chinageneral --set time=2027-07-27T12:00:00Z <<SCRIPT
$open
seconds 2
# By its place, so that a screen too short for the whole row scrolls it into view first.
tap Buttons/Progress
until dialog == RewardDialogState within 10
tap RewardDialogState/Dimmer
until dialog == none
seconds 2
shot 15-snake-off-share.png
tap Share
until shown.Card/Panel/Buttons/Accept == yes within 3
seconds 0.5
shot 16-cannot-share.png
SCRIPT
    )
}

SCREEN_RUNS="540x960 --language zh"
each_run token_shots
contact_sheets tokens-*/
