# Pictures of the developer menu at a phone's size and a tall phone's: the root page at home and in a run, a chapter,
# the settings page and the debug strip, to be looked at in this test's output folder.
for size in 540x960 1080x2400; do
    timeout $((300 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --set developer-menu=on - <<SCRIPT
until state == HomeState
seconds 1
shot hud-$size.png
key tab
seconds 1
shot root-home-$size.png
tap chapter:GeneralGame
until devmenu.page == "General Game" within 1
seconds 0.5
shot chapter-$size.png
tap Settings
until devmenu.page == Settings within 1
seconds 0.5
shot settings-$size.png
key tab
tap PlayGame
until state == RunnerState
seconds 2
shot run-$size.png
key tab
until devmenu.value.chapter:Runner == Runner within 1
seconds 0.5
shot root-run-$size.png
SCRIPT
done
