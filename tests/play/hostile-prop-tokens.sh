# The carnival's props pay what its own week pays when the document's counts per prop make no sense: a bump of -100
# tokens and a pass below of 2147483647 give way to the carnival's 3 and 5, so the run's tokens never read below zero
# or wrap, and what the run paid is still there after a relaunch.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"rWTEC": {"nOTpJ": 5, "nOTpRB": 5, "nOTpBI": 3}|"rWTEC": {"nOTpJ": 5, "nOTpRB": 2147483647, "nOTpBI": -100}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >hostile.jsonc
grep -q '"nOTpBI": -100' hostile.jsonc
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save --set configuration=hostile.jsonc --set time=2027-01-11T12:00:00Z "$@" -; }

play --profile veteran <<'SCRIPT'
until state == HomeState
expect token-event == carnival
expect currency.token == 0
tap PlayGame
until run.distance > 30
expect reskin == Carnival
place BumpInto 1 14
seconds 2
expect token-event.run-collected == 3
place RunBelow 1 14
seconds 2
expect token-event.run-collected == 8
tap Pause
until dialog == GamePausedDialogState
tap Buttons/GiveUp
until state == GameOverState
seconds 3
expect currency.token == 8
expect currency.diamond == 500
expect currency.dynamite == 1000
SCRIPT

play <<'SCRIPT'
until state == HomeState
seconds 2
expect token-event == carnival
expect currency.token == 8
expect currency.diamond == 500
expect currency.dynamite == 1000
SCRIPT
