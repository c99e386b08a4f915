# Two tournaments won in a row, each prize put on at once from the reward dialog: the first is a character, which
# home then shows in the character screen, the second a ride, which the rides' collection then shows. The first prize
# is not offered again. Once every prize is the player's, the tournament pays a diamond vault, which stands alone in
# the middle of the dialog.
reward=DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel
# A tournament from the arena's yard to its last reward dialog, the stages run invulnerable.
tournament='tap ObstacleArena
seconds 2
tap PlayGame
until state == RunnerState within 40
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
tap Close
until state == RunnerState within 30
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 30
tap Close
until state == RunnerState within 30
invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 40
seconds 1.5'
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran - <<SCRIPT
until state == HomeState within 20
seconds 2
$tournament
expect text.$reward/Cosmetic/Side/Name == "Neon Orrin"
tap Confirm
# The last reward still comes in a dialog of its own, and then the character screen opens at the prize.
seconds 2
if dialog == ObstacleArenaRewardDialogState then tap Close
until state == CharacterSelectionState within 20
expect owned.neon_orrin == yes
expect events.obstacle-arena.tournament-finish == 1
SCRIPT

"$BRISKLANE_BIN/playtest" --data save - <<SCRIPT
until state == HomeState within 20
seconds 2
$tournament
expect text.$reward/Cosmetic/Side/Name == "Neon Glider"
shot transport-prize.png
tap Confirm
seconds 2
if dialog == ObstacleArenaRewardDialogState then tap Close
# Then the rides' collection opens, and the ride is the player's.
until state == TransportMetaCollectionState within 20
expect owned-ride.neon_board == yes
SCRIPT

"$BRISKLANE_BIN/playtest" --data save - <<SCRIPT
until state == HomeState within 20
own kpop_lumi
own neon_bike
seconds 2
$tournament
expect shown.$reward/Cosmetic/Picture == yes
expect shown.$reward/Cosmetic/Side/Name == none
expect shown.$reward/Cosmetic/Side/Equip == none
expect left.$reward/Cosmetic/Picture > 170
expect right.$reward/Cosmetic/Picture < 370
shot vault-prize.png
SCRIPT
