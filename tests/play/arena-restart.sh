# A stage played again from the tournament's map starts where the stage started the first time: the player gives up
# from the pause a moment into the stage, spends a ticket on the map at once, and is dropped at the same place on the
# road, and not as far ahead of it as the yard stands from the middle of the world (beyond the road that had been
# laid, the game stopped).
output=$("$BRISKLANE_BIN/playtest" --profile veteran - <<'SCRIPT'
until state == HomeState within 20
seconds 2
tap ObstacleArena
until text.Home/Home/Screen/Canvas/Content/Buttons/ArenaYard/Middle/Name/Face/Label != "" within 5
tap PlayGame
until state == RunnerState within 45
print track.z
seconds 1
tap Pause
until dialog == ObstacleArenaPauseDialogState
tap Panel/GiveUp
until state == ObstacleArenaTournamentProgressionState
tap PlayGame
until state == RunnerState within 45
print track.z
seconds 3
tap Pause
until dialog == ObstacleArenaPauseDialogState
tap Panel/GiveUp
until state == ObstacleArenaTournamentProgressionState
SCRIPT
)
starts=($(sed -n 's/^track\.z=//p' <<<"$output"))
echo "The stage started at z ${starts[*]}."
((${#starts[@]} == 2))
[[ ${starts[0]} == "${starts[1]}" ]]
