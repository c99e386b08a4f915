# A new player who keeps tapping the arrow beside the character while the character screen opens for its tutorial.
# The tutorial holds the selected character in the middle, so its hand points at a power that can be upgraded, and
# its steps come in their order: upgrade, next character, close.
"$BRISKLANE_BIN/playtest" - <<SCRIPT
until state == HomeState
expect tutorial.RunTutorial == open
tap PlayGame
until state == RunnerState
until hand == shown
expect run.distance < 70
swipe left
until run.lane == 1 within 3
until hand == shown
swipe up
until run.height > 1 within 1
autoplay 25
until state == GameOverState within 120
expect tutorial.RunTutorial == done
until hand == shown within 20
tap Build
until state == YardUpgradeState
until hand == shown
tap Upgrade
until tutorial.GameOverBuilderTutorial == done
until hand == shown
tap Close
until state == HomeState
expect yard.yard_orrin == 2
tap PlayGame
until state == RunnerState
autoplay 60
until state == GameOverState within 200
until hand == shown within 20
tap Vault
until state == ShopState
until hand == shown
tap Crack
until hand == shown
tap OpenNow
until dialog == VaultOpeningDialogState within 10
tap Confirm
tap Confirm
tap Confirm
until currency.diamond == 5
until tutorial.VaultTutorial == done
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
