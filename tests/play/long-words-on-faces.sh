# Words that stand on a button's face in place of a number, where the languages whose words run longest put them: the
# result screen's Go in Russian, French and Turkish, the cascade offer's Watch in Russian and the arena's video retry
# in Portuguese, at both of the phone's sizes. Each word keeps to its face, rim and all, as every screenshot checks.
source "$(dirname "$0")/support/at-once.bash"

faces() {
    local size=$1 language=$3
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --language "$language" - <<SCRIPT
until state == HomeState
seconds 2
if state == SevenDaysSignInState then tap Close
until state == HomeState
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2
shot cascade-$language-$size.png
tap Close
until state == HomeState within 5
seconds 2
tap PlayGame
until run.distance > 5
tap Pause
until dialog == GamePausedDialogState
seconds 1
tap Buttons/GiveUp
until state == GameOverState
seconds 4
shot result-$language-$size.png
SCRIPT
}
# An arena tournament gone wrong: once the ticket's continues are spent, the crashed map offers a video's retry.
retry() {
    local crash='place Roadblock 1 25
until run.crashed == yes within 10
until dialog == SaveMeDialogState within 20
seconds 1.5'
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$1" --language "$3" - <<SCRIPT
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 40
seconds 4
$crash
tap Continue
until dialog == none within 5
seconds 2
$crash
tap Continue
until dialog == none within 5
seconds 2
$crash
until state == ObstacleArenaTournamentProgressionState within 10
seconds 2
tap PlayGame
until state == RunnerState within 20
seconds 3
$crash
until state == ObstacleArenaTournamentProgressionState within 10
seconds 2
shot retry-$3-$1.png
SCRIPT
}
runs=()
for language in ru fr tr pt; do runs+=("540x960 --language $language" "1080x2400 --language $language"); done
at_once faces "${runs[@]}"
at_once retry "540x960 --language pt" "1080x2400 --language pt"
