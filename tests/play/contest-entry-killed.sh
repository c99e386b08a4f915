# The daily contest's entry and its retries, paid and then killed before their run starts: at the tap on Buy, on the
# way home, as the lobby opens and halfway through its countdown. The next launch takes the player to the run that was
# paid for, with the balance as it was paid and nothing taken again, and the day's contest is played once. A retry
# killed the same way is played at the next launch, and the retries kept: two videos watched, the next costs dynamite.
# A power-up bought in the lobby before the kill is given back at the next launch, and the next day's time trial, its
# easy card killed in its lobby, is played at the next launch alike.
rm -rf save
sed -e 's|"gE": {|"gE": {"sHD": {"stage1": 8, "stage2": 8, "stage3": 8},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >thirsty.jsonc
source "$(dirname "$0")/support/ways.bash"
play() { "$BRISKLANE_BIN/playtest" --data save --set configuration=thirsty.jsonc "$@" -; }
# From a launch to the run that it plays by itself, through the lobby, to the run's result. The race yard asks a
# veteran without a name for one first, which they close.
paid_run_played='until state == HomeState within 30
seconds 4
if dialog == ChooseNicknameDialogState then tap Close
until state == SurvivalConsumableSelectionState within 40
until state == RunnerState within 30
until state == SurvivalGameOverState within 60
seconds 3'

# A veteran's first launch, from home to the survival run's entry bought on the race yard.
bought='until state == HomeState within 30
seconds 2
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy'

moments=("" "seconds 1" "until state == SurvivalConsumableSelectionState within 20"
    "until state == SurvivalConsumableSelectionState within 20
seconds 5")
for moment in "${moments[@]}"; do
    rm -rf save
    play --profile veteran <<SCRIPT
expect currency.dynamite == 1000
$bought
$moment
kill
SCRIPT
    play <<SCRIPT
$paid_run_played
expect currency.dynamite == 995
tap Close
until state == HomeState within 10
seconds 2
expect contest.open == no
expect contest.used == no
expect currency.dynamite == 995
SCRIPT
done

# A helmet bought in the lobby and killed there: the next launch gives its 5 dynamite back, as leaving the lobby for
# home does, and the run paid for is played with the helmet to be bought again.
rm -rf save
play --profile veteran <<SCRIPT
$bought
until state == SurvivalConsumableSelectionState within 20
seconds 1
tap SelectHelmet
seconds 1
expect currency.dynamite == 990
kill
SCRIPT
play <<SCRIPT
until state == HomeState within 30
expect currency.dynamite == 995
$paid_run_played
expect currency.dynamite == 995
tap Close
until state == HomeState within 10
SCRIPT
# The next day's time trial, its easy card bought and killed in its lobby, is played at the next launch.
play <<SCRIPT
clock +22h
until state == HomeState within 30
seconds 4
if dialog == ChooseNicknameDialogState then tap Close
$(t OpenMultiplayerYard)
seconds 3
expect contest == TimeTrial/1
tap DailyContest
until state == TimeTrialSelectionState
seconds 2
tap DailyContestSelection/Canvas/Content/TimeTrial/Easy/Buy
until state == TimeTrialConsumableSelectionState within 20
expect currency.dynamite == 993
kill
SCRIPT
play <<SCRIPT
until state == HomeState within 30
seconds 4
if dialog == ChooseNicknameDialogState then tap Close
until state == TimeTrialConsumableSelectionState within 40
until state == RunnerState within 30
expect race.track == 1
expect currency.dynamite == 993
SCRIPT

# A retry for a video killed in its lobby, then one for dynamite killed in its lobby: each is run at the next launch,
# the one for dynamite paid once, and the retries kept: the videos spent, the next retry costs dynamite.
rm -rf save
play --profile veteran <<SCRIPT
$bought
until state == RunnerState within 30
until state == SurvivalGameOverState within 60
seconds 3
tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == SurvivalConsumableSelectionState within 30
kill
SCRIPT
play <<SCRIPT
$paid_run_played
expect currency.dynamite == 995
tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
until state == SurvivalGameOverState within 60
seconds 3
tap PlayGame
until state == SurvivalConsumableSelectionState within 30
expect currency.dynamite == 990
kill
SCRIPT
play <<SCRIPT
$paid_run_played
shot retry-owed-result.png
expect currency.dynamite == 990
tap PlayGame
until state == RunnerState within 30
expect currency.dynamite == 985
SCRIPT
