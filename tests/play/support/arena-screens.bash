source "$(dirname "${BASH_SOURCE[0]}")/at-once.bash"
source "$(dirname "${BASH_SOURCE[0]}")/arena-greetings.bash"
source "$(dirname "${BASH_SOURCE[0]}")/gone-wrong.bash"

# Screenshots of the arena's screens and dialogs, for looking at: `arena_screens SIZE [OPTION...]` plays a new player's
# way to the arena (the locked button, the introduction, the yard), a veteran's whole tournament (the lobby's outro,
# the map, a stage's HUD, pause, a free continue, the rewards with and without doubling, the prize) and one that goes
# wrong (continues for a ticket and a video, the crashed map, leaving, no tickets), and leaves the pictures in
# arena-SIZE/ (or arena-SIZE-LANGUAGE/ with --language).
arena_screens() {
    local size=$1 folder language
    shift
    folder=arena-$size
    language=$(sed -n 's/.*--language \([^ ]*\).*/\1/p' <<<"$*")
    [[ -z $language ]] || folder=$folder-$language
    local greetings=$arena_greetings
    local crash=$arena_crash
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        "$BRISKLANE_BIN/playtest" --size "$size" "$@" - <<SCRIPT
# A new player: the locked button and what a tap on it says, then, two runs on, the introduction and the yard.
until state == HomeState
skip-tutorials
seconds 3
tap ObstacleArena
seconds 0.4
shot 01-locked.png
add-runs 2
seconds 2
# A quarter of an hour on, the introduction greets the player on the way home, after the other pop-ups.
clock +15m
$(for _ in 1 2 3 4; do echo "$greetings"; done)
until state == ObstacleArenaIntroState within 5
seconds 2
shot 02-intro.png
tap Ok
until state == HomeState
seconds 3
shot 03-yard.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# A veteran's tournament, won.
until state == HomeState within 20
seconds 2
shot 04-home.png
tap ObstacleArena
seconds 3
tap PlayGame
seconds 1.2
shot 05-lobby-outro.png
until state == ObstacleArenaTournamentProgressionState within 15
seconds 1
shot 06-map-gathering.png
seconds 3.5
shot 07-map-helicopter.png
until state == RunnerState within 30
seconds 6
shot 08-stage-hud.png
tap Pause
until dialog == ObstacleArenaPauseDialogState within 3
seconds 1
shot 09-pause.png
tap Close
until dialog == none within 3
until paused == false within 5
$crash
shot 10-free-continue.png
tap Continue
until dialog == none within 5
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
seconds 1.5
shot 11-stage-reward.png
tap WatchVideo
tap Accept
until dialog == ObstacleArenaRewardDialogState within 15
seconds 1.5
shot 12-doubled-reward.png
tap Close
seconds 2
shot 13-map-eliminated.png
until state == RunnerState within 30
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
tap Close
until state == RunnerState within 30
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 40
seconds 1.5
shot 14-prize.png
tap Close
seconds 2
shot 15-last-reward.png
tap Close
until state == HomeState within 20
SCRIPT
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran "$@" - <<SCRIPT
# A tournament gone wrong: continues for a ticket and a video, the crashed map with each, leaving, no tickets.
$arena_second_crash
shot 20-ticket-continue.png
tap Continue
until dialog == none within 5
seconds 2
$crash
until state == ObstacleArenaTournamentProgressionState within 10
seconds 2
shot 21-crashed-ticket.png
tap PlayGame
until state == RunnerState within 20
seconds 3
$crash
shot 22-video-continue.png
until state == ObstacleArenaTournamentProgressionState within 10
seconds 2
shot 23-crashed-video.png
tap WatchVideo
until dialog == RewardWatchVideoDialogState within 3
seconds 1
tap Accept
until state == RunnerState within 20
seconds 3
$crash
tap Close
until state == ObstacleArenaTournamentProgressionState within 10
seconds 2
tap Close
until dialog == ObstacleArenaExitTournamentDialogState within 3
seconds 1
shot 24-exit.png
tap Confirm
until state == HomeState within 10
seconds 3
# Past its first minute, the seven-day calendar opens by itself on the way home; the player closes it.
if state == SevenDaysSignInState then tap Close
until state == HomeState
seconds 2
tap PlayGame
until dialog == ObstacleArenaNoTicketsDialogState within 3
seconds 1.5
shot 25-no-tickets.png
SCRIPT
    )
}

arena_screens_at() { at_once arena_screens "$@"; }
