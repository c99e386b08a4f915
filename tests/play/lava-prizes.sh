# Floor is lava's other prizes: lucky cards from a rung, and the free character from the last, each paid once, with
# the event's analytics counted as it sends them. The tokens are granted, as they would take many runs to collect;
# the ladder takes them in at the end of the next run.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save
source "$(dirname "$0")/support/ways.bash"
run=$lava_run

play --profile veteran <<SCRIPT
until state == HomeState
grant floor-is-lava-token 150
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 1
$run
# The fifth rung's free prize: a round of lucky cards, which comes back to the ladder.
expect lava-event.unlocked == 4
expect events.limited-time-event.milestone-reached == 5
# Prizes that wait on the ladder are counted up for the end of the event, not paid: the second rung's free vault has
# given nothing before it is opened.
expect events.gc.vault == 0
# Every rung's cell has the same name, so the fifth one, under the next rung to reach, is tapped where it stands.
tap 245 641
until state == GachaState within 10
seconds 5
tap Gacha/Canvas/Content/Table/Card2
until dialog == RewardDialogState within 15
shot lucky-cards.png
until state == FloorIsLavaProgressionState within 15
expect events.limited-time-event.milestone-claimed == 1
seconds 2
# The last rung's free character is the player's at once.
grant floor-is-lava-token 3700
$run
expect lava-event.unlocked == 35
expect owned.explorer_bodo == no
tap Last/First
until dialog == RewardDialogState within 5
expect owned.explorer_bodo == yes
seconds 1
shot character.png
until dialog == none within 10
expect events.limited-time-event.milestone-claimed == 2
expect events.unlock.special-character == 1
# What the event sent, by the list of its events: the profile's own launch has sent "event-start".
expect events.limited-time-event.event-start == 0
expect events.limited-time-event.event-enter == 1
expect events.limited-time-event.press-start == 2
expect events.limited-time-event.run-started == 2
expect events.limited-time-event.run-finish == 2
expect events.limited-time-event.milestone-reached == 36
expect events.gc.run == 2
kill
SCRIPT

# A relaunch pays neither again.
play <<'SCRIPT'
until state == HomeState
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
expect owned.explorer_bodo == yes
expect events.limited-time-event.milestone-claimed == 0
tap Last/First
seconds 2
expect dialog == none
expect events.limited-time-event.milestone-claimed == 0
SCRIPT
