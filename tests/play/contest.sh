# The daily contest on the race yard, over three days and a relaunch.
# Day one is a survival run: its panel, Close and Back that change nothing, the lobby's wait and countdown, water that
# drains and checkpoints that fill it up; thirst after the first checkpoints pays what they earned, a retry for a video
# reaches the finish and pays the rest, none twice. Home then counts down to the next offer, a time trial on the next
# track, which a relaunch keeps and which opens at the configured hour: its cards, a run with a split at each quarter,
# and the result. The retries that cost dynamite or lead to the shop, and a new opening hour, are in contest-retries.sh.
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

play --profile veteran --render <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
expect contest == Survival/0
expect contest.open == yes
shot button-open.png
tap DailyContest
until state == SurvivalSelectionState
seconds 2
shot survival-panel.png
expect currency.dynamite == 1000
tap Close
until state == HomeState
expect currency.dynamite == 1000
expect contest.used == no
expect contest == Survival/0
seconds 2
tap DailyContest
until state == SurvivalSelectionState
seconds 2
key escape
until state == HomeState
expect currency.dynamite == 1000
expect contest.used == no
seconds 2
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy
until state == SurvivalConsumableSelectionState within 5
expect currency.dynamite == 995
expect contest.used == yes
seconds 1
shot lobby-waiting.png
seconds 5
shot lobby-countdown.png
until state == RunnerState within 15
expect run.world == survival
expect race.length == 1200.0
invulnerable
autoplay 8
expect race.health < 40.0
shot survival-run.png
autoplay 40 until race.checkpoints == 1
expect race.health == 40.0
seconds 0.5
shot survival-checkpoint.png
invulnerable off
until state == SurvivalGameOverState within 60
seconds 3
shot survival-failed.png
expect race.checkpoints < 5
expect race.obtained >= 1
expect race.obtained < 3
print currency.diamond
tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
shot survival-retry-video.png
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
expect currency.dynamite == 995
invulnerable
autoplay 120 until race.finished == yes
until state == SurvivalGameOverState within 15
seconds 3
shot survival-passed.png
expect race.checkpoints == 5
expect race.obtained == 3
expect currency.diamond == 503
tap Collect
until state == HomeState within 10
seconds 2
expect currency.dynamite == 1005
expect contest == TimeTrial/1
expect contest.open == no
expect contest.opens == 2027-01-05T09:00:00
shot button-countdown.png
SCRIPT

# The relaunch keeps the offer; at nine the next morning it opens.
play --render <<'SCRIPT'
until state == HomeState
seconds 2
if state != HomeState then tap Close
until state == HomeState
expect contest == TimeTrial/1
expect contest.open == no
clock +22h
seconds 3
expect contest.open == yes
tap OpenMultiplayerYard
seconds 3
shot button-reopened.png
tap DailyContest
until state == TimeTrialSelectionState
seconds 2
shot time-trial-cards.png
tap DailyContestSelection/Canvas/Content/TimeTrial/Medium/Buy
until state == TimeTrialConsumableSelectionState within 5
expect currency.dynamite == 1001
until state == RunnerState within 15
expect run.world == timetrial
expect race.length == 800.0
expect race.track == 1
invulnerable
seconds 14.5
shot time-trial-split.png
expect text.Best/Label == BEST
autoplay 120 until race.finished == yes
until state == TimeTrialGameOverState within 15
seconds 3
shot time-trial-passed.png
tap Collect
until state == HomeState within 10
expect contest == Survival/2
SCRIPT
