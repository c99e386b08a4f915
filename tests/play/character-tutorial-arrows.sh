# A new player who keeps tapping the arrow beside the character while the character screen opens for its tutorial.
# The tutorial holds the selected character in the middle, so its hand points at a power that can be upgraded, and
# its steps come in their order: upgrade, next character, close.
source "$(dirname "$0")/support/new-player.bash"
"$BRISKLANE_BIN/playtest" - <<SCRIPT
$new_player_first_run
$new_player_first_vault
$(for ((reward = 0; reward < 8; reward++)); do printf 'if dialog == VaultOpeningDialogState then tap Confirm\nseconds 1\n'; done)
until dialog == none
tap Close
until state == HomeState
until hand == shown
tap 270 620
until state == CharacterSelectionState
$(for ((press = 0; press < 40; press++)); do echo 'tap 455 541'; done)
expect tutorial.CharacterSelectionTutorial == open
until hand == shown
tap Upgrade
until tutorial.CharacterTutorial == done
until hand == shown
tap Right
until tutorial.CharacterSelectionTutorial == done
until hand == shown
tap Close
until state == HomeState
SCRIPT
