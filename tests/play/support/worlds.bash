# visit_world WORLD SECONDS_BEFORE_SHOT [GEAR]: down the way into WORLD, a screenshot once the runner is up, through it
# with the autoplayer, and back on the main street. What the player hears in the world, its own theme with the effects
# over it, keeps clear of the limiter. A special world's GEAR (as `character.gear` names it) is on by the screenshot and
# off again on the main street.
visit_world() {
    local gear=${3:-none}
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
expect character.gear == $gear
shot $1.png
autoplay 70 until world == orrin1
record end
expect heard.peak < -1
autoplay 20
expect world == orrin1
$([[ $gear == none ]] || echo "expect character.gear != $gear")
expect state == RunnerState
expect dialog == none
SCRIPT
}

# tour_world side|special WORLD: every block of WORLD's stages laid out in order, and trips into it from one run, each
# through one of its stages with the autoplayer and out again; then none of its blocks may be left untried. A special
# world has one stage. A side world has two: the first trip comes at the run's starting speed, into its slow stage, and
# the second, once the main street has got up to speed, into its fast one; the main street has no special worlds or
# rare ones then, whose ways could come first. The runner can crash from the way down on, so that the way up, the
# stages and the tunnel back all count.
tour_world() {
    local visits=1 street=
    [[ $1 == special ]] || visits=2 street=main-street
    local visit
    visit=$(
        cat <<SCRIPT
invulnerable
lead-to $2
take-subway 90
until subway.descending == yes within 10
vulnerable
until world == $2 within 10
autoplay 10 until subway.ascending == no
autoplay 1000 until world == orrin1
# Out of the tunnel back, with nothing to crash into: the runner may be spared again.
autoplay 8
expect run.crashed == no
SCRIPT
    )
    {
        echo "until state == HomeState"
        echo "tour $2"
        echo "$street"
        echo "tap PlayGame"
        echo "until run.distance > 5"
        echo "$visit"
        if ((visits > 1)); then
            echo "invulnerable"
            echo "autoplay 300 until run.speed >= 18"
            echo "$visit"
        fi
        echo "autoplay 10 until track.untried == 0"
        echo "expect track.untried == 0"
    } | "$BRISKLANE_BIN/playtest" --profile veteran - >"$2.log" 2>&1 || {
        tail -n 20 "$2.log" >&2
        return 1
    }
}

# tour_worlds side|special WORLD...: tour_world for each, side by side; fails if any one does.
tour_worlds() {
    local kind=$1 world failed=0
    shift
    declare -A jobs
    for world; do
        tour_world "$kind" "$world" &
        jobs[$world]=$!
    done
    for world; do
        wait "${jobs[$world]}" || {
            echo "$world: not every block was got through" >&2
            failed=1
        }
    done
    return $failed
}
