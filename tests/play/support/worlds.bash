# visit_world WORLD SECONDS_BEFORE_SHOT: down the way into WORLD, a screenshot once the runner is up, through it with the
# autoplayer, and back on the main street.
visit_world() {
    "$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 5
invulnerable
lead-to $1
take-subway 90
until world == $1 within 10
until subway.ascending == no within 10
vulnerable
seconds $2
shot $1.png
autoplay 70
expect world == orrin1
expect state == RunnerState
expect dialog == none
SCRIPT
}
