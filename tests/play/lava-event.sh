# Floor is lava as a veteran plays it: the ladder from home, the event's own runner for the free runs, the ladder filling
# after a run, prizes claimed (gold, a vault through the shop and back, a pass prize for a video), the free runs spent
# and given back by the cooldown, the pass bought in the store, and the end of the event paid once across launches.
source "$(dirname "$0")/support/ways.bash"
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save

play --profile veteran <<SCRIPT
until state == HomeState
# The profile has met the event's one automatic opening; it does not open by itself again.
expect pref.FloorIsLavaManager.Intro == False
shot home.png
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
expect events.limited-time-event.event-enter == 1
seconds 2
shot ladder-empty.png
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
expect events.limited-time-event.press-start == 1
expect lava-event.attempts == 3
seconds 2
shot choice.png
tap PlayGame
until state == RunnerState within 10
expect lava-event.attempts == 2
autoplay 30
until lava-event.run-collected > 2 within 60
until run.crashed == yes within 120
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
expect lava-event.unlocked >= 1
expect events.limited-time-event.run-finish == 1
seconds 2
shot ladder-after-run.png
# The first rung's gold, presented over the ladder.
tap Ladder/Content/StartCell/Panel/First
until dialog == none
seconds 1
shot gold-claimed.png
tap Ok
seconds 1
expect events.gc.limited-time-event == 1
expect events.limited-time-event.milestone-claimed == 1
# The second rung's free vault opens in the shop, which comes back to the ladder where it was.
tap Free
until state == ShopState within 10
seconds 4
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
if dialog == VaultOpeningDialogState then tap Confirm
seconds 2
until state == FloorIsLavaProgressionState within 20
expect events.limited-time-event.milestone-claimed == 2
seconds 2
shot back-from-vault.png
# The first rung's pass prize, for a video.
tap Ladder/Content/StartCell/Panel/Second
until dialog == RewardWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until dialog == none within 40
until events.limited-time-event.milestone-claimed == 3 within 10
expect events.gc.limited-time-event == 2
seconds 1
tap Ok
seconds 1
shot video-claimed.png
# Two more runs spend the free ones; then the cooldown shows where the go button was.
$lava_run
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2
tap PlayGame
until state == RunnerState within 10
expect lava-event.attempts == 0
until run.crashed == yes within 120
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2
shot no-free-runs.png
expect events.video-offers.object-show >= 1
# A video gives one more run, started as soon as it has played.
tap WatchVideo
until dialog == RewardWatchVideoDialogState within 5
expect events.video-offers.object-click == 2
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 40
expect lava-event.attempts == 0
until run.crashed == yes within 120
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
expect events.limited-time-event.run-finish == 4
# The cooldown of two hours gives the free runs back.
clock +2h
seconds 2
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
until lava-event.attempts == 3 within 3
seconds 1
shot free-runs-back.png
tap Close
until state == FloorIsLavaProgressionState within 10
SCRIPT

# The pass, bought in the store from the last rung's panel: the pass prizes open, and the dialog says so and goes.
play <<'SCRIPT'
until state == HomeState
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
expect lava-event.pass == no
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
shot pass.png
expect events.shop-item.item-show == 1
tap Buy
seconds 1
tap Accept
until lava-event.pass == yes within 10
# The pass lifts the balance to its next rungs, and says so.
expect events.gc.run == 1
until dialog == FloorIsLavaPassUnlockedDialogState within 5
seconds 1
shot pass-unlocked.png
until dialog == none within 5
until state == FloorIsLavaProgressionState within 10
seconds 2
shot ladder-with-pass.png
tap Close
until state == HomeState within 10
SCRIPT

# The pass damaged in the save, in either of the two places that keep it, is still the player's: the damage is told,
# and the ladder's last rung opens no panel that sells it again.
for kept in FloorIsLavaManager.LavaPassBought StoredKeys.Copy.FloorIsLavaManager.LavaPassBought; do
    python3 "$(dirname "$0")/support/stored-keys.py" damage save wrong-kind "$kept" >/dev/null
    play <<'SCRIPT'
until state == HomeState
until dialog == PartlyDamagedSaveDialogState within 20
tap Confirm
until dialog == none within 5
expect lava-event.pass == yes
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Last/Second
seconds 2
expect state == FloorIsLavaProgressionState
tap Close
until state == HomeState within 10
SCRIPT
done

# Past the event's end, home pays what was left on the ladder once, and says what; a relaunch pays nothing more.
play <<'SCRIPT'
until state == HomeState
clock +22d
background
foreground
until dialog == FloorIsLavaEventFinishedDialogState within 20
seconds 1
shot event-finished.png
expect events.gc.limited-time-event >= 1
tap Claim
until dialog == none within 5
SCRIPT

play <<'SCRIPT'
until state == HomeState
seconds 5
expect dialog != FloorIsLavaEventFinishedDialogState
expect events.gc.limited-time-event == 0
SCRIPT
