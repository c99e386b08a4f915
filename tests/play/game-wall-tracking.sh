# The game wall reports what the player saw and tapped only to a server that a configuration names: one post of the
# promoted apps in sight when the wall closes, and a tap's click address with the tile's row and column.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
backend=$!
trap 'kill $backend' EXIT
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
requests >requests.txt
if grep -q /promo/ requests.txt; then echo "tracking went out without an address"; exit 1; fi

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

# An address that holds each post for three seconds of real time, which the game's clock far outruns: the app goes to
# the background and back, and the wall is scrolled, while the post of the offers seen so far is under way. Each offer
# is still reported once, in one event and one element of one post.
python3 - held.log >held.out <<'SERVER' &
import http.server, sys, time
log = open(sys.argv[1], "w", buffering=1)
class Held(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        log.write(self.rfile.read(int(self.headers.get("Content-Length", 0))).decode() + "\n")
        time.sleep(3)
        self.send_response(200)
        self.send_header("Content-Length", "0")
        self.end_headers()
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Held)
print(f"http://127.0.0.1:{server.server_address[1]}", flush=True)
server.serve_forever()
SERVER
held_server=$!
trap 'kill $backend $held_server' EXIT
until held=$(grep -o 'http://[0-9.:]*' held.out 2>/dev/null); do sleep 0.1; done
sed -e "s|\"imsU\": \"\"|\"imsU\": \"$held/promo/impressions\"|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >held.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --set configuration=held.jsonc - <<SCRIPT
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 1
expect events.gamewall.impression == 6
background
seconds 0.5
foreground
seconds 1
drag 270 600 270 500
seconds 1
expect events.gamewall.impression == 6
tap Close
until state == HomeState within 5
expect events.gamewall.impression == 6
SCRIPT
sleep 1
[ "$(wc -l <held.log)" = 1 ] || { echo "expected one post:"; cat held.log; exit 1; }
grep -qxF '[{"id":"1","lx":0,"ly":1,"s":"tt-1"},{"id":"2","lx":0,"ly":2,"s":"sf-2"},{"id":"3","lx":1,"ly":0,"s":"rm-3"},{"id":"4","lx":1,"ly":1,"s":"lb-4"}]' held.log ||
    { echo "not each offer once:"; cat held.log; exit 1; }
