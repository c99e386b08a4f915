# The menu's Reset & Quit makes a veteran a new player and ends the game, and the next launch starts from nothing.
rm -rf data
play() { timeout $((300 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --data data "$@" -; }

play --profile veteran --set developer-menu=on <<'SCRIPT'
until state == HomeState
expect tutorial.RunTutorial == done
expect currency.diamond == 500
key tab
tap chapter:GeneralGame
until devmenu.page == "General Game" within 1
expect app == running
tap general-game-reset-quit
until app == quit within 2
SCRIPT

play <<'SCRIPT'
until state != none
expect tutorial.RunTutorial == open
expect tutorial.VaultTutorial == open
expect currency.diamond < 500
SCRIPT
