# The daily contest for a player short of dynamite, with a thirst quick enough to end a survival run in seconds:
# buying with too little opens the shop and costs nothing; once bought, a failed run is retried for a video twice,
# then for dynamite, which, with too little, opens the shop again. A time trial that is too slow fails and is retried
# the same way: for a video twice, then for dynamite, which is taken, and with too little, the shop. A new opening
# hour in the configuration replaces an offer that has not been played.
rm -rf save poor
sed -e 's|"gE": {|"gE": {"sHD": {"stage1": 8, "stage2": 8, "stage3": 8},|' \
    -e 's|"survivor": {"pIDs": 5,|"survivor": {"pIDs": 6,|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >thirsty.jsonc

# A retry for a video, and the run that it brings, to the result.
survival_for_video='tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
until state == SurvivalGameOverState within 60
seconds 3'
time_trial_for_video='tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
expect race.track == 1
expect currency.dynamite == 983
invulnerable
autoplay 120 until race.finished == yes
until state == TimeTrialGameOverState within 15
seconds 3'

"$BRISKLANE_BIN/playtest" --data poor --set configuration=thirsty.jsonc --render - <<SCRIPT
until state == HomeState within 30
skip-tutorials
add-runs 8
seconds 2
expect currency.dynamite == 5
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy
until state == ShopState within 5
seconds 2
shot shop-for-entry.png
expect currency.dynamite == 5
expect contest.used == no
tap Close
until state != ShopState within 5
seconds 2
print state
grant dynamite 1
until state == SurvivalSelectionState within 5
tap Buy
until state == SurvivalConsumableSelectionState within 5
expect currency.dynamite == 0
until state == RunnerState within 15
until state == SurvivalGameOverState within 60
seconds 3
shot failed-first.png
$survival_for_video
$survival_for_video
# The videos are spent: the retry costs dynamite now.
shot failed-for-dynamite.png
tap PlayGame
until state == ShopState within 5
expect currency.dynamite == 0
SCRIPT

# With dynamite to spend: after the two videos the retry takes it. The next day's time trial is too slow to beat.
sed 's|"tTBs": \[60, 56, 53\]|"tTBs": [20, 20, 20]|' thirsty.jsonc >slow.jsonc
sed 's|"hOOS": 9|"hOOS": 15|' slow.jsonc >later.jsonc
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
play --profile veteran --set configuration=slow.jsonc <<SCRIPT
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy
until state == RunnerState within 20
expect currency.dynamite == 994
until state == SurvivalGameOverState within 60
seconds 3
$survival_for_video
$survival_for_video
tap PlayGame
until state == RunnerState within 30
expect currency.dynamite == 989
until state == SurvivalGameOverState within 60
seconds 3
tap Close
until state == HomeState within 10
seconds 2
expect contest == TimeTrial/1
clock +22h
seconds 3
tap DailyContest
until state == TimeTrialSelectionState
seconds 2
tap DailyContestSelection/Canvas/Content/TimeTrial/Hard/Buy
until state == RunnerState within 20
expect currency.dynamite == 983
invulnerable
autoplay 120 until race.finished == yes
until state == TimeTrialGameOverState within 15
seconds 3
shot time-trial-failed.png
expect race.time > 20
# The time trial's retries: two for a video, then one for dynamite, which is taken; then, with too little dynamite,
# the retry leads to the shop, and the shop back to the result.
$time_trial_for_video
$time_trial_for_video
shot time-trial-for-dynamite.png
tap PlayGame
until state == RunnerState within 30
expect currency.dynamite == 978
invulnerable
autoplay 120 until race.finished == yes
until state == TimeTrialGameOverState within 15
seconds 3
spend dynamite 975
tap PlayGame
until state == ShopState within 5
expect currency.dynamite == 3
tap Close
until state == TimeTrialGameOverState within 5
seconds 2
tap Close
until state == HomeState within 10
seconds 2
expect contest == Survival/2
expect contest.opens == 2027-01-06T09:00:00
SCRIPT

# The opening hour moves to three in the afternoon: the offer that waits is replaced by one that opens then.
play --set configuration=later.jsonc <<'SCRIPT'
until state == HomeState
seconds 2
expect contest.opens == 2027-01-05T15:00:00
expect contest.open == no
clock +6h
seconds 3
expect contest.open == yes
SCRIPT
