# The developer menu's opacity and last chapter outlast a relaunch, and without the menu there is no launcher and Tab
# does nothing.
rm -rf data
play() { timeout $((300 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --data data --profile veteran "$@" -; }

play --set developer-menu=on <<'SCRIPT'
until state == HomeState
key tab
tap chapter:Tutorial
until devmenu.page == Tutorial within 1
tap Settings
until devmenu.page == Settings within 1
tap opacity/Bar/Minus
until pref.developerMenuPrefs-opacity == 0.7 within 1
expect devmenu.opacity == 0.70
SCRIPT

play --set developer-menu=on <<'SCRIPT'
until state == HomeState
expect pref.DeveloperMenuV2.LastHomeChapter == Tutorial
expect pref.developerMenuPrefs-opacity == 0.7
key tab
expect devmenu.page == "Developer Menu"
expect devmenu.opacity == 0.70
SCRIPT

play <<'SCRIPT'
until state == HomeState
seconds 1
expect devmenu.visible == none
key tab
frames 2
expect devmenu.visible == none
expect state == HomeState
expect dialog == none
SCRIPT
