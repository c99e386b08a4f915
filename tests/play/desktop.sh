# The game's own program: its options, its settings file, and that a signal ends it cleanly.
export XDG_CONFIG_HOME=$PWD/config XDG_DATA_HOME=$PWD/data
rm -rf config data
game=$BRISKLANE_BIN/brisklane

refuses() {
    local output status=0
    output=$(timeout 60 "$game" "${@:2}" 2>&1) || status=$?
    [[ $status == 2 && $output == *"$1"* ]] || { echo "Expected \"$1\", got status $status: $output" && exit 1; }
}

[[ $("$game" --version) == "Brisklane "* ]]
[[ $("$game" --help) == *language* ]]
refuses 'no option --fast' --fast
refuses '--data needs a value' --data
refuses 'no setting "colour"' --set colour=red
refuses 'WIDTHxHEIGHT' --set size=big

mkdir -p config/brisklane
# A line of the player's own file that cannot be used is passed over and said in the log, and the game starts; the
# same typed with --set still refuses.
printf '# mine\nnetwork = maybe\n' >config/brisklane/settings.conf
output=$(timeout --foreground --preserve-status --kill-after=60 4 "$game" 2>&1)
[[ $output == *'passed over: '*'settings.conf:2: The setting "network" must be on or off'* ]] ||
    { echo "The bad line was not told of: $output" && exit 1; }
refuses 'The setting "network" must be on or off' --set network=maybe

echo 'size=240x320' >config/brisklane/settings.conf
timeout --foreground --preserve-status --kill-after=60 4 "$game"
[[ -d data/brisklane ]]
