# Down the subway into each side world, through it with the autoplayer, and back to the main street; a screenshot of each.
for world in lumi1 bodo1 pip1 ferro1 orrin2 nell1 bodo2 pip2; do
    "$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 5
invulnerable
lead-to $world
take-subway 90
until world == $world within 10
until subway.ascending == no within 10
vulnerable
seconds 2
shot $world.png
autoplay 70
expect world == orrin1
expect state == RunnerState
expect dialog == none
SCRIPT
done
