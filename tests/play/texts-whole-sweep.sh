# Every label keeps on its button's face and every text in its box, with the whole ink of its letters and at no less
# than the floor of the size that its screen gives it, as each screenshot's check reads it (texts.unfit), on screens as
# they move: home's, the race yard's and the arena yard's Go through their pulse, the prize wheel and its prize, the
# race rankings, the daily contest's time trial, the shop before and after a drag, every dialog that the developer
# menu's dialogs chapter opens, each themed week of the token event through its claim button's wobble, scrolled down
# and back, and the arena's paid tournament, its map and its first stage. In every language
# that a player may choose on the tallest and the widest shape of screen that the game's layouts tell apart, and on
# every one of those shapes in the scripts whose letters reach furthest above and below the line (Arabic, Vietnamese)
# and the longest (German, Russian); LANGUAGES=all takes every language on every shape. A finding names the language,
# the size, the place and the label. The themed weeks' hint once ran under their claim button as it wobbled, in every
# language, and the dinosaurs' two-line title in Vietnamese hung its descenders onto the picture under it.
source "$(dirname "$0")/support/languages.bash"
source_root=$(cd "$(dirname "$0")/../.." && pwd)

# The shapes of screen, width over height, that the layouts' fitters tell apart, read where the game keeps them: a
# screen 1080 pixels wide of each.
fitter=$source_root/src/ui/toolkit/adapt/KvAspectRatioFitter.cpp
read -ra aspects <<<"$(sed -n 's/.*\(ShapeAspects = {\|TallestAspect = \)\([^;]*\).*/\2/p' "$fitter" | tr -d '{}f,' | tr '\n' ' ')"
((${#aspects[@]} >= 7)) || { echo "The game's shapes of screen were not found in $fitter." >&2 && exit 1; }
sizes=()
for aspect in "${aspects[@]}"; do sizes+=("1080x$(awk "BEGIN { printf \"%d\", 1080 / $aspect + 0.5 }")"); done
mapfile -t sizes < <(printf '%s\n' "${sizes[@]}" | sort -t x -k 2 -n -u)
tallest=${sizes[-1]} widest=${sizes[0]}

# The dialogs of the developer menu's chapter, each of which opens one; the master pop-up's items open none.
dialogs=$(grep -o '"dialogs-[a-z0-9-]*"' "$source_root/src/devmenu/registry/BrskDeveloperMenuRegistry.Dialogs.cpp" |
    tr -d '"' | grep -v master-popup)
[[ -n $dialogs ]] || { echo "The developer menu's dialogs were not found." >&2 && exit 1; }
# The themed weeks that the bundled schedule opens four weeks apart, from the first.
first_week=2027-02-09 weeks=7

# What the screenshot's check finds on each fifth of a second and a half, the length of Go's pulse.
moving() { for _ in 1 2 3 4 5; do printf 'frames 17\nprint texts.unfit\n'; done; }

# What greets a player who comes back weeks later, before home: the events and modes that opened meanwhile, and the
# arena's yard that its introduction leads to, from which the way home is the main yard's button.
greetings() {
    local _
    for _ in 1 2 3; do
        printf '%s\nseconds 1\n' "if state == ExtractionModeState then tap Close" \
            "if state == SevenDaysSignInState then tap Close" "if state == ObstacleArenaIntroState then tap Ok" \
            "if dialog != none then key escape" "if button.GoToOrrinsYard == yes then tap GoToOrrinsYard"
    done
}

# The places that a walk reaches, in order: each prints the state once as it arrives, which names it in the log.
place() { echo "$1" >>"$places" && echo "print state"; }
# What stands still where the walk arrives, read once.
still() { place "$1" && echo "print texts.unfit"; }

# The screens that a veteran reaches past the yards, from home and back: the prize wheel from the chest in the yard,
# low on its left, and its prize; then, once the developer menu has made the daily contest's next offer a time trial,
# the race yard's rankings from the leaderboards' button, with no server to rank, and the time trial's cards.
# Home again, past what opens by itself on the way back: the token event's screen or the calendar, or a dialog.
back_home() {
    local _
    for _ in 1 2; do
        printf '%s\nseconds 1\n' "if state == TokenEventState then tap Close" \
            "if state == SevenDaysSignInState then tap Close" "if dialog != none then key escape"
    done
}
wheel_and_contest() {
    local width=$1 height=$2
    cat <<SCRIPT
tap $((width * 760 / 1000)) $((height * 682 / 1000))
until paused == true within 10
seconds 4
tap Accept
until state == RouletteState within 10
seconds 2
$(still wheel)
tap Ok
until dialog == RewardDialogState within 15
seconds 1
$(still wheel-prize)
tap RewardDialogState/Dimmer
until dialog == none within 10
tap Close
until state == HomeState within 10
$(back_home)
key tab
tap chapter:Competition
seconds 0.5
drag $((width / 2)) $((height * 9 / 10)) $((width / 2)) $((height * 2 / 10))
seconds 1
tap competition-daily-contest-enable-time-trial
seconds 0.5
tap Previous
until devmenu.page == "Developer Menu" within 1
key tab
seconds 1
tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 10
seconds 2
$(still rankings)
tap Close
until state == HomeState within 10
$(back_home)
tap DailyContest
until state == TimeTrialSelectionState within 10
seconds 2
$(still time-trial)
key escape
until state == HomeState within 10
$(back_home)
tap GoToOrrinsYard
seconds 2
SCRIPT
}
# The arena's tournament once its ticket is paid, on its map as the rivals gather and as the helicopter comes, and its
# first stage's start: the walk ends in the run.
paid_arena() {
    cat <<SCRIPT
tap ObstacleArena
seconds 3
tap PlayGame
until state == ObstacleArenaTournamentProgressionState within 15
seconds 1
$(still arena-map)
seconds 3.5
$(still arena-map-helicopter)
until state == RunnerState within 30
seconds 3
$(still arena-stage)
SCRIPT
}
walk() {
    local width=${1%x*} height=${1#*x} dialog week
    cat <<SCRIPT
until state == HomeState within 20
seconds 2
if state == SevenDaysSignInState then tap Close
until dialog == none within 10
$(place home)
$(moving)
$(wheel_and_contest "$width" "$height")
tap OpenMultiplayerYard
seconds 3
$(place race-yard)
$(moving)
tap GoToOrrinsYard
seconds 3
if button.ObstacleArena == yes then tap ObstacleArena
seconds 3
$(place arena-yard)
$(moving)
if button.GoToOrrinsYard == yes then tap GoToOrrinsYard
seconds 3
tap Iap
until state == ShopState
seconds 3
$(place shop)
$(moving)
drag $((width / 2)) $((height * 8 / 10)) $((width / 2)) $((height * 3 / 10))
seconds 3
$(place shop-dragged)
$(moving)
SCRIPT
    for dialog in $dialogs; do
        cat <<SCRIPT
key tab
if devmenu.page != Dialogs then tap chapter:Dialogs
tap $dialog
seconds 0.2
if devmenu.page == Dialogs then key tab
seconds 1.5
$(place "$dialog")
$(moving)
if dialog != none then key escape
seconds 0.5
SCRIPT
    done
    echo "tap Close"
    for ((week = 0; week < weeks; ++week)); do
        ((week == 0)) || echo "clock +28d"
        cat <<SCRIPT
seconds 3
$(greetings)
if state == HomeState then tap OpenTokenEvent
until state == TokenEventState within 30
seconds 2
if dialog == RewardDialogState then tap RewardDialogState/Dimmer
until dialog == none within 15
seconds 2
$(place token-event)
print token-event
$(moving)
drag $((width / 2)) $((height * 85 / 100)) $((width / 2)) $((height * 2 / 10))
seconds 2
$(place token-event-scrolled)
$(moving)
drag $((width / 2)) $((height * 2 / 10)) $((width / 2)) $((height * 85 / 100))
seconds 2
$(place token-event-back)
$(moving)
tap Close
until state == HomeState within 10
SCRIPT
    done
    paid_arena
}

runs=()
if [[ ${LANGUAGES:-} == all ]]; then
    for language in "${all_languages[@]}"; do
        for size in "${sizes[@]}"; do runs+=("$language $size"); done
    done
else
    for language in "${all_languages[@]}"; do runs+=("$language $tallest" "$language $widest"); done
    for language in ar vi de ru; do
        for size in "${sizes[@]:1:${#sizes[@]}-2}"; do runs+=("$language $size"); done
    done
fi
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$source_root/content/Configuration/Bundled.jsonc" >quiet.jsonc
# Every script is written before the first launch begins.
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    places=$language-$size.places
    rm -rf "$places" "$language-$size" "$language-$size.status"
    walk "$size" >"$language-$size.script"
done
# Each launch by itself, as many at once as the machine has processors (BRISKLANE_SIDE_BY_SIDE sets how many), its
# status kept beside its log.
launch() {
    local language=$1 size=$2 status
    "$BRISKLANE_BIN/playtest" --data "$language-$size" --profile veteran --set developer-menu=on \
        --set configuration=quiet.jsonc --set "time=${first_week}T12:00:00Z" --language "$language" --size "$size" \
        "$language-$size.script" >"$language-$size.log" 2>&1 && status=0 || status=$?
    echo "$status" >"$language-$size.status"
}
export -f launch
export BRISKLANE_BIN first_week
printf '%s\n' "${runs[@]}" | xargs -P "${BRISKLANE_SIDE_BY_SIDE:-$(nproc)}" -L 1 bash -c 'launch "$@"' launch
launched=0
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    [[ $(cat "$language-$size.status" 2>/dev/null) == 0 ]] && continue
    printf '\n%s failed:\n' "$language-$size" && grep -v '^texts.unfit=none$' "$language-$size.log" | tail -40
    launched=1
done

# Each finding, with the place that the launch had reached and the themed week on its screen.
status=$launched
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    found=$(awk -v run="$language $size" '
        FNR == NR { names[NR] = $0; next }
        /^state=/ { place = names[++reached]; week = "" }
        /^token-event=/ { week = " " substr($0, 13) }
        /^texts\.unfit=/ && $0 != "texts.unfit=none" && !seen[place week $0]++ {
            print run ", " place week ": " substr($0, 13)
        }' "$language-$size.places" "$language-$size.log")
    [[ -z $found ]] || { echo "$found" && status=1; }
done
((status == 0)) && echo "${#runs[@]} launches: every label whole on ${sizes[*]}"
exit $status
