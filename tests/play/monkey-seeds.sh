# Seeds of random play that once found a fault, each played again from a fresh install for as long as it took it.
# 40 goes from home to the screen that unlocks the next yard, and on to the shop, while the dialog of a newly unlocked
# yard is still open; leaving the shop closed that dialog, which then reached for home's screen after home had let go
# of it.
"$BRISKLANE_BIN/playtest" --seed 40 - <<'SCRIPT'
until state == HomeState
monkey 100
expect currency.bar-gold >= 0
SCRIPT
