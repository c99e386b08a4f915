# A tournament's crashes, as a player meets them: the one free continue of the installation, a continue for a ticket,
# a countdown left to run out, a retry from the map for a ticket and for a video, a continue for a video once the
# tickets are gone, and leaving the tournament from the map. On the next launch the free continue is spent.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
saveme=Runner/Runner/Hud/Canvas/Dialogs/SaveMe/Content/Arena/Panel
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran - <<'SCRIPT'
until state == HomeState
SCRIPT

# The runner keeps to the middle lane, where a roadblock is put in his way each time.
crash='place Roadblock 1 25
until run.crashed == yes within 10
until dialog == SaveMeDialogState within 20
seconds 1.5'

play <<SCRIPT
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 2
tap PlayGame
until state == RunnerState within 40
expect currency.obstacle-arena-ticket == 2
seconds 4
$crash
# The first continue costs nothing, and says so.
expect text.$saveme/Free/Face/Label == "Continue"
expect text.$saveme/Free/Cost/Label == none
expect text.$saveme/Tickets/Label == "2"
shot free-continue.png
tap Continue
until dialog == none within 5
expect currency.obstacle-arena-ticket == 2
seconds 2
$crash
# The next costs a ticket. The player lets the countdown run out and lands on the map, out of the stage.
expect text.$saveme/Free/Cost/Label == "1"
shot ticket-continue.png
until state == ObstacleArenaTournamentProgressionState within 10
expect events.obstacle-arena.stage-fail == 1
seconds 2
shot crashed-ticket.png
expect currency.obstacle-arena-ticket == 2
tap PlayGame
until state == RunnerState within 20
expect currency.obstacle-arena-ticket == 1
expect events.obstacle-arena.tournament-save-me == 1
seconds 3
$crash
tap Continue
until dialog == none within 5
expect currency.obstacle-arena-ticket == 0
seconds 2
# Without tickets a video continues the run.
$crash
shot video-continue.png
tap SaveMeWithWatchVideo
until dialog == SaveMeWatchVideoDialogState within 3
seconds 1
tap Accept
until dialog == none within 10
expect state == RunnerState
expect run.continues == 2
seconds 2
$crash
# Declined, the crash leads to the map, which offers a video for a retry.
tap Close
until state == ObstacleArenaTournamentProgressionState within 10
expect events.obstacle-arena.stage-fail == 2
seconds 2
shot crashed-video.png
expect events.video-offers.object-show >= 1
tap WatchVideo
until dialog == RewardWatchVideoDialogState within 3
seconds 1
tap Accept
until state == RunnerState within 20
expect events.obstacle-arena.tournament-save-me == 2
seconds 2
$crash
tap Close
until state == ObstacleArenaTournamentProgressionState within 10
seconds 2
# The map's close asks first; staying keeps the tournament, leaving ends it.
tap Close
until dialog == ObstacleArenaExitTournamentDialogState within 3
seconds 1
shot exit.png
tap Close
until dialog == none within 3
expect state == ObstacleArenaTournamentProgressionState
key escape
until dialog == ObstacleArenaExitTournamentDialogState within 3
seconds 1
tap Confirm
until state == HomeState within 10
expect events.obstacle-arena.tournament-fail == 1
SCRIPT

# A ticket later, the first crash of a new tournament already costs one: the free continue was the installation's.
play <<SCRIPT
until state == HomeState within 20
grant obstacle-arena-ticket 2
seconds 2
tap ObstacleArena
seconds 2
tap PlayGame
until state == RunnerState within 40
seconds 4
$crash
expect text.$saveme/Free/Cost/Label == "1"
SCRIPT
