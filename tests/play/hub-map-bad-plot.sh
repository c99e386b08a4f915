# A document whose entry names a plot that the town lacks costs that one house, not the hub: the document is
# downloaded and kept, and the hub may be the first screen of a launch.
sed -e 's|"plotId": 3,|"plotId": 99,|' "$(dirname "$0")/../../content/Desktop/Hub.json" >bad-plot.json
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set store-group=googleplay --set hub=bad-plot.json - <<SCRIPT
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until hub.input == open within 12
expect hub.buildings == Brisklane,TumbleTown,SkyFerry,LanternBay,PebblePets,CloudKite,BrambleBakery,CometKart,PuddlePost
tap CloseButton
until state == GameWallState within 5
SCRIPT
