# The extraction event's trial run: the event's own character lent for a video, caught early, and the result of a
# hybrid run, which keeps the gold and diamonds but not the parts, and of a hardcore one, which keeps nothing. Offline,
# the video opens the no-internet dialog.
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

play --profile veteran --render <<'SCRIPT'
until state == HomeState within 30
tap OpenExtractionMode
until state == ExtractionModeState
seconds 2
if dialog == ExtractionRulesDialogState then tap Close
until dialog == none
seconds 2
stats
seconds 5
stats
network off
tap WatchVideo
until dialog == NoInternetConnectionDialogState within 5
shot offline.png
tap Confirm
until dialog == none
network on
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
expect extraction.character == police_orrin
until extraction.stage == 1 within 10
seconds 3
shot trial-run.png
until state == ExtractionGameOverState within 120
seconds 5
shot caught.png
expect extraction.successes == 0
SCRIPT

# In a hardcore event a runner who is caught keeps nothing, not even the gold he picked up; the result shows it all as
# nought.
sed 's|"gP": {"m": "hybrid"|"gP": {"m": "hardcore"|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" \
    >hardcore.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=hardcore.jsonc - <<'SCRIPT'
until state == HomeState within 30
expect currency.bar-gold == 100000
expect currency.diamond == 500
tap OpenExtractionMode
until state == ExtractionModeState
seconds 2
if dialog == ExtractionRulesDialogState then tap Close
until dialog == none
seconds 2
tap PlayGame
until state == RunnerState
until run.gold > 0 within 60
until state == ExtractionGameOverState within 120
seconds 5
shot caught-hardcore.png
expect extraction.successes == 0
expect text.Content/Card/Gold/Label == +0
expect currency.bar-gold == 100000
expect currency.diamond == 500
SCRIPT
