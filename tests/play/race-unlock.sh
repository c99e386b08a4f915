# Races open after the runs that the configuration asks for: until then the race button tells how many are left; then
# a pop-up announces them, and closing it puts the tutorial's hand on the way to the race yard and its Race button. In
# the first lobby the overdrive is free, and the tutorial's hand shows it.
# The save folder of an earlier run would already hold a nickname.
rm -rf game
sed 's|"nORUM": 5|"nORUM": 20|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >later.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --data game --set configuration=later.jsonc - <<'SCRIPT'
until state == HomeState
open-tutorial MultiplayerUnlockedTutorial
open-tutorial MultiplayerRunTutorial
SCRIPT
"$BRISKLANE_BIN/playtest" --data game --set configuration=later.jsonc - <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
until dialog == MultiplayerUnlockInfoDialogState within 3
seconds 1
shot unlock-info.png
tap Close
until dialog == none within 3
SCRIPT
"$BRISKLANE_BIN/playtest" --data game - <<'SCRIPT'
until state == HomeState
until dialog == MultiplayerUnlockedDialogState within 10
seconds 1
shot unlocked.png
tap Close
until dialog == none within 3
tap OpenMultiplayerYard
seconds 3
expect yard.current == yard_multiplayer
tap PlayGame
until dialog == ChooseNicknameDialogState within 3
tap Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel/Name
type Zed
key enter
tap Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel/Done
until dialog == none within 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
seconds 1
shot tutorial-overdrive.png
expect currency.dynamite == 1000
tap SelectOverdrive
shot tutorial-overdrive-taken.png
expect currency.dynamite == 1000
until state == RunnerState within 10
autoplay 120 until race.finished == yes
until state == RaceGameOverState within 15
tap Close
until state == HomeState within 15
SCRIPT
