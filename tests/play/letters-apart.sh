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
