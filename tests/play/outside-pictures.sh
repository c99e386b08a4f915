# Pictures from outside, as a hostile server sends them: a few bytes that claim 16000x16000 pixels as SVG, PNG, WebP
# or JPEG, pixels that do not decode, a web page, and SVG at all, which only the game's own files may be: a small
# document may cost the picture library any time and memory to draw. Each place shows its own picture in place of one refused: the game
# wall's tiles their default icons, the hub's billboards theirs; the privacy banner, whose picture is all it shows, does
# not come at all, posts no show and keeps no time. A refused picture of the wall or the hub is not kept as good: the
# next launch fetches it again. While they are met, and again at the next launch, no frame takes 100 ms of processor
# time and memory grows by no more than 50 MB. Pictures that fit show
# as they are. Each stretch waits until the game has refused what it was sent, so that a busy machine, which slows the
# downloads, cannot end one before the pictures have come.
rm -rf save www server.log
python3 "$(dirname "$0")/support/hostile-pictures.py" www
python3 -u -m http.server --bind 127.0.0.1 --directory www 0 >server.log 2>&1 &
trap 'kill $!' EXIT
until port=$(grep -o 'port [0-9]*' server.log 2>/dev/null | grep -o '[0-9]*'); do sleep 0.1; done
server="http://127.0.0.1:$port"
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
# A launch starts from the veteran's game when there is no save, and goes on from the save when there is.
play() {
    local profile=()
    [[ -d save ]] || profile=(--profile veteran)
    "$BRISKLANE_BIN/playtest" --data save "${profile[@]}" --set store-group=googleplay "$@" - 2>&1 | tee out.txt
}
# Frames of a tenth of a second for S seconds, each tenth with its own figures.
measured() { for _ in $(seq $(($1 * 10))); do printf 'frames 6\nstats\n'; done; }
# The veteran's balances, which no picture changes.
balances="expect currency.bar-gold == 100000
expect currency.diamond == 500
expect currency.dynamite == 1000"
# Each of these pictures was refused in the last launch.
refused() {
    for picture; do grep -q "$picture is refused" out.txt || { echo "$picture was not refused"; exit 1; }; done
}
# How often the server was asked for these pictures.
asked() { grep -cE "GET /($(IFS='|'; echo "$*")) " server.log || true; }
# From the `stats` lines of out.txt, the first taken before the pictures came: the most processor time that the game's
# thread took for a frame since, which a busy machine does not inflate as it does the clock's, and how far the memory
# rose above what it was then, which must stay within bounds.
within_bounds() {
    python3 - "$1" <<'PY'
import json, sys
lines = [json.loads(line) for line in open("out.txt") if line.startswith('{"frames"')]
before, during = lines[0], lines[1:]
worst = max(line["sim_cpu_ms_max"] for line in during)
clock = max(line["sim_ms_max"] for line in during)
rise = max(max(line["rss_mb"] for line in during), max(line["rss_peak_mb"] for line in during) - before["rss_peak_mb"]
           + before["rss_mb"]) - before["rss_mb"]
print(f"{sys.argv[1]}: the worst frame {worst:.1f} ms of processor time ({clock:.1f} ms by the clock), "
      f"memory {rise:+.1f} MB")
if worst > 100 or rise > 50:
    sys.exit(1)
PY
}

# The game wall: four tiles' icons refused, then three refused and one that fits. The icon ad's tile keeps its own.
wall() {
    sed -e "s|https://content.brisklane.example/GameWall/TumbleTown.svg|$server/$1|" \
        -e "s|https://content.brisklane.example/GameWall/SkyFerry.svg|$server/$2|" \
        -e "s|https://content.brisklane.example/GameWall/RiverMarket.svg|$server/$3|" \
        -e "s|https://content.brisklane.example/GameWall/LanternBay.svg|$server/$4|" "$bundled" >wall.jsonc
}
refused_wall="until state == HomeState within 30
seconds 1
stats
tap GameWall
until state == GameWallState within 10
until warnings.refused >= 4 within 30
stats
$(measured 2)
expect gamewall.icons == 1
$balances"
wall huge.png huge.svg huge.webp page.html
play --set configuration=wall.jsonc <<SCRIPT
$refused_wall
shot wall-refused.png
SCRIPT
within_bounds "the game wall's refused icons"
refused huge.png huge.svg huge.webp page.html
for picture in huge.png huge.svg huge.webp page.html; do
    grep -q "GET /$picture " server.log || { echo "the wall never asked for $picture"; exit 1; }
done
# The next launch does not find them in the cache, where they were not kept: it fetches them again.
before=$(asked huge.png huge.svg huge.webp page.html)
play --set configuration=wall.jsonc <<<"$refused_wall"
within_bounds "the game wall's refused icons, fetched again"
refused huge.png huge.svg huge.webp page.html
(($(asked huge.png huge.svg huge.webp page.html) == before + 4)) || { echo "the wall kept refused icons"; exit 1; }
wall huge.jpg broken.png costly.svg good.webp
play --set configuration=wall.jsonc <<SCRIPT
until state == HomeState within 30
seconds 1
stats
tap GameWall
until state == GameWallState within 10
until warnings.refused >= 3 within 30
until gamewall.icons == 2 within 30
stats
$(measured 1)
expect gamewall.icons == 2
$balances
SCRIPT
within_bounds "the game wall's icons of every kind"
refused huge.jpg broken.png costly.svg

# The privacy banner, announced after the save's first start, with each picture in turn: only one that decodes shows.
# Each is refused twice, as it is found in the cache and once fetched again. The first is met again at the next launch.
for picture in huge.svg huge.svg huge.png huge.webp huge.jpg broken.png page.html costly.svg good.svg; do
    sed -e 's|"t": 1704067200000|"t": "day+13h"|' \
        -e "s|https://content.brisklane.example/Banner/PrivacyPolicy.svg|$server/$picture|" "$bundled" >banner.jsonc
    play --set configuration=banner.jsonc <<SCRIPT
until state == HomeState within 30
stats
until warnings.refused >= 2 within 30
$(measured 2)
expect events.notification-banner.show == 0
expect pref.PrivacyPolicyBanner-shown-time == none
$balances
SCRIPT
    within_bounds "the privacy banner of $picture"
    refused "$picture"
done
# A picture of 60 MB is not even kept: nothing is refused, and nothing shows.
sed -e 's|"t": 1704067200000|"t": "day+13h"|' \
    -e "s|https://content.brisklane.example/Banner/PrivacyPolicy.svg|$server/big.png|" "$bundled" >banner.jsonc
play --set configuration=banner.jsonc <<SCRIPT
until state == HomeState within 30
stats
$(measured 6)
expect events.notification-banner.show == 0
expect pref.PrivacyPolicyBanner-shown-time == none
SCRIPT
within_bounds "the privacy banner of big.png"
grep -q "GET /big.png " server.log || { echo "the banner never asked for big.png"; exit 1; }
sed -e 's|"t": 1704067200000|"t": "day+13h"|' \
    -e "s|https://content.brisklane.example/Banner/PrivacyPolicy.svg|$server/good.png|" "$bundled" >banner.jsonc
play --set configuration=banner.jsonc <<SCRIPT
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
expect pref.PrivacyPolicyBanner-shown-time != none
SCRIPT

# The hub: Lantern Bay's billboard, which the introduction flies to, and the banner offer, with a WebP that claims
# 16000x16000; then with one that fits. Two more billboards get a PNG and a web page under a WebP's name: four refusals.
hub() {
    sed -e "s|https://content.brisklane.example/Hub/LanternBay.webp|$server/$1|" \
        -e "s|https://content.brisklane.example/Hub/TumbleTown.webp|$server/huge.png?as=.webp|" \
        -e "s|https://content.brisklane.example/Hub/RiverMarket.webp|$server/page.html?as=.webp|" \
        "$(dirname "$0")/../../content/Desktop/Hub.json" >hub.json
    cat >promotion.json <<JSON
{"showCloseButtonAfter": 0, "embeddedAdConfig": {"actionType": "OPEN_STORE", "actionUrl": "https://korvalen.example/games/cometkart",
 "imptrackers": [], "clicktrackers": [], "url": "$server/$1"}}
JSON
}
visit="until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until state == HubMapState within 10
frames 2
stats"
refused_hub="until warnings.refused >= 4 within 30
until hub.input == open within 30
stats
$(measured 2)
expect hub.billboard.LanternBay == LanternBay
expect hub.billboard.TumbleTown == TumbleTown
expect hub.billboard.RiverMarket == RiverMarket
expect hub.banner == Hidden
$balances"
hub huge.webp
rm -rf save
play --set hub=hub.json --set hub-promotion=promotion.json <<SCRIPT
$visit
$refused_hub
shot hub-refused.png
SCRIPT
within_bounds "the hub's refused pictures"
refused huge.webp huge.png?as=.webp page.html?as=.webp
for picture in /huge.webp /huge.png /page.html; do
    grep -q "GET $picture" server.log || { echo "the hub never asked for $picture"; exit 1; }
done
# The next launch comes back to the hub, and fetches them again: they were not kept.
before=$(asked huge.webp huge.png.as=.webp page.html.as=.webp)
play --set hub=hub.json --set hub-promotion=promotion.json <<SCRIPT
until state == HubMapState within 30
frames 2
stats
$refused_hub
SCRIPT
within_bounds "the hub's refused pictures, fetched again"
refused huge.webp huge.png?as=.webp page.html?as=.webp
(($(asked huge.webp huge.png.as=.webp page.html.as=.webp) > before)) || { echo "the hub kept refused pictures"; exit 1; }
hub good.webp
rm -rf save
play --set hub=hub.json --set hub-promotion=promotion.json <<SCRIPT
$visit
until hub.billboard.LanternBay == "downloaded 384x224" within 30
until hub.banner == FullyShown within 30
shot hub-fits.png
SCRIPT
