# The shops' words on the main street stand on their boards as a run passes them, in the languages whose words for the
# toy shop run longest (Italian's and Portuguese's shrink as well as narrow), at both of the phone's sizes: none runs
# past its board onto the wall, as the camera sees it from the road, where a word a little in front of its board moves
# across it (`texts.unfit`). The same seed gives the same street, whose toy shops pass in the first eight seconds.
for language in tr es de ru it pt; do
    for size in 540x960 1080x2400; do
        "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size "$size" - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 20
invulnerable
$(for _ in $(seq 80); do printf 'seconds 0.1\nexpect texts.unfit lacks "/Signs/"\n'; done)
SCRIPT
    done
done
