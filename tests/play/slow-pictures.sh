# A game wall icon that its server sends at one byte a second holds up no other: the wall's other offers show with
# their icons at once, the slow one's offer waits off the wall as one whose icon failed does, and the game lets the
# download go once it has taken 30 seconds. Back from the background, the game asks for it again, and then it comes.
# However many icons trickle, the privacy banner's picture is asked for as soon as the launch wants it.
rm -rf www server.log
mkdir www
python3 "$(dirname "$0")/support/hostile-pictures.py" pictures
for name in tumble sky river lantern; do cp pictures/good.png "www/$name.png"; done
python3 -u "$(dirname "$0")/support/trickle-server.py" www >server.log 2>&1 &
trap 'kill $!' EXIT
until port=$(grep -o 'port [0-9]*' server.log 2>/dev/null | grep -o '[0-9]*'); do sleep 0.1; done
server="http://127.0.0.1:$port"
sed -e "s|https://content.brisklane.example/GameWall/TumbleTown.svg|$server/slow/tumble.png|" \
    -e "s|https://content.brisklane.example/GameWall/SkyFerry.svg|$server/sky.png|" \
    -e "s|https://content.brisklane.example/GameWall/RiverMarket.svg|$server/river.png|" \
    -e "s|https://content.brisklane.example/GameWall/LanternBay.svg|$server/lantern.png|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >wall.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --set configuration=wall.jsonc - <<'SCRIPT'
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
# The icon ad's tile and the three icons that come at once.
until gamewall.icons == 4 within 10
expect gamewall.tiles == reward,com.korvalen.skyferry,com.korvalen.rivermarket,com.korvalen.lanternbay,com.korvalen.cloudkite
seconds 2
shot slow-icon.png
seconds 20
expect gamewall.icons == 4
tap Close
until state == HomeState within 5
seconds 15
background
seconds 2
foreground
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 10
expect gamewall.tiles == reward,com.korvalen.tumbletown,com.korvalen.skyferry,com.korvalen.rivermarket,com.korvalen.lanternbay,com.korvalen.cloudkite
expect currency.bar-gold == 100000
SCRIPT
# The server finds the connection closed at its next byte.
for _ in $(seq 50); do grep -q "^dropped" server.log && break; sleep 0.1; done
cat server.log
grep -qE "^dropped /slow/tumble.png after (2[89]|3[0-4]) s$" server.log || { echo "the slow icon was not let go at 30 s"; exit 1; }
[[ $(grep -c "^GET /slow/tumble.png$" server.log) == 2 ]] || { echo "the slow icon was not asked for again"; exit 1; }

echo "every picture of the launch but the banner's trickles or stalls: the privacy banner's picture is asked for all the same"
for name in tumble2 pebble sky2 river2 lantern2 background header; do cp pictures/good.png "www/$name.png"; done
cp pictures/good.png www/banner.png
sed -e "s|https://content.brisklane.example/GameWall/TumbleTown.svg|$server/slow/tumble2.png|" \
    -e "s|https://content.brisklane.example/GameWall/SkyFerry.svg|$server/stall/sky2.png|" \
    -e "s|https://content.brisklane.example/GameWall/RiverMarket.svg|$server/slow/river2.png|" \
    -e "s|https://content.brisklane.example/GameWall/LanternBay.svg|$server/stall/lantern2.png|" \
    -e "s|https://content.brisklane.example/GameWall/PebblePets.svg|$server/slow/pebble.png|" \
    -e "s|https://content.brisklane.example/SignIn/Background.svg|$server/stall/background.png|" \
    -e "s|https://content.brisklane.example/SignIn/Header.svg|$server/slow/header.png|" \
    -e "s|https://content.brisklane.example/Banner/PrivacyPolicy.svg|$server/banner.png|" \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >banner.jsonc
lines=$(wc -l <server.log)
"$BRISKLANE_BIN/playtest" --set store-group=googleplay --set configuration=banner.jsonc - <<'SCRIPT'
until state == HomeState within 30
seconds 3
SCRIPT
asked=$(tail -n +$((lines + 1)) server.log)
echo "$asked"
[[ $(grep -c "^GET /slow/\(tumble2\|river2\|pebble\)" <<<"$asked") == 3 ]] || { echo "the trickling icons were not all asked for"; exit 1; }
[[ $(grep -c "^GET /stall/\(sky2\|lantern2\)" <<<"$asked") == 2 ]] || { echo "the stalling icons were not all asked for"; exit 1; }
grep -q "^GET /banner.png$" <<<"$asked" || { echo "the banner's picture waited for the slow icons"; exit 1; }
