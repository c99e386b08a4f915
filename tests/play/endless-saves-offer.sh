# The large offer of endless saves, which the first save-me dialog of a session shows where the offer is due, waits
# for an answer once its time is up: the close button comes and the run goes on waiting. Every later save-me dialog of
# the session counts down by itself, and a new session brings the large offer back. Here the offer is due every run.
# The cascade offer, whose pop-up would greet the player on the way home between the runs, is left out.
sed -e 's|"rIA": 25, "sI": 20|"rIA": 9, "sI": 1|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=offer.jsonc - <<'SCRIPT'
until state == HomeState
tap PlayGame
until state == RunnerState
until dialog == SaveMeDialogState within 90
seconds 1
expect text.LargeOffer/Buy/Face/Label == $9.99
seconds 15
expect dialog == SaveMeDialogState
shot large-offer.png
tap Content/Close
until state == GameOverState
tap Close
until state == HomeState

tap PlayGame
until state == RunnerState
until dialog == SaveMeDialogState within 90
seconds 1
expect text.LargeOffer/Buy/Face/Label == none
until dialog != SaveMeDialogState within 6
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == GameOverState
tap Close
until state == HomeState

background
clock +10m
foreground
until dialog == none
# Ten minutes on, the seven-day calendar opens by itself at home; the player closes it.
seconds 1
if state == SevenDaysSignInState then tap Close
until state == HomeState
tap PlayGame
until state == RunnerState
until dialog == SaveMeDialogState within 90
seconds 1
expect text.LargeOffer/Buy/Face/Label == $9.99
SCRIPT
