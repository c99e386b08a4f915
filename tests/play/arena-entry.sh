# The arena as a new player comes to it: a locked button that says how many runs open it, the two runs, the
# introduction that then greets the player on the way home, and the arena's yard that it leads to, with the
# player's arena name, the three first tickets and a lobby of six rivals in six different outfits, and a first whole
# tournament.
button=Home/Home/Screen/Canvas/Content/Buttons/Right/Arena
yard=Home/Home/Screen/Canvas/Content/Buttons/ArenaYard
# A run that the player ends at the first roadblock, declining to go on.
run='tap PlayGame
until state == RunnerState
seconds 3
place Roadblock 1 20
until run.crashed == yes within 10
until dialog == SaveMeDialogState within 20
seconds 1
tap Content/Close
until state != RunnerState within 20'
source "$(dirname "$0")/support/arena-greetings.bash"
greetings=$arena_greetings
rm -rf save
"$BRISKLANE_BIN/playtest" --data save - <<SCRIPT
until state == HomeState
skip-tutorials
seconds 3
expect text.$button/Hint/Label == "2 runs"
tap ObstacleArena
seconds 0.3
expect text.$button/Popup/Panel/Locked == "Finish more runs to open the arena!"
shot locked.png
expect state == HomeState
expect events.obstacle-arena.open == 1
$run
# The running token event greets the player on the way home the first time.
until state == TokenEventState within 20
seconds 2
tap Close
until state == HomeState
seconds 2
expect events.obstacle-arena.unlock == 0
$run
until state == HomeState within 20
seconds 2
expect events.obstacle-arena.unlock == 1
expect currency.obstacle-arena-ticket == 3
SCRIPT

# A quarter of an hour after the installation the introduction joins the pop-ups that greet the player on the way
# home, one at a time; the others are closed as they come, until it opens. It leads to the arena's yard.
"$BRISKLANE_BIN/playtest" --data save - <<SCRIPT
until state == HomeState
seconds 2
clock +15m
$(for _ in 1 2 3 4 5; do echo "$greetings"; done)
until state == ObstacleArenaIntroState within 5
seconds 2
shot intro.png
tap Ok
until state == HomeState within 5
until text.$yard/Middle/Name/Face/Label != none within 5
seconds 2
shot yard.png
expect text.$yard/Tickets/Label == "3"
expect text.$yard/Middle/Name/Face/Label != ""
expect arena.lobby-outfits == 6
expect pref.ObstacleArena.LastActiveDayWhenIntroShown != none
SCRIPT

# The new player's first tournament, from the yard, by taps alone: three stages with rivals dropping out, the rewards
# three at a time, the prize character, and home again with a ticket spent.
"$BRISKLANE_BIN/playtest" --data save - <<SCRIPT
until state == HomeState
seconds 2
$(for _ in 1 2 3; do echo "$greetings"; done)
until state == HomeState within 10
tap ObstacleArena
until text.$yard/Middle/Name/Face/Label != "" within 5
tap PlayGame
until state == ObstacleArenaTournamentProgressionState within 15
until state == RunnerState within 30
expect currency.obstacle-arena-ticket == 2
expect arena.bots == 15
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
tap Close
until state == RunnerState within 30
expect arena.bots == 7
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
tap Close
until state == RunnerState within 30
expect arena.bots == 3
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 40
expect text.DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel/Cosmetic/Side/Name != none
tap Close
seconds 2
if dialog == ObstacleArenaRewardDialogState then tap Close
until state == HomeState within 20
expect events.obstacle-arena.tournament-finish == 1
expect currency.obstacle-arena-ticket == 2
expect pref.ObstacleArenaManager.HasPlayedObstacleArena == True
SCRIPT
