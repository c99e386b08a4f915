# visit_world WORLD SECONDS_BEFORE_SHOT: down the way into WORLD, a screenshot once the runner is up, through it with the
# autoplayer, and back on the main street. What the player hears in the world, its own theme with the effects over it,
# keeps clear of the limiter.
visit_world() {
    "$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 5
invulnerable
lead-to $1
take-subway 90
until world == $1 within 10
record $1.wav
until subway.ascending == no within 10
vulnerable
seconds $2
shot $1.png
autoplay 70 until world == orrin1
record end
expect heard.peak < -1
autoplay 20
expect world == orrin1
expect state == RunnerState
expect dialog == none
SCRIPT
}
