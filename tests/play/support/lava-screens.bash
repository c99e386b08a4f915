source "$(dirname "${BASH_SOURCE[0]}")/at-once.bash"

# Screenshots of floor is lava's screens and dialogs, for looking at: `lava_screens SIZE [OPTION...]` plays a new
# player's locked button and the bubble that greets them once they have run enough, then a veteran's ladder, choice of
# character, a run in the lava world, a prize, the pass and its dialog, and the end of the event, and leaves the
# pictures in lava-SIZE/ (or lava-SIZE-LANGUAGE/ with --language).
lava_screens() {
    local size=$1 folder language
    shift
    folder=lava-$size
    language=$(sed -n 's/.*--language \([^ ]*\).*/\1/p' <<<"$*")
    [[ -z $language ]] || folder=$folder-$language
    local back='until run.crashed == yes within 120
until dialog == SaveMeDialogState within 20
seconds 1
if text.LargeOffer/Buy/Face/Label != none then tap Content/Close
until dialog != SaveMeDialogState within 10
if dialog == InterstitialDialogState then tap AdCard/Panel/Buttons/Accept
until state == FloorIsLavaProgressionState within 30
seconds 3'
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        "$BRISKLANE_BIN/playtest" --size "$size" "$@" - <<SCRIPT
until state == HomeState
skip-tutorials
add-runs 2
seconds 2
tap OpenLavaProgression
seconds 0.6
shot 01-locked.png
seconds 4
add-runs 6
frames 5
seconds 0.6
shot 02-new-event.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --data save "$@" - <<SCRIPT
until state == HomeState
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
shot 03-ladder.png
tap Start
until state == FloorIsLavaCharacterSelectionState within 10
seconds 2
shot 04-choice.png
tap Right
seconds 2
shot 05-pass-character.png
tap Left
seconds 2
tap PlayGame
until state == RunnerState within 10
autoplay 8
shot 06-run.png
autoplay 20
$back
shot 07-ladder-after-run.png
tap Ladder/Content/StartCell/Panel/First
until dialog == none
seconds 1
shot 08-prize.png
tap Ok
seconds 1
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
shot 09-pass.png
tap Buy
seconds 1
tap Accept
until dialog == FloorIsLavaPassUnlockedDialogState within 10
seconds 1
shot 10-pass-unlocked.png
until state == FloorIsLavaProgressionState within 10
# The dialog stays over the ladder until the player closes it.
if dialog == FloorIsLavaPassUnlockedDialogState then tap Close
until dialog == none within 10
tap Close
until state == HomeState within 10
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --data save "$@" - <<SCRIPT
until state == HomeState
clock +22d
background
foreground
until dialog == FloorIsLavaEventFinishedDialogState within 20
seconds 1
shot 11-event-finished.png
SCRIPT
    )
}

lava_screens_at() { at_once lava_screens "$@"; }
