# The opponents' recorded runs follow the player's form. In a first race, with no results behind the player, one rival
# replays a middling run and the other one of the slowest; its result moves the streaks. After five races won in a row
# the first rival replays one of the fastest fifth of the track's runs, and after three lost in a row both replay runs
# of its slowest third.
source "$(dirname "$0")/support/races.bash"
race='until state == RunnerState within 15
print race.runs
print race.bot0.run
print race.bot1.run
autoplay 180 skill 1 until race.finished == yes
until state == RaceGameOverState within 30
print race.place
print pref.GameController.WinStreakKey
print pref.GameController.LooseStreakKey
tap Close
until state == HomeState within 15
seconds 2'
# The streaks as the races before would have left them, then a race.
again() { printf 'race-streak %s %s\ntap PlayGame\n%s\n' "$1" "$2" "$race"; }
output=$("$BRISKLANE_BIN/playtest" --profile veteran - <<SCRIPT
$to_race
$race
$(again won 5)
$(again won 5)
$(again lost 3)
$(again lost 3)
SCRIPT
) || { echo "$output" && exit 1; }
echo "$output"

# Each race printed these, in this order.
mapfile -t runs < <(sed -n 's/^race.runs=//p' <<<"$output")
mapfile -t first < <(sed -n 's/^race.bot0.run=//p' <<<"$output")
mapfile -t second < <(sed -n 's/^race.bot1.run=//p' <<<"$output")
mapfile -t places < <(sed -n 's/^race.place=//p' <<<"$output")
mapfile -t wins < <(sed -n 's/^pref.GameController.WinStreakKey=//p' <<<"$output")
mapfile -t losses < <(sed -n 's/^pref.GameController.LooseStreakKey=//p' <<<"$output")
((${#places[@]} == 5)) || { echo "Five races should have ended, not ${#places[@]}." && exit 1; }
fail() { echo "Race $(($1 + 1)): $2" && exit 1; }
# Between the given shares of a track's runs past the slowest, rounded down, both included.
between() {
    local race=$1 run=$2 from=$3 to=$4 last=$((runs[$1] - 1))
    ((run >= last * from / 100 && run <= last * to / 100)) ||
        fail "$race" "run $run of $((last + 1)) is not between $from% and $to% of the way to the fastest"
}

between 0 "${first[0]}" 35 50
between 0 "${second[0]}" 0 20
for race in 1 2; do between $race "${first[$race]}" 80 100; done
for race in 3 4; do
    between $race "${first[$race]}" 0 30
    between $race "${second[$race]}" 0 30
done
# A win lengthens the run of wins and ends one of losses; anything else does the opposite.
streak=(0 0)
for race in 0 1 2 3 4; do
    if ((race == 1 || race == 2)); then streak=(5 0); elif ((race > 2)); then streak=(0 3); fi
    if ((places[race] == 1)); then streak=($((streak[0] + 1)) 0); else streak=(0 $((streak[1] + 1))); fi
    [[ "${wins[race]} ${losses[race]}" == "${streak[*]}" ]] ||
        fail "$race" "placed ${places[race]}, the streaks are ${wins[race]} won and ${losses[race]} lost"
done
