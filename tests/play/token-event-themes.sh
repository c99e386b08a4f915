# The themed progression events that the schedule rotates into the second week, as a veteran meets each in its week:
# the tutorial (stage 0, the bar fills, the gift box acts, the grow button comes in), the free first prize, each claim
# growing the scene before its reward dialog, the last stage after the last rung and new looks after that.
# Screenshots of the tutorial, midway and the end, at three sizes. Neither floor is lava nor the cascade offer opens
# by itself on the way home.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
claim='tap ProgressStage
until dialog == RewardDialogState within 10
tap RewardDialogState/Dimmer
until dialog == none
seconds 2'

# Each theme's id, a day of its week, its count of rungs and the rung that the ladder goes on from at the end.
for theme in earth-day:2027-02-09:10:7 festive-fun:2027-03-09:10:7 dino-world:2027-04-06:11:8 \
    green-game-jam:2027-05-04:12:7 ggj-restore-the-planet:2027-06-01:10:7 summer-sports:2027-06-29:10:7 \
    snake-off:2027-07-27:10:7; do
    IFS=: read -r id day rungs last <<<"$theme"
    # Who joins a scene, in the tutorial, midway and at the end. The sports field has the player's own runner on it
    # beside two of the gang (who are never the player's), and the tenth prize is a runner in football kit, whom the
    # player's runner turns into. The rain forest's toad joins at stage 3, the macaw at 5 and the jaguar at 7. The
    # snake-off's guest is on the stage from the first visit, and stays the only one there once the player has won
    # the guest's outfit with the tenth prize and plays in it.
    cast='expect token-event.cast == none' midway='' prize='expect token-event.cast == none'
    if [[ $id == summer-sports ]]; then
        cast='until token-event.cast has orrin within 1
expect token-event.cast-count == 3'
        prize='until token-event.cast has football_orrin within 1
expect token-event.cast-count == 3'
    elif [[ $id == green-game-jam ]]; then
        cast='expect token-event.animals == none'
        midway='until token-event.animals == toad+macaw within 2'
        prize='expect token-event.animals == toad+macaw+jaguar'
    elif [[ $id == snake-off ]]; then
        cast='expect token-event.cast == qendrix_orrin'
        midway=$cast
        prize="$cast
expect character.id == qendrix_orrin"
    fi
    to_last=$(for _ in $(seq 6 "$rungs"); do echo "$claim"; done)
    rm -rf "save-$id"
    play() { "$BRISKLANE_BIN/playtest" --data "save-$id" --set configuration=no-lava.jsonc "$@" -; }
    play --profile veteran --set "time=${day}T12:00:00Z" <<SCRIPT
until state == HomeState
expect token-event == $id
tap OpenTokenEvent
until state == TokenEventState
seconds 2.7
$cast
shot $id-tutorial.png
seconds 4
expect token-event.milestone == 0
$claim
expect token-event.milestone == 1
expect currency.token == 0
# Short of tokens: a video's wheel pays some, and back on the screen the gift box acts before the grow button comes.
# The wheel moves no rung and takes no tokens: the rung's claim alone does, at its place, with one leave and one credit.
ledger open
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
expect ledger.mark.TokenEventProgressionCurrentMilestone == none
expect ledger.leave == none
ledger open
tap ProgressStage
until dialog == RewardDialogState within 10
tap RewardDialogState/Dimmer
until dialog == none
until token-event.milestone == 2 within 5
expect ledger.mark.TokenEventProgressionCurrentMilestone == TokenEventManager::ClaimRung
expect ledger.leave has " at TokenEventManager::ClaimRung"
expect ledger.leave lacks " | "
expect ledger.credit has " at TokenEventManager::ClaimRung"
expect ledger.credit lacks " | "
expect ledger.debit == none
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
$midway
shot $id-midway.png
SCRIPT
    rm -rf "save-$id-midway" && cp -r "save-$id" "save-$id-midway"
    play <<SCRIPT
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 2
expect token-event.milestone == 5
# The last rung: the scene stands at its last stage, and the ladder goes on from a later rung.
$to_last
expect token-event.milestone == $last
$prize
shot $id-final.png
$claim
shot $id-final-again.png
# The row takes away only what it made, and gives home back the player's own runner as it was.
tap Close
until state == HomeState
seconds 2
if state == ExtractionModeState then tap Close
until state == HomeState
expect character.in-yard != none
expect token-event.cast == none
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
