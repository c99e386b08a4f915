# The token event's screen as a veteran reaches it, from home, from the game over and from a store promotion, and its
# deals and rungs: a free deal is given without a price; in the carnival the free first rung is claimed by
# itself, and the later ones follow by themselves while the tokens last, through a vault that opens in the shop.
# No floor-is-lava event offers its pass on the way home between them, and no cascade offer opens by itself.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
play() { "$BRISKLANE_BIN/playtest" --data save --set configuration=no-lava.jsonc "$@" -; }
rm -rf save
drag_down='drag 270 850 270 150
seconds 1'

play --profile veteran <<SCRIPT
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 2
shot neon-rush.png
$drag_down
$drag_down
tap DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn/Left/Buy
until dialog == RewardDialogState
expect currency.token == 20
# The screen's top bar, with its Close, stays above the dialog.
tap RewardDialogState/Dimmer
until dialog == none
expect state == TokenEventState
tap Close
until state == HomeState

tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 3
tap OpenTokenEvent
until state == TokenEventState
seconds 1
tap Close
until state == HomeState
SCRIPT

play --set time=2027-01-11T12:00:00Z --set in-app-event=carnival <<SCRIPT
until state == TokenEventState within 30
until token-event.milestone == 1 within 15
expect currency.token == 0
expect currency.bar-gold == 100500
shot carnival-tutorial-done.png
until dialog == none within 10
seconds 2
tap Close
until state == HomeState
# The extraction event's screen opens by itself on the way home, once a week; the player closes it.
seconds 2
if state == ExtractionModeState then tap Close
until state == HomeState
grant token 3000
tap OpenTokenEvent
until state == TokenEventState
until token-event.milestone == 2 within 30
expect currency.token == 2970
# The third prize is a free vault, which opens in the shop and leads back to the ladder, where the claims go on.
until dialog == VaultOpeningDialogState within 30
seconds 3
tap Confirm
seconds 2
tap Confirm
seconds 2
tap Confirm
until state == TokenEventState within 15
until token-event.milestone == 5 within 60
shot carnival-climbing.png
SCRIPT
