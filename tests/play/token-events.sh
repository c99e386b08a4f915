# The token events of the bundled schedule, as a veteran meets them on the real clock: the ordinary event and its
# tokens in runs in the first week of the cycle, its balance kept over a relaunch; in the second week the carnival,
# which starts again from no tokens, and whose dressed street has props that pay them; and the cycle's last two weeks,
# which the digging event has to itself until the next cycle's token event.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save
give_up() { printf 'tap Pause\nuntil dialog == GamePausedDialogState\ntap Buttons/GiveUp\nuntil state == GameOverState\nseconds 3\n'; }

play --profile veteran <<SCRIPT
until state == HomeState
expect token-event == neon-rush
expect token-event.end == 2027-01-11T00:00:00
expect currency.token == 0
tap PlayGame
until run.distance > 5
expect reskin == None
until token-event.run-spawned > 0 within 40
$(give_up)
tap Close
until state == HomeState
grant token 40
SCRIPT

play <<SCRIPT
until state == HomeState
expect token-event == neon-rush
expect currency.token >= 40
SCRIPT

play --set time=2027-01-11T12:00:00Z <<SCRIPT
until state == HomeState
expect token-event == carnival
expect currency.token == 0
tap PlayGame
until run.distance > 30
expect reskin == Carnival
expect token-event.run-spawned == 0
place BumpInto 1 14
seconds 0.4
shot carnival-stall.png
seconds 1.6
expect token-event.run-collected == 3
place RunBelow 1 14
seconds 2
expect token-event.run-collected == 8
$(give_up)
expect currency.token == 8
SCRIPT

# In the cycle's last two weeks the digging event runs and no token event does; the next cycle's starts with it.
play --set time=2027-01-30T12:00:00Z <<SCRIPT
until state == HomeState
expect digging-event == pirate-treasures
expect token-event == none
SCRIPT
play --set time=2027-02-01T12:00:00Z <<SCRIPT
until state == HomeState
expect token-event == neon-rush
SCRIPT
