source "$(dirname "${BASH_SOURCE[0]}")/at-once.bash"
source "$(dirname "${BASH_SOURCE[0]}")/gone-wrong.bash"

# Screenshots of the daily contest's and the extraction event's screens, from home's buttons, for looking at:
# `contest_screens SIZE [OPTION...]` takes the contest button open and counting down, the survival panel, the lobby, a
# checkpoint, the result, the time trial's cards, a split and its result; the extraction button, its rules and screen,
# a run's HUD, an extraction point, the result, and a trial run caught; and leaves the pictures in contest-SIZE/ (or
# contest-SIZE-LANGUAGE/ with --language).
contest_screens() {
    local size=$1 folder language
    shift
    folder=contest-$size
    language=$(sed -n 's/.*--language \([^ ]*\).*/\1/p' <<<"$*")
    [[ -z $language ]] || folder=$folder-$language
    local bundled
    bundled=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../content/Configuration" && pwd)/Bundled.jsonc
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --data save "$@" - <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
shot 01-contest-button.png
tap DailyContest
until state == SurvivalSelectionState
seconds 2
shot 02-survival-panel.png
tap Buy
until state == SurvivalConsumableSelectionState within 5
seconds 5
shot 03-lobby.png
until state == RunnerState within 15
invulnerable
autoplay 40 until race.checkpoints == 1
seconds 0.5
shot 04-survival-checkpoint.png
autoplay 120 until race.finished == yes
until state == SurvivalGameOverState within 15
seconds 3
shot 05-survival-passed.png
tap Collect
until state == HomeState within 10
seconds 2
shot 06-contest-countdown.png
clock +22h
seconds 3
tap DailyContest
until state == TimeTrialSelectionState
seconds 2
shot 07-time-trial-cards.png
tap DailyContestSelection/Canvas/Content/TimeTrial/Easy/Buy
until state == RunnerState within 20
invulnerable
seconds 14.5
shot 08-time-trial-split.png
autoplay 120 until race.finished == yes
until state == TimeTrialGameOverState within 15
seconds 3
shot 09-time-trial-result.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --data extraction "$@" - <<'SCRIPT'
until state == HomeState within 30
seconds 2
shot 10-extraction-button.png
open-tutorial ExtractionRulesDialogTutorial
tap OpenExtractionMode
until state == ExtractionModeState
until dialog == ExtractionRulesDialogState within 3
seconds 1
shot 11-extraction-rules.png
tap Close
until dialog == none
seconds 2
shot 12-extraction-screen.png
tap PlayGame
until state == RunnerState
until extraction.stage == 1 within 10
seconds 4
shot 13-extraction-run.png
invulnerable
autoplay 60
until dialog == ExtractionModeExtractingConfirmDialogState within 60
seconds 1
shot 14-extraction-point.png
tap Claim
until state == ExtractionGameOverState within 20
seconds 5
shot 15-extraction-result.png
tap Close
until state == ExtractionModeState
seconds 2
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
invulnerable off
until state == ExtractionGameOverState within 120
seconds 5
shot 16-extraction-caught.png
SCRIPT
        # A survival run that thirst ends in seconds, failed: the retries for a video, then for dynamite.
        thirsty_configuration "$bundled"
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --set configuration=thirsty.jsonc "$@" - <<SCRIPT
$survival_failed
shot 17-survival-failed.png
tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
seconds 1
shot 18-retry-video.png
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
until state == SurvivalGameOverState within 60
tap PlayGame
until dialog == DailyContestWatchVideoDialogState within 5
tap AdCard/Panel/Buttons/Accept
until state == RunnerState within 30
until state == SurvivalGameOverState within 60
seconds 3
shot 19-retry-dynamite.png
SCRIPT
    )
}
contest_screens_at() { at_once contest_screens "$@"; }
