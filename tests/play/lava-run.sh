# A floor-is-lava run in the event's world: pools of lava and shafts in the lanes, tokens on the dry line, and the
# event's free character. Touching a pool hops the runner up once; the tokens count towards the event.
"$BRISKLANE_BIN/playtest" --profile veteran --render - <<'SCRIPT'
until state == HomeState
expect lava-event == lava-escape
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
SCRIPT
