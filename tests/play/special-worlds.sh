# Down each special world's entrance, through it in its gear with the autoplayer, and back to the main street.
for world in skateworld waterparkworld wildwestworld flyingworld underwaterworld spaceworld; do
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
seconds 3
shot $world.png
autoplay 70
expect world == orrin1
expect state == RunnerState
expect dialog == none
SCRIPT
done
