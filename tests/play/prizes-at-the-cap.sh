# A prize pays whole into its balance or takes nothing, at the cap of 1,000,000,000, a bar short of the room for it and
# with the room for it: the neon rush's deal of gold bars for tokens says why it cannot pay and keeps its tokens until
# the bars fit, and then pays them whole; the arena's won stage, with every balance full, offers no video to double
# what could not rise. The driver's grant reaches the cap and refuses to pass it. Each launch plays beside the others.
# The shop's packs for money, every balance full, ask the store for nothing; the game over's doubled bars are refused a
# bar short of room, with the video still there, and paid whole once there is room; a wheel spun with every balance full
# but one stops on a slice of that one; a mission's claim waits for room; and no credit of these launches loses a bar to
# the cap. A conversion of dynamite to bars that the cap refuses says why and leaves the player where the price was
# asked. A wheel whose bar's section could not pay, and lucky cards of which no card could, say why and stay owed, and
# home offers them again once a balance has room, not at once. So do floor is lava's rungs and the lucky cards of one,
# and the shop's packs for a video; the wheel's jackpot is not won where it could not pay. A prize that nothing could
# refuse pays what fits, and home tells what was not paid.
source "$(dirname "$0")/support/side-by-side.bash"
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/missions.bash"
sed 's|"lOFILEs": \[|"lOFILEsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
cap=1000000000
deal=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left
toast=DynamicTemplate/Canvas/Dialogs/ToastDialogState/Panel/Message
reward=DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel

# The deal is tapped by what it shows: 500 bars for 100 tokens.
refused() {
    printf '%s\n' "expect text.$deal/Amount/Label == 500" "expect text.$deal/Buy/Face/Price/Label == 100" \
        "tap $deal/Buy" "until dialog == ToastDialogState" "expect text.$toast has AS MUCH OF THIS AS YOU CAN" \
        "shot $1.png" "expect currency.token == 5000" "expect currency.bar-gold == $2" "tap Confirm" \
        "until dialog == none"
}
apart deal --profile veteran --set configuration=no-lava.jsonc <<SCRIPT
until state == HomeState
ledger open
grant bar-gold 900000000
grant bar-gold cap
expect currency.bar-gold == $cap
grant token 5000
tap OpenTokenEvent
until state == TokenEventState
seconds 1
$(refused at-the-cap $cap)
spend bar-gold 499
$(refused a-bar-short $((cap - 499)))
spend bar-gold 1
tap $deal/Buy
until dialog == RewardDialogState
expect currency.bar-gold == $cap
expect currency.token == 4900
expect ledger.cut == none
SCRIPT

currencies="bar-gold diamond dynamite magnet helmet plane doubler obstacle-arena-ticket"
full=$(for currency in $currencies; do echo "grant $currency cap"; done)
held=$(for currency in $currencies; do echo "expect currency.$currency == $cap"; done)
# Each pack that the shop's first page shows whole and sells for money, whatever it holds, by where it stands now.
packs=$(printf 'until state == HomeState\ntap Iap\nseconds 2\nbuttons\n' |
    "$BRISKLANE_BIN/playtest" --data packs --profile veteran - | awk '$1 == "Buy" && $2 ~ /Packs/ && $4 < 900 {print $3, $4}')
[[ -n $packs ]] || { echo "the shop shows no pack" && exit 1; }
apart shop --profile veteran <<SCRIPT
until state == HomeState
$full
ledger open
tap Iap
seconds 2
$(while read -r x y; do
    printf '%s\n' "tap $x $y" "until dialog == ToastDialogState" "tap Confirm" "until dialog == none"
done <<<"$packs")
expect ledger.ask == none
$held
SCRIPT

apart over --profile veteran <<SCRIPT
until state == HomeState
grant bar-gold cap
spend bar-gold 499
print currency.dynamite
ledger open
tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
set-run gold 250
tap Buttons/GiveUp
until state == GameOverState
until text.Card/Gold/Label == +250
expect currency.bar-gold == $((cap - 249))
tap TryDouble
until dialog == ToastDialogState
shot doubled-a-bar-short.png
tap Confirm
until dialog == none
expect currency.bar-gold == $((cap - 249))
spend bar-gold 1
tap TryDouble
until dialog == DoubleBricksWatchVideoDialogState
tap Accept
until text.Card/Gold/Label == +500
expect currency.bar-gold == $cap
expect ledger.cut == none
SCRIPT

# The first easy mission, done in a run, pays 100 bars: a bar short of room its claim waits, and then pays whole.
apart mission --profile veteran <<SCRIPT
until state == HomeState
first-missions
grant bar-gold cap
spend bar-gold 399
ledger open
$easy_done
expect mission.easy.status == Completed
expect currency.bar-gold == $((cap - 99))
tap Missions
until dialog == MissionDialogState
seconds 1
tap Claim
until dialog == ToastDialogState
tap Confirm
until dialog == none
expect mission.easy.status == Completed
expect currency.bar-gold == $((cap - 99))
spend bar-gold 1
tap Missions
until dialog == MissionDialogState
seconds 1
tap Claim
until mission.easy.status == Claimed
expect currency.bar-gold == $cap
expect ledger.cut == none
SCRIPT

# The digging board's first level hides bars: no dig is made while the bars are full, and one is once there is room.
apart dig --profile veteran --set time=2027-01-18T12:00:00Z <<SCRIPT
seconds 4
if state == HubMapState then tap CloseButton
until state == HomeState
$greeted
grant bar-gold cap
ledger open
tap OpenDiggingEvent
until state == DiggingEventState within 10
until digging-event.busy == no within 10
seconds 3
print digging-event.tile.0-0
tap Grid/Tile0-0/Dirt
until dialog == ToastDialogState
tap Confirm
until dialog == none
expect ledger.debit == none
expect ledger.leave == none
expect currency.bar-gold == $cap
spend bar-gold 1000000
tap Grid/Tile0-0/Dirt
seconds 2
expect dialog != ToastDialogState
print digging-event.tile.0-0
expect ledger.cut == none
SCRIPT

# The daily contest's survival run, with every balance full, sells no entry for what it would win, and one with room.
apart contest --profile veteran <<SCRIPT
seconds 4
if state == HubMapState then tap CloseButton
until state == HomeState
$greeted
$full
print currency.dynamite
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy
until dialog == ToastDialogState
tap Confirm
until dialog == none
expect state == SurvivalSelectionState
$held
$(for currency in $currencies; do echo "spend $currency 1000000"; done)
tap Buy
until state == RunnerState within 20
SCRIPT

# Every balance full but the bars' and the tokens': whatever slices the wheel draws, it stops on bars, paid whole.
apart wheel --profile veteran --set configuration=no-lava.jsonc <<SCRIPT
until state == HomeState
${full/grant bar-gold cap/}
grant token 5000
ledger open
tap OpenTokenEvent
until state == TokenEventState
seconds 1
$(for _ in 1 2 3 4; do printf 'drag 270 800 270 450\nseconds 1\n'; done)
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap Accept
until state == RouletteState within 10
seconds 2
tap Ok
seconds 7
until dialog == RewardDialogState
expect wheel has GoldBar
expect currency.bar-gold > 100000
expect ledger.cut == none
${held/expect currency.bar-gold == $cap/}
SCRIPT

# Tickets are left below the cap, which the arena's own count shows.
arena=${full/grant obstacle-arena-ticket cap/}
apart arena --profile veteran <<SCRIPT
until state == HomeState within 20
$arena
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 40
invulnerable
autoplay 90 until state != RunnerState
# What the run picked up past the cap is told first, a notice for each balance.
until dialog != none within 40
$(for _ in 1 2 3; do printf 'if dialog == ToastDialogState then tap Confirm\nseconds 1\n'; done)
until dialog == ObstacleArenaRewardDialogState within 40
seconds 1.5
shot arena.png
expect shown.$reward/Items/Item0 == yes
expect shown.$reward/Video != yes
${held/expect currency.obstacle-arena-ticket == $cap/}
SCRIPT
# A ride served at 1,000,000,000 bars, 49 bars short: the one dynamite that its shortage asks would bring 50, one past
# the cap. The conversion says why and takes nothing, and the player stays at the ride, where it opened the shop.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed 's|{"id": "cool_board", "p": 0}|&, {"id": "duck_board", "p": '$cap', "pCT": "bar-gold"}|' "$bundled" >dear-ride.jsonc
grep -q '"duck_board", "p": '$cap dear-ride.jsonc
apart conversion --profile veteran --set configuration=dear-ride.jsonc <<SCRIPT
until state == HomeState within 30
seconds 2
grant bar-gold cap
spend bar-gold 49
expect currency.dynamite == 1000
tap Transport/Wrapper/Bubble
until state == TransportMetaCollectionState within 5
seconds 1
tap Skates
tap duck_board
tap Action/Buy
until dialog == NoCurrencyDialogState within 3
expect text.NoCurrencyDialogState/Panel/Convert/Face/Price/Label == 1
seconds 1
tap NoCurrencyDialogState/Panel/Convert
until dialog == ToastDialogState
expect text.$toast has AS MUCH OF THIS AS YOU CAN
shot conversion-refused.png
seconds 2
expect state == TransportMetaCollectionState
tap Confirm
until dialog == none
seconds 2
expect state == TransportMetaCollectionState
expect currency.dynamite == 1000
expect currency.bar-gold == $((cap - 49))
expect transports.state.duck_board == Locked
SCRIPT

# The wheel's bar, whose first section pays 20 diamonds, 19 short of room: the spin that a video paid for says why and
# is not spun, whatever slice it drew, and the wheel can be closed to go home and spend; there the spin is still owed,
# and opens once the diamonds have room, paying the section whole.
wheel_to_spin='seconds 3
tap 440 630
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2'
sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": [{"sI": 0, "t": "diamond", "v": "20"}]},|' "$bundled" >bar.jsonc
apart bar --profile veteran --set configuration=bar.jsonc <<SCRIPT
until state == HomeState
grant diamond cap
spend diamond 19
ledger open
$wheel_to_spin
tap Ok
until dialog == ToastDialogState
expect text.ToastDialogState/Panel/Message has AS MUCH OF THIS AS YOU CAN
shot bar-refused.png
tap Confirm
until dialog == none
expect currency.diamond == $((cap - 19))
shot bar-closed.png
tap Close
until state == HomeState
seconds 3
expect state == HomeState
spend diamond 1
until state == RouletteState within 10
seconds 2
tap Ok
seconds 7
until dialog == RewardDialogState
expect currency.diamond == $cap
expect ledger.cut == none
SCRIPT

# Lucky cards from the wheel's bar, every character of the cards owned and every balance too full for any card: a card
# picked says why over the cards, which then go back to the wheel unturned. They stay owed, and home opens them again
# once the diamonds have room, where the card pays its diamonds whole.
sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": [{"sI": 0, "t": "lucky-cards", "v": "1"}]},|' "$bundled" >cards.jsonc
apart cards --profile veteran --set configuration=cards.jsonc <<SCRIPT
until state == HomeState
$(for character in super_orrin super_pip kungfu_bodo zombie_ferro astronaut_orrin; do echo "own $character"; done)
$full
spend bar-gold 500
ledger open
$wheel_to_spin
tap Ok
seconds 7
until dialog == RewardDialogState
tap Close
until state == GachaState
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == ToastDialogState
expect text.ToastDialogState/Panel/Message has AS MUCH OF THIS AS YOU CAN
shot cards-refused.png
seconds 1
expect state == GachaState
tap Confirm
until state == RouletteState
tap Close
until state == HomeState
seconds 4
expect state == HomeState
spend diamond 1000000
until state == GachaState within 10
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == RewardDialogState within 15
expect card == Diamond 6
expect currency.diamond == $((cap - 1000000 + 6))
expect ledger.cut == none
SCRIPT

# Floor is lava's ladder, 249 bars short of room: its rung of 400 bars says why and stays owed, as does the video for
# the pass's 1,000 bars beside the next rung, and the rung pays whole once there is room. That next rung's lucky cards,
# with every character of the cards owned and every balance full, say why over the cards and go back to the ladder
# unturned; with room for diamonds the rung deals them again, and a card pays its diamonds whole.
apart lava --profile veteran <<SCRIPT
until state == HomeState
grant floor-is-lava-token 150
grant bar-gold cap
spend bar-gold 249
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 1
$lava_run
expect lava-event.unlocked == 4
ledger open
tap Free showing "400"
until dialog == ToastDialogState
expect text.ToastDialogState/Panel/Message has AS MUCH OF THIS AS YOU CAN
seconds 1
shot lava-refused.png
tap Confirm
until dialog == none
tap WatchVideo showing "1,000"
until dialog == ToastDialogState
tap Confirm
until dialog == none
expect currency.bar-gold == $((cap - 249))
spend bar-gold 151
tap Free showing "400"
seconds 2
expect currency.bar-gold == $cap
$(for character in super_orrin super_pip kungfu_bodo zombie_ferro astronaut_orrin; do echo "own $character"; done)
$full
tap Free showing ImgCardsGacha_UI_TEX
until state == GachaState within 10
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == ToastDialogState
expect text.ToastDialogState/Panel/Message has AS MUCH OF THIS AS YOU CAN
seconds 1
expect state == GachaState
tap Confirm
until state == FloorIsLavaProgressionState within 10
seconds 2
spend diamond 1000000
tap Free showing ImgCardsGacha_UI_TEX
until state == GachaState within 10
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == RewardDialogState within 15
expect card == Diamond 6
expect currency.diamond == $((cap - 1000000 + 6))
expect ledger.cut == none
SCRIPT

# A shop that sells its diamond packs for a video, 24 diamonds short of room for the pack of 25: the pack says why and
# asks for no video; with room the video is watched and the pack pays whole.
sed 's|"rntC": {"rIs": \[\]|"rntC": {"rIs": ["diamond"]|' "$bundled" >video-packs.jsonc
grep -q '"rIs": \["diamond"\]' video-packs.jsonc
apart video-pack --profile veteran --set configuration=video-packs.jsonc <<SCRIPT
until state == HomeState
grant diamond cap
spend diamond 24
ledger open
tap Iap
seconds 2
tap WatchVideo showing "25"
until dialog == ToastDialogState
expect text.ToastDialogState/Panel/Message has AS MUCH OF THIS AS YOU CAN
seconds 1
shot video-pack-refused.png
tap Confirm
until dialog == none
expect currency.diamond == $((cap - 24))
expect ledger.credit == none
spend diamond 1
tap WatchVideo showing "25"
until dialog == RewardWatchVideoDialogState
tap Accept
seconds 5
expect currency.diamond == $cap
expect ledger.cut == none
SCRIPT

# A run's bars, which nothing could refuse, 100 short of room for the 250 that the run won: the run pays what fits, and
# home then says, under the bars' picture, what the cap kept back; one notice, which does not come again.
apart told --profile veteran <<SCRIPT
until state == HomeState
grant bar-gold cap
spend bar-gold 100
ledger open
tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
set-run gold 250
tap Buttons/GiveUp
until state == GameOverState
until text.Card/Gold/Label == +250
expect currency.bar-gold == $cap
expect ledger.cut == bar-gold -150 at none
seconds 2
expect dialog == none
tap Close
until state == HomeState
until dialog == ToastDialogState
expect text.ToastDialogState/Panel/Message has 150 OF YOUR PRIZE COULD NOT BE ADDED
expect sprite.ToastDialogState/Panel/Picture == Gold
seconds 2
shot cut-told.png
tap Confirm
until dialog == none
seconds 3
expect dialog == none
SCRIPT

# The wheel's jackpot of dynamite, won at every spin by the developer menu's switch, with the dynamite full: the
# jackpot is not won where the cap would cut it, and the wheel pays the slice that it drew, whole.
apart jackpot --profile veteran --set developer-menu=on <<SCRIPT
until state == HomeState
grant dynamite cap
key tab
tap chapter:Ads
seconds 1
tap ads-force-jackpot/Button
expect devmenu.value.ads-force-jackpot == on
key tab
seconds 1
ledger open
$wheel_to_spin
tap Ok
seconds 7
until dialog == RewardDialogState
expect wheel != Jackpot
expect currency.dynamite == $cap
expect ledger.cut == none
SCRIPT

status=0
printf 'until state == HomeState\ngrant bar-gold %s\n' $cap >past.play
if "$BRISKLANE_BIN/playtest" --data past --profile veteran past.play >past.log 2>&1; then
    echo "a grant past the cap passed" && status=1
fi
grep -q "would pass the cap of $cap" past.log || { cat past.log && status=1; }
together || status=1
exit $status
