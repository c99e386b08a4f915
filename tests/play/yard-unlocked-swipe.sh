# A swipe begun at home just before the new yard's welcome opens ends after it has opened: it may take the player on
# to the worlds, and the welcome, closed there, must not reach for home's screen.
# The cascade offer, whose pop-up would take the new yard's welcome's turn on the way home, is left out.
sed 's|"cOs": \[|"cOsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-cascade.jsonc
play() { "$BRISKLANE_BIN/playtest" --data save --set configuration=no-cascade.jsonc "$@" -; }
rm -rf save

play <<'SCRIPT'
until state == HomeState
skip-tutorials
grant dynamite 55
# Looked at the running token event once, so that its pop-up does not greet the player on the way home.
tap OpenTokenEvent
until state == TokenEventState
seconds 2
tap Close
until state == HomeState
seconds 3
# Then enough runs for the events that wait for them, and a look at floor is lava, which would otherwise open by
# itself once. On the way home the cascade offer's road, where the schedule has one, greets the player, once a day.
add-runs 8
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
tap Close
until state == HomeState
# On the way home the cascade offer's road (once a day) and the extraction event's screen (once a week) may greet the
# player, one at a time; the player closes each.
seconds 2
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close
until state == HomeState
SCRIPT

# The welcome opens about four seconds after home is back; swipes follow each other across that moment.
play <<SCRIPT
until state == HomeState
tap Right
until state == YardUnlockState
tap yard_lumi/ForDynamite
until currency.dynamite == 0
until state == HomeState
frames 250
drag 400 500 50 500
expect state == HomeState
until dialog == YardUnlockedDialogState
seconds 1
tap Close
until dialog == none
seconds 1
key escape
until state == HomeState
SCRIPT
