# Words that stand on a button's face, where the languages whose words run longest put them: the result screen's and
# extraction's Go in Russian, French and Turkish, the cascade offer's Watch in Russian, and the arena's and the daily
# contest's video retries in Portuguese, and home's ask for a ride on its pill in Russian and Vietnamese, at both of the
# phone's sizes. Each word keeps to its face, rim and all, clear of the button beside it, as every screenshot checks.
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/gone-wrong.bash"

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
tap Close
until state == HomeState within 10
seconds 2
tap OpenExtractionMode
until state == ExtractionModeState
if dialog == ExtractionRulesDialogState then tap Close
until dialog == none within 3
seconds 1
shot extraction-$language-$size.png
SCRIPT
}
# An arena tournament gone wrong: once the ticket's continues are spent, the crashed map offers a video's retry.
retry() {
    local crash=$arena_crash
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$1" --language "$3" - <<SCRIPT
$arena_second_crash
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
# A survival run that thirst ends in seconds, failed: its retry for a video.
thirsty_configuration "$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
survival() {
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$1" --language "$3" --set configuration=thirsty.jsonc - <<SCRIPT
$survival_failed
shot survival-$3-$1.png
SCRIPT
}
# Once the player has chosen to go on foot, home's ride bubble asks for a ride.
ride() {
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$1" --language "$3" - <<SCRIPT
until state == HomeState within 30
seconds 2
if state == SevenDaysSignInState then tap Close
until state == HomeState
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
tap Transport/Wrapper/Bubble
until state == TransportMetaCollectionState within 5
seconds 2
tap no_transport
seconds 1
tap Close
until state == HomeState within 5
seconds 2
expect shown.Transport/Wrapper/OnFoot/Label == yes
shot ride-$3-$1.png
SCRIPT
}
runs=()
for language in ru fr tr pt; do runs+=("540x960 --language $language" "1080x2400 --language $language"); done
at_once faces "${runs[@]}"
at_once retry "540x960 --language pt" "1080x2400 --language pt"
at_once survival "540x960 --language pt" "1080x2400 --language pt"
at_once ride "540x960 --language ru" "1080x2400 --language ru" "540x960 --language vi" "1080x2400 --language vi"
