# `way_in WORLD` prints a veteran's taps from home into a run of WORLD, the commands that a playtest's script starts
# with: `extraction` and `survival` (the daily contest's) by their buttons, a side or special world down its way in
# from the main street, up out of it.
way_in() {
    case $1 in
    extraction) printf '%s\n' "until state == HomeState" "seconds 2" "tap OpenExtractionMode" \
        "until state == ExtractionModeState" "seconds 3" "if dialog != none then tap Close" "until dialog == none" \
        "tap PlayGame" "until state == RunnerState" ;;
    survival) printf '%s\n' "until state == HomeState" "seconds 2" "tap OpenMultiplayerYard" "seconds 3" \
        "tap DailyContest" "until state == SurvivalSelectionState" "seconds 1" "tap Buy" \
        "until state == RunnerState within 25" ;;
    *) printf '%s\n' "until state == HomeState" "tap PlayGame" "until run.distance > 5" "invulnerable" "lead-to $1" \
        "take-subway 90" "until world == $1 within 10" "until subway.ascending == no within 10" ;;
    esac
}
