source "$(dirname "${BASH_SOURCE[0]}")/at-once.bash"
source "$(dirname "${BASH_SOURCE[0]}")/races.bash"

# Screenshots of the races' screens and dialogs, for looking at: `race_screens SIZE [OPTION...]` plays a new racer's
# announcement of the races and the choice of a name, the lobby searching and finding opponents, the race's HUD, its
# end and the result's podium, a race after a run of wins, the rankings offline and, against the local backend, the
# weekly race's dialog, each filter of the rankings with rows and the weekly prize; it leaves the pictures in
# races-SIZE/ (or races-SIZE-LANGUAGE/ with --language).
# The name is asked for only where the player may choose one: in Chinese the game gives one.
nickname=$nickname_box
named() {
    printf 'if dialog == ChooseNicknameDialogState then %s\n' "tap $nickname/Name" "type Zed"
}
to_lobby="until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
seconds 1.5
$(named)
if dialog == ChooseNicknameDialogState then key enter
if dialog == ChooseNicknameDialogState then tap $nickname/Done
until dialog == none within 3
if state == HomeState then tap PlayGame"

race_screens() {
    local size=$1 folder language
    shift
    folder=races-$size
    language=$(sed -n 's/.*--language \([^ ]*\).*/\1/p' <<<"$*")
    [[ -z $language ]] || folder=$folder-$language
    local content bundled
    content=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../content" && pwd)
    bundled=$content/Configuration/Bundled.jsonc
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        # Races open after more runs than the veteran has made: the button tells how many are left, then a pop-up.
        sed 's|"nORUM": 5|"nORUM": 20|' "$bundled" >later.jsonc
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --data game "$@" - <<'SCRIPT'
until state == HomeState
open-tutorial MultiplayerUnlockedTutorial
open-tutorial MultiplayerRunTutorial
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --data game --set configuration=later.jsonc "$@" - <<'SCRIPT'
until state == HomeState
seconds 2
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
until dialog == MultiplayerUnlockInfoDialogState within 3
seconds 1
shot 01-locked.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --data game "$@" - <<SCRIPT
until state == HomeState
until dialog == MultiplayerUnlockedDialogState within 10
seconds 1
shot 02-unlocked.png
tap Close
until dialog == none within 3
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
seconds 3
shot 03-yard.png
tap PlayGame
until dialog == ChooseNicknameDialogState within 5
seconds 1.5
shot 04-nickname.png
$(named)
seconds 0.5
shot 05-nickname-typed.png
if dialog == ChooseNicknameDialogState then key enter
if dialog == ChooseNicknameDialogState then tap $nickname/Done
until dialog == none within 3
if state == HomeState then tap PlayGame
until state == RaceConsumableSelectionState within 5
seconds 1
shot 06-lobby-tutorial.png
tap SelectOverdrive
until state == RunnerState within 10
autoplay 120 until race.finished == yes
until state == RaceGameOverState within 15
tap Close
until state == HomeState within 15
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# A veteran's race: the lobby, the race, its end and result, and the rankings without a server.
$to_lobby
until state == RaceConsumableSelectionState within 5
seconds 1
shot 10-lobby-searching.png
tap SelectHelmet
until dialog == StartRaceWithPowerupWatchVideoDialogState within 3
seconds 1
shot 11-helmet-for-video.png
tap AdCard/Panel/Buttons/Accept
until dialog == none within 30
until shown.RaceConsumableSelection(Canvas_Race)/Canvas/Content/Middle/Searching != yes within 15
seconds 0.5
shot 12-lobby-found.png
until state == RunnerState within 15
seconds 2.5
shot 13-countdown.png
autoplay 8
shot 14-race-hud.png
autoplay 180 until race.finished == yes
shot 15-finish.png
until state == RaceGameOverState within 15
seconds 4
shot 16-result.png
tap LeaderBoardMenu
until state == RankingsState within 5
seconds 1
shot 17-rankings-offline.png
tap Close
until state == HomeState within 5
seconds 3
# Past its first minute, the seven-day calendar opens by itself on the way home; the player closes it.
if state == SevenDaysSignInState then tap Close
if state == CascadeOfferState then tap Close
until state == HomeState
seconds 2
# After five races won in a row the rivals are the fastest: the next result.
race-streak won 5
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
seconds 3
tap PlayGame
until state == RunnerState within 15
autoplay 180 skill 1 until race.finished == yes
until state == RaceGameOverState within 15
seconds 4
shot 18-result-after-streak.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --set game-services=on "$@" - <<'SCRIPT'
# The leaderboards menu, which home's trophy opens once the phone's game service has signed the player in.
until state == HomeState
seconds 3
tap LeaderBoardMenu
until state == LeaderboardsMenuState within 5
seconds 1
shot 19-leaderboards.png
SCRIPT
        # The weekly race and the rankings with rows, against the local backend, which answers in real time.
        : >server.log
        BRISKLANE_RANKINGS_SECRET=race-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
        backend=$!
        trap 'kill $backend' EXIT
        until server=$(grep -o 'http://[0-9.:]*' server.log); do sleep 0.1; done
        post() {
            python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' \
                "$server/control/$1" "$2"
        }
        local signed=(--set "server=$server" --set signing.rankings=race-key)
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --data player "${signed[@]}" "$@" - <<SCRIPT
$to_lobby
until state == RaceConsumableSelectionState within 5
tap Close
until state == HomeState within 10
seconds 2
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
SCRIPT
        post rankings "$(twenty_players "$(requested_uid)")"
        "$BRISKLANE_BIN/playtest" --size "$size" --data player "${signed[@]}" "$@" - <<'SCRIPT'
until state == HomeState
seconds 2
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
seconds 3
tap WeeklyRacing
until dialog == WeeklyRacingDialogState within 3
seconds 2
shot 20-weekly.png
tap Close
until dialog == none within 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
seconds 1
shot 21-rankings-weekly.png
tap Global
seconds 1
shot 22-rankings-global.png
SCRIPT
        # A prize for the first week, which the next visit after the week's end pays.
        post weekly-reward '{"tId": "week-0", "t": 1, "tCP": 5, "pRs": [{"v": "dynamite", "a": 50}]}'
        "$BRISKLANE_BIN/playtest" --size "$size" --data player "${signed[@]}" "$@" - <<'SCRIPT'
until state == HomeState
seconds 2
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
seconds 3
clock +156h
until dialog == WeeklyRacingRewardDialogState within 3000
seconds 2
shot 24-weekly-prize.png
SCRIPT
    )
}

race_screens_at() { at_once race_screens "$@"; }
