# How floor is lava greets a player: locked with a bubble that says why until they have run enough, then a bubble that
# says it is new (once a day, until they open it), and one opening by itself when its pop-up's turn comes.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
rm -rf save

play <<'SCRIPT'
until state == HomeState
skip-tutorials
add-runs 2
seconds 1
expect text.Buttons/Right/Lava/Locked/Row/Label == "6 runs"
tap OpenLavaProgression
seconds 1
expect state == HomeState
expect shown.Buttons/Right/Lava/Bubble/Panel/Locked == yes
shot locked.png
seconds 4
expect shown.Buttons/Right/Lava/Bubble/Panel == no
add-runs 6
frames 5
expect shown.Buttons/Right/Lava/Bubble/Panel/New == yes
expect events.limited-time-event.event-start == 1
seconds 1
shot new-event.png
seconds 4
expect shown.Buttons/Right/Lava/Bubble/Panel == no
# Back home the pop-ups take turns, a minute apart at least: the token event's first, then floor is lava's.
tap Settings
until state == SettingsState
tap Close
until state == TokenEventState within 10
tap Close
until state == HomeState
expect events.limited-time-event.event-enter == 0
clock +2m
until state == FloorIsLavaProgressionState within 10
expect events.limited-time-event.event-enter == 1
expect pref.FloorIsLavaManager.Intro == False
seconds 1
shot opened-by-itself.png
tap Close
until state == HomeState
SCRIPT

# A day later the bubble says it again, but the event does not open by itself a second time, whatever else greets
# the player meanwhile.
play <<'SCRIPT'
until state == HomeState
expect shown.Buttons/Right/Lava/Bubble/Panel/New != yes
clock +24h
frames 5
expect shown.Buttons/Right/Lava/Bubble/Panel/New == yes
seconds 4
clock +2m
seconds 3
expect state != FloorIsLavaProgressionState
if state != HomeState then tap Close
until state == HomeState
clock +2m
seconds 3
expect state != FloorIsLavaProgressionState
if state != HomeState then tap Close
until state == HomeState
clock +2m
seconds 3
expect state != FloorIsLavaProgressionState
if state != HomeState then tap Close
until state == HomeState
expect events.limited-time-event.event-enter == 0
# Once the player has opened it, the bubble keeps quiet.
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
tap Close
until state == HomeState
clock +25h
frames 5
expect shown.Buttons/Right/Lava/Bubble/Panel/New != yes
SCRIPT
