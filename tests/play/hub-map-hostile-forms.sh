# A hub document with values of other forms than their fields' (a plot written "3", an app's title written 5, a zoom
# of "no", an ad label of "no") keeps the hub and the game wall's hub tile: the entries that lost their plot or their
# title lose their houses alone, the one whose zoom was refused keeps its house, and each refusal is said once with
# its path.
sed -e 's|"plotId": 3,|"plotId": "3",|' -e 's|"appTitle": "Cloud Kite"|"appTitle": 5|' \
    -e 's|"plotId": 4, "zoomIn": true|"plotId": 4, "zoomIn": "no"|' -e 's|"showAdLabel": false|"showAdLabel": "no"|' \
    "$(dirname "$0")/../../content/Desktop/Hub.json" >forms.json
grep -q '"plotId": "3"' forms.json
grep -q '"appTitle": 5' forms.json
grep -q '"zoomIn": "no"' forms.json
grep -q '"showAdLabel": "no"' forms.json
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save --profile veteran --set store-group=googleplay --set hub=forms.json -; }
play <<SCRIPT 2>&1 | tee play.log
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
shot wall.png
tap Content/hub
until hub.input == open within 12
expect hub.buildings == Brisklane,TumbleTown,SkyFerry,LanternBay,PebblePets,BrambleBakery,CometKart,PuddlePost
expect reports.refused: == 4
seconds 2
shot hub.png
tap CloseButton
until state == GameWallState within 5
SCRIPT
grep -q 'The entry "hubConfig"\[3\] was refused: "plotId": expected a whole number, not "3"' play.log
grep -q 'The entry "hubConfig"\[6\] was refused: "appTitle": expected a string, not 5' play.log
grep -q 'The entry "hubConfig"\[4\]."zoomIn" was refused: expected true or false, not "no"' play.log
grep -q 'The value "showAdLabel" was refused: expected true or false, not "no"' play.log
