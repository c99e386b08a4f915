# A new player's first steps, by taps and swipes alone, for the tests that start from a fresh install.

# From the save-me offer of a run that has ended to the game over. The offer counts down by itself, but for the large
# offer of endless saves, which the first save-me dialog of a session may show: it waits for its close button.
# shellcheck disable=SC2034
save_me_to_game_over=$(cat <<'SCRIPT'
until dialog == SaveMeDialogState within 120
seconds 1
if text.LargeOffer/Buy/Face/Label != none then seconds 6
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == GameOverState
SCRIPT
)

# The tutorial run, its game over and the builder's first step, home again.
# shellcheck disable=SC2034
new_player_first_run=$(cat <<'SCRIPT'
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
SCRIPT
)

# The second run, and the vault that its game over leads to, cracked and opened in the shop.
# shellcheck disable=SC2034
new_player_first_vault=$(cat <<'SCRIPT'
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
SCRIPT
)

# The character tutorial that greets them at home afterwards: the character screen, an upgrade, the next character.
# shellcheck disable=SC2034
new_player_character=$(cat <<'SCRIPT'
expect tutorial.CharacterTutorial == open
until hand == shown
tap 270 620
until state == CharacterSelectionState
until hand == shown
tap Upgrade
until tutorial.CharacterTutorial == done
until hand == shown
tap Right
tap Close
until state == HomeState
SCRIPT
)
