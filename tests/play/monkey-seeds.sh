# Seeds of random play that once found a fault, each played again for as long as it took it.
# 40, from a fresh install, goes from home to the screen that unlocks the next yard, and on to the shop, while the
# dialog of a newly unlocked yard is still open; leaving the shop closed that dialog, which then reached for home's
# screen after home had let go of it (a swipe begun just before the dialog opened had taken home away under it).
"$BRISKLANE_BIN/playtest" --seed 40 - <<'SCRIPT'
until state == HomeState
monkey 100
expect currency.bar-gold >= 0
SCRIPT

# 49 from `veteran` confirms a name twice, or closes the name's dialog as it confirms: the late confirmation found no
# dialog open.
"$BRISKLANE_BIN/playtest" --seed 49 --profile veteran - <<'SCRIPT'
until state == HomeState
monkey 75
expect currency.bar-gold >= 0
SCRIPT

# 187 from `veteran` in the subscription store's build, on a clock west of UTC, takes home into a yard that it has
# unlocked but not yet downloaded, where home offers no Go; the token event's screen opens over it, and its Go started
# an endless run there, in a world that was never laid out: the runner walked off the end of its first block.
"$BRISKLANE_BIN/playtest" --seed 187 --profile veteran --set store-group=subscriptionb --set hub=bundled --language pt \
    --set zone=America/St_Johns --set time=2027-01-15T12:00:00Z - <<'SCRIPT'
seconds 4
if state == HubMapState then tap CloseButton
until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
if state == SevenDaysSignInState then tap Close
if state == TokenEventState then tap Close
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close
if state == FloorIsLavaProgressionState then tap Close
if state == DiggingEventState then tap Close
seconds 1
if button.OpenDiggingEvent == yes then tap OpenDiggingEvent
seconds 2
monkey 120
if button.OpenCascadeOffer == yes then tap OpenCascadeOffer
seconds 2
if button.Free == yes then tap Free
seconds 2.5
if dialog == VaultOpeningDialogState then if button.Confirm == yes then tap Confirm
monkey 120
if button.SignIn == yes then tap SignIn
seconds 2
if button.SignIn == yes then tap SignIn
seconds 4
if button.Collect == yes then tap Collect
seconds 1
if button.WatchVideo == yes then tap WatchVideo
seconds 3
monkey 120
if button.GameWall == yes then tap GameWall
seconds 2
if button.Content/reward == yes then tap Content/reward
seconds 2
if button.Content/hub == yes then tap Content/hub
seconds 6
if button.Play == yes then tap Play
seconds 2
if button.Close == yes then tap Close
monkey 120
expect currency.bar-gold >= 0
SCRIPT
