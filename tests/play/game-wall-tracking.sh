# The game wall reports what the player saw and tapped only to a server that a configuration names: one post of the
# promoted apps in sight when the wall closes, and a tap's click address with the tile's row and column.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
requests() { python3 -c 'import sys, urllib.request as r
print(r.build_opener(r.ProxyHandler({})).open(sys.argv[1]).read().decode())' "$server/control/requests"; }

visit='until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
tap Content/com.korvalen.tumbletown
expect url == https://korvalen.example/games/tumbletown
tap Close
until state == HomeState within 5'

# The bundled document names no address, so nothing is sent, not even to a server that the game knows.
"$BRISKLANE_BIN/playtest" --data save --profile veteran --set store-group=googleplay --set "server=$server" - <<SCRIPT
$visit
seconds 2
SCRIPT
if requests | grep -q /promo/; then echo "tracking went out without an address"; exit 1; fi

sed -e "s|\"imsU\": \"\"|\"imsU\": \"$server/promo/impressions\"|" \
    -e "s|/games/tumbletown\", \"cU\": \"\"|/games/tumbletown\", \"cU\": \"$server/promo/click?app=tt\"|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >tracking.jsonc
"$BRISKLANE_BIN/playtest" --data save --set store-group=googleplay --set configuration=tracking.jsonc - <<SCRIPT
$visit
seconds 2
SCRIPT
seen=$(requests)
echo "$seen" | grep -q 'GET /promo/click?app=tt&lx=0&ly=1 ' || { echo "no click: $seen"; exit 1; }
posted=$(echo "$seen" | grep 'POST /promo/impressions')
[ "$(echo "$posted" | wc -l)" = 1 ] || { echo "expected one post: $seen"; exit 1; }
for offer in '"id":"1","lx":0,"ly":1,"s":"tt-1"' '"id":"2","lx":0,"ly":2,"s":"sf-2"' '"id":"4","lx":1,"ly":1,"s":"lb-4"'; do
    echo "$posted" | grep -qF "$offer" || { echo "$offer was not posted: $posted"; exit 1; }
done
