# A document whose entry names a plot that the town lacks costs that one house, not the hub: the document is
# downloaded and kept, and the hub may be the first screen of a launch. A plot past any whole number the town could
# count costs its house alone too, and each is said once as refused.
sed -e 's|"plotId": 3,|"plotId": 99,|' -e 's|"plotId": 7,|"plotId": 9223372036854775807,|' \
    "$(dirname "$0")/../../content/Desktop/Hub.json" >bad-plot.json
grep -q '"plotId": 9223372036854775807' bad-plot.json
rm -rf save
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set store-group=googleplay --set hub=bad-plot.json - <<SCRIPT
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until hub.input == open within 12
expect hub.buildings == Brisklane,TumbleTown,SkyFerry,LanternBay,PebblePets,CloudKite,CometKart,PuddlePost
expect reports.99, == 1
expect reports.9223372036854775807, == 1
tap CloseButton
until state == GameWallState within 5
SCRIPT
