# The rate-this-app dialog, which the bundled configuration turns off, opens on the way home from a game over once the
# configuration turns it on and gives a store page: after ten runs and three active days since the install. Its answer
# opens the page, and a player who has answered is not asked again. No floor-is-lava event offers its pass in the
# dialog's turn, and no seven-day calendar or cascade offer takes it.
sed -e 's|"rTA": "disabled",|"rTA": "own",|' -e '0,/^{$/s||{ "rateAppUrl": "https://brisklane.example/rate",|' \
    -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >rate.jsonc
# A run given up at once, to its game over and on towards home.
give_up='tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 2
tap Close'
# Without advertisements, the offer to remove them does not take the pop-up's turn.
"$BRISKLANE_BIN/playtest" --profile veteran --set ads=off --set configuration=rate.jsonc - <<SCRIPT
until state == HomeState
add-runs 2
$give_up
until state == HomeState
seconds 3
expect dialog == none

background
clock +25h
foreground
seconds 1
background
clock +25h
foreground
seconds 1
background
clock +25h
foreground
until dialog == none
seconds 60
$give_up
until dialog == RateThisAppDialogState within 5
seconds 1
shot rate-this-app.png
tap Panel/Rate
until dialog == none
expect url == https://brisklane.example/rate
expect pref.RateThisAppDialogState.HasRated == True
expect pref.RateThisAppDialogState.NumberOfShowed == 1

seconds 60
$give_up
until state == HomeState
seconds 3
expect dialog == none
SCRIPT
