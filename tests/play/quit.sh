# Quitting from the exit dialog saves first: the minute spent at home is in the saved active time, which a killed game
# loses.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

for ending in quit kill; do
    rm -rf save
    play --profile veteran <<SCRIPT
until state == HomeState
expect pref.AppTiming.ActiveDuration < 200000000
seconds 60
$([[ $ending == quit ]] && printf '%s\n' "key escape" "until dialog == ExitGameDialogState within 2" "tap Confirm" \
    "until app == quit within 2" || echo kill)
SCRIPT
    play <<SCRIPT
until state == HomeState
expect pref.AppTiming.ActiveDuration $([[ $ending == quit ]] && echo ">=" || echo "<") 600000000
SCRIPT
done
