# The shops' words on the main street stand on their boards as a run passes them, in the languages whose words for the
# toy shop run longest: none runs past its board onto the wall, as the camera sees it from the road, where a word a
# little in front of its board moves across it (`texts.unfit`).
for language in ru de en; do
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size 1080x2400 - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 20
invulnerable
$(for _ in $(seq 12); do printf 'seconds 0.25\nexpect texts.unfit lacks "/Signs/"\n'; done)
SCRIPT
done
