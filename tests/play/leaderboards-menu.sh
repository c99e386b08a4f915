# The leaderboards menu, which home's trophy opens once the stand-in for the phone's game service has signed the player
# in: the high scores and the achievements are the service's own pages, the rankings entry leads to the race rankings,
# which close to home, as the menu's close button does. At three sizes.
for size in 540x960 1080x2400 1200x1500; do
    "$BRISKLANE_BIN/playtest" --profile veteran --set game-services=on --size $size - <<SCRIPT
until state == HomeState
seconds 3
tap LeaderBoardMenu
until state == LeaderboardsMenuState within 5
seconds 1
shot menu-$size.png
tap GameCenter
until text-key.Card/Panel/Words/Body == DEVICE_LEADERBOARD within 5
seconds 1
shot scores-$size.png
tap Card/Panel/Buttons/Accept
seconds 1
expect state == LeaderboardsMenuState
tap Achievements
seconds 1
tap Card/Panel/Buttons/Accept
seconds 1
tap Close
until state == HomeState within 5
seconds 2
tap LeaderBoardMenu
until state == LeaderboardsMenuState within 5
tap Rankings
until state == RankingsState within 5
tap Close
until state == HomeState within 5
SCRIPT
done
