# A floor-is-lava run in the event's world: pools of lava and shafts in the lanes, tokens on the dry line, and the
# event's free character. Touching a pool hops the runner up once; the tokens count towards the event. Once the run
# is over, the event's screen gives the player's own character back.
"$BRISKLANE_BIN/playtest" --profile veteran --render - <<'SCRIPT'
until state == HomeState
expect lava-event == lava-escape
print character.id
lava-run
seconds 2
invulnerable
stats
until track.z > 120 within 30
shot lava-world.png
seconds 60
shot lava-world-later.png
stats
expect lava-event.run-collected > 0
vulnerable
until dialog == SaveMeDialogState within 60
until state == FloorIsLavaProgressionState within 60
seconds 2
expect character.id == orrin
SCRIPT
