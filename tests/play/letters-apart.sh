# In Russian no two letters come so close that they read as one shape: home's count of runs ("Забегов: 2", where the
# colon closed up on the "в"), the shop, the missions, and the snake-off's hint («Зажечь!», where the guillemet met the
# "З"), at a phone's two sizes.
for size in 540x960 1080x2400; do
    play() { "$BRISKLANE_BIN/playtest" --profile veteran --language ru --size "$size" "$@" -; }
    home='until state == HomeState
seconds 3
if state == SevenDaysSignInState then tap Close
until state == HomeState
seconds 2'
    play <<SCRIPT
$home
expect texts.shown has Забегов:
expect texts.touching == none
tap Iap
until state == ShopState
seconds 2
expect texts.touching == none
swipe up
seconds 2
expect texts.touching == none
key escape
until state == HomeState
tap Missions
seconds 2
expect texts.touching == none
SCRIPT
    play --set time=2027-07-27T12:00:00Z <<SCRIPT
$home
tap OpenTokenEvent
until state == TokenEventState
seconds 3
expect texts.shown has «Зажечь!»
expect texts.touching == none
SCRIPT
done

# A player who gives no name races as "Player1", whose "r" reached over to the flag of the "1" on the lobby's name
# tag at a phone's smaller size.
for size in 540x960 1080x2400; do
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" - <<SCRIPT
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until dialog == ChooseNicknameDialogState within 3
tap Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel/Done
until dialog == none within 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
seconds 2
expect text.RaceConsumableSelection(Canvas_Race)/Canvas/Tags/Player/Name == Player1
expect texts.touching == none
SCRIPT
done
