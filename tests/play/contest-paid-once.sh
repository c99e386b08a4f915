# The daily contest as a veteran plays it from home, swiping, over two days. A survival run pays the first of its
# rewards at its first checkpoint, a retry for a video goes on from there and pays what it reaches beyond, and the
# gold picked up in both runs is kept. The next morning's time trial, beaten on its easy card, pays its prize on the
# result; collecting it pays nothing more, and neither do home, the background and a relaunch.
source "$(dirname "$0")/support/paid.bash"
launch contest.out --profile veteran <<SCRIPT
$arrive
$greeted
$(print_watched)
tap OpenMultiplayerYard
seconds 3
expect contest == Survival/0
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy
until state == RunnerState within 20
autoplay 120
until state == SurvivalGameOverState within 60
seconds 3
print run.gold
tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
autoplay 120
until state == SurvivalGameOverState within 60
seconds 3
print run.gold
print race.obtained
tap Close
until state == HomeState within 10
$greeted
$(print_watched)
clock +22h
$greeted
expect contest == TimeTrial/1
expect contest.open == yes
$(t OpenMultiplayerYard)
seconds 3
tap DailyContest
until state == TimeTrialSelectionState
seconds 2
tap DailyContestSelection/Canvas/Content/TimeTrial/Easy/Buy
until state == RunnerState within 20
autoplay 120
until state == TimeTrialGameOverState within 60
seconds 3
print run.gold
print race.time
$(print_watched)
tap Collect
until state == HomeState within 10
$greeted
$(print_watched)
SCRIPT
# The survival run's rewards in the order its checkpoints pay them, and what it costs.
obtained=$(printed contest.out race.obtained)
gold=$(($(printed contest.out run.gold 1) + $(printed contest.out run.gold 2) + (obtained >= 1 ? 500 : 0)))
diamond=$((obtained >= 2 ? 3 : 0))
dynamite=$((-5 + (obtained == 3 ? 10 : 0)))
change() { echo $(($(printed contest.out "currency.$1" "$3") - $(printed contest.out "currency.$1" "$2"))); }
[ "$(change bar-gold 1 2)" -eq "$gold" ] && [ "$(change diamond 1 2)" -eq "$diamond" ]
[ "$(change dynamite 1 2)" -eq "$dynamite" ]
# The easy card's time to beat on the second track, its prize and its price.
beaten=$(python3 -c "import sys; print(int(float(sys.argv[1]) < 66))" "$(printed contest.out race.time)")
[ "$beaten" -eq 1 ]
[ "$(change bar-gold 2 3)" -eq $(($(printed contest.out run.gold 3) + 400)) ]
[ "$(change diamond 2 3)" -eq 1 ] && [ "$(change dynamite 2 3)" -eq -2 ]
for key in "${watched[@]}"; do [ "$(printed contest.out "$key" 3)" == "$(printed contest.out "$key" 4)" ]; done
kept contest.out </dev/null
