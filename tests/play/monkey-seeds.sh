# Seeds of random play that once found a fault, each played again for as long as it took it.
# 40, from a fresh install, goes from home to the screen that unlocks the next yard, and on to the shop, while the
# dialog of a newly unlocked yard is still open; leaving the shop closed that dialog, which then reached for home's
# screen after home had let go of it (a swipe begun just before the dialog opened had taken home away under it).
"$BRISKLANE_BIN/playtest" --seed 40 - <<'SCRIPT'
until state == HomeState
monkey 100
expect currency.bar-gold >= 0
SCRIPT

# 49 from `veteran` confirms a name twice, or closes the name's dialog as it confirms: the late confirmation found no
# dialog open.
"$BRISKLANE_BIN/playtest" --seed 49 --profile veteran - <<'SCRIPT'
until state == HomeState
monkey 75
expect currency.bar-gold >= 0
SCRIPT
