# The hub's trackers and its banner offer reach a server only when a document names it. The banner's picture is a
# WebP that this test makes; the server on this machine serves it and records every request.
rm -rf save www server.log
mkdir www
printf 'P6\n8 4\n255\n' >www/offer.ppm
head -c 96 /dev/zero | tr '\0' '\200' >>www/offer.ppm
cwebp -quiet -lossless www/offer.ppm -o www/banner.webp
python3 -u -m http.server --bind 127.0.0.1 --directory www 0 >server.log 2>&1 &
trap 'kill $!' EXIT
until port=$(grep -o 'port [0-9]*' server.log 2>/dev/null | grep -o '[0-9]*'); do sleep 0.1; done
server="http://127.0.0.1:$port"
play() { "$BRISKLANE_BIN/playtest" --data save --profile veteran --set store-group=googleplay "$@" -; }
visit='until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until hub.input == open within 12
tap-building LanternBay
drag 270 560 270 470
seconds 1'

# The bundled document names no tracker: nothing is asked of anyone.
play --set hub=bundled <<SCRIPT
$visit
SCRIPT
if grep -q 'GET /' server.log; then echo "a request went out without an address:"; cat server.log; exit 1; fi

# A document with trackers, and a banner offer whose picture comes from the server.
sed -e "s|\"appId\": \"com.korvalen.lanternbay\"|\"appId\": \"com.korvalen.lanternbay\", \"clicktrackers\": [\"$server/click-lb\"], \"imptrackers\": [\"$server/seen-lb\"]|" \
    -e 's|, "clicktrackers": \[\]||g' -e 's|, "imptrackers": \[\]||g' \
    "$(dirname "$0")/../../content/Desktop/Hub.json" >hub.json
cat >promotion.json <<JSON
{"showCloseButtonAfter": 0, "embeddedAdConfig": {"actionType": "OPEN_STORE", "actionUrl": "https://korvalen.example/games/cometkart",
 "imptrackers": ["$server/seen-banner"], "clicktrackers": ["$server/click-banner"], "url": "$server/banner.webp"}}
JSON
# A fresh save, or this second launch would open the hub by itself.
rm -rf save
play --set hub=hub.json --set hub-promotion=promotion.json <<SCRIPT
$visit
until hub.banner == FullyShown within 5
seconds 0.5
expect hub.banner.close == shown
# A pan tucks it away to its tab, and a tap on the tab brings it out again.
drag 400 800 400 700
until hub.banner == HalfShown within 2
expect hub.banner.close == hidden
tap Banner/Picture
until hub.banner == FullyShown within 2
until hub.banner.close == shown within 2
tap Banner/Picture
until url == https://korvalen.example/games/cometkart within 2
until hub.banner == Hidden within 2
expect events.embedded-promo.impression == 2
expect events.embedded-promo.click == 2
expect events.embedded-promo.close == 2
seconds 1
SCRIPT
for path in /banner.webp /click-lb /seen-lb /seen-banner /click-banner; do
    grep -q "GET $path " server.log || { echo "no request of $path:"; cat server.log; exit 1; }
done
[ "$(grep -c 'GET /seen-banner ' server.log)" = 2 ] || { echo "the banner is seen twice:"; cat server.log; exit 1; }
