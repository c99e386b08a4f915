# The themed progression events that the schedule rotates into the second week, as a veteran meets each in its week:
# the tutorial (stage 0, the bar fills, the gift box acts, the grow button comes in), the free first prize, each claim
# growing the scene before its reward dialog, the last stage after the last milestone and new looks after that.
# Screenshots of the tutorial, midway and the end, at three sizes. Neither floor is lava nor the cascade offer opens
# by itself on the way home.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
claim='tap ProgressStage
until dialog == RewardDialogState within 10
tap RewardDialogState/Dimmer
until dialog == none
seconds 2'

# Each theme's id, a day of its week, its count of milestones, the rung that the ladder goes on from at the end, and
# who stands in its scene besides what grows there in the tutorial, midway and at the end: the rain forest's toad joins
# at stage 3, the macaw at 5 and the jaguar at 7; the snake-off's guest is on the stage from the first visit.
for theme in earth-day:2027-02-09:10:7:none:none:none festive-fun:2027-03-09:10:7:none:none:none \
    dino-world:2027-04-06:11:8:none:none:none green-game-jam:2027-05-04:12:7:none:macaw+toad:jaguar+macaw+toad \
    ggj-restore-the-planet:2027-06-01:10:7:none:none:none \
    snake-off:2027-07-27:10:7:qendrix_orrin:qendrix_orrin:qendrix_orrin; do
    IFS=: read -r id day milestones last cast midway_cast final_cast <<<"$theme"
    to_last=$(for _ in $(seq 6 "$milestones"); do echo "$claim"; done)
    rm -rf "save-$id"
    play() { "$BRISKLANE_BIN/playtest" --data "save-$id" --set configuration=no-lava.jsonc "$@" -; }
    play --profile veteran --set "time=${day}T12:00:00Z" <<SCRIPT
until state == HomeState
expect token-event == $id
tap OpenTokenEvent
until state == TokenEventState
seconds 2.7
shot $id-tutorial.png
expect token-event.cast == $cast
seconds 4
expect token-event.milestone == 0
$claim
expect token-event.milestone == 1
expect currency.token == 0
# Short of tokens: a video's wheel pays some, and back on the screen the gift box acts before the grow button comes.
tap WatchVideoFromProgressArea
until dialog == RewardWatchVideoDialogState
tap Accept
until state == RouletteState within 10
seconds 2
tap Ok
until dialog == RewardDialogState within 12
tap Close
until dialog == RewardDialogState
tap Close
until dialog == none
tap Close
until state == TokenEventState within 5
seconds 2.2
shot $id-gift.png
expect currency.token >= 20
tap ProgressStage
until dialog == RewardDialogState within 10
tap RewardDialogState/Dimmer
until dialog == none
until token-event.milestone == 2 within 5
tap Close
until state == HomeState
# The extraction event's screen opens by itself on the way home, once a week; the player closes it.
seconds 2
if state == ExtractionModeState then tap Close
until state == HomeState
grant token 6000
tap OpenTokenEvent
until state == TokenEventState
seconds 2
$claim
$claim
$claim
expect token-event.milestone == 5
shot $id-midway.png
expect token-event.cast == $midway_cast
SCRIPT
    rm -rf "save-$id-midway" && cp -r "save-$id" "save-$id-midway"
    play <<SCRIPT
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 2
expect token-event.milestone == 5
# The last milestone: the scene stands at its last stage, and the ladder goes on from a later rung.
$to_last
expect token-event.milestone == $last
shot $id-final.png
$claim
shot $id-final-again.png
expect token-event.cast == $final_cast
# The row takes away only what it made: the player's own runner is still at home.
tap Close
until state == HomeState
seconds 2
if state == ExtractionModeState then tap Close
until state == HomeState
expect character.in-yard != none
SCRIPT
    # The same three moments on a tall phone and on a tablet: the tutorial afresh, then copies of the saves above.
    look='until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 3'
    for size in 1080x2400 1200x1500; do
        rm -rf "save-$id-look"
        play() { "$BRISKLANE_BIN/playtest" --data "save-$id-look" --set configuration=no-lava.jsonc --size $size "$@" -; }
        play --profile veteran --set "time=${day}T12:00:00Z" <<<"$look
shot $id-$size-tutorial.png"
        rm -rf "save-$id-look" && cp -r "save-$id-midway" "save-$id-look"
        play <<<"$look
shot $id-$size-midway.png"
        rm -rf "save-$id-look" && cp -r "save-$id" "save-$id-look"
        play <<<"$look
shot $id-$size-final.png"
    done
done
