# Pictures served damaged as a server can damage them: cut short under their whole length, empty under a status of
# 200, under a status the game does not expect (a part of the file, a redirect that leads nowhere), and late, after
# the screen that asked has gone. At the game wall and the hub's billboards the game never stops, each place keeps its
# own picture where one did not come, and nothing damaged is kept: the next launch, served whole, shows every picture.
# A wall icon that comes after the wall has closed is shown when the wall opens again.
rm -rf www pictures server.log save ./*.jsonc ./*.json ./*.out ./*.png
mkdir www
python3 "$(dirname "$0")/support/hostile-pictures.py" pictures
for name in tumble sky river lantern; do cp pictures/good.png "www/$name.png"; done
for name in lantern tumble river; do cp pictures/good.webp "www/$name.webp"; done
python3 -u "$(dirname "$0")/support/trickle-server.py" www >server.log 2>&1 &
pictures=$!
trap 'kill $pictures' EXIT
until port=$(grep -o 'port [0-9]*' server.log 2>/dev/null | grep -o '[0-9]*'); do sleep 0.1; done
server="http://127.0.0.1:$port"
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
play() {
    local profile=()
    [[ -d save ]] || profile=(--profile veteran)
    "$BRISKLANE_BIN/playtest" --data save "${profile[@]}" --set store-group=googleplay "$@" - >out.txt 2>&1 ||
        { cat out.txt && echo "the game stopped" && exit 1; }
}

# usage: wall TUMBLE SKY RIVER LANTERN: the configuration whose wall's four promoted apps have these icons.
wall() {
    sed -e "s|https://content.brisklane.example/GameWall/TumbleTown.svg|$server/$1|" \
        -e "s|https://content.brisklane.example/GameWall/SkyFerry.svg|$server/$2|" \
        -e "s|https://content.brisklane.example/GameWall/RiverMarket.svg|$server/$3|" \
        -e "s|https://content.brisklane.example/GameWall/LanternBay.svg|$server/$4|" "$bundled" >wall.jsonc
}
open_wall='until state == HomeState within 30
seconds 2
tap GameWall
until state == GameWallState within 10
seconds 4'
# Each damaged icon's offer waits off the wall, as one whose icon failed does; the icon ad's tile keeps its own.
wall cut/tumble.png empty/sky.png status/206/river.png status/302/lantern.png
play --set configuration=wall.jsonc <<SCRIPT
$open_wall
expect gamewall.tiles == reward,com.korvalen.cloudkite
expect gamewall.icons == 1
expect currency.bar-gold == 100000
shot wall-damaged.png
SCRIPT
for path in cut/tumble.png empty/sky.png status/206/river.png status/302/lantern.png; do
    grep -q "^GET /$path$" server.log || { echo "the wall never asked for $path"; exit 1; }
done
# Served whole at the next launch, each comes, for nothing damaged was kept in its place.
wall tumble.png sky.png river.png lantern.png
play --set configuration=wall.jsonc <<SCRIPT
$open_wall
until gamewall.icons == 5 within 20
expect gamewall.tiles == reward,com.korvalen.tumbletown,com.korvalen.skyferry,com.korvalen.rivermarket,com.korvalen.lanternbay,com.korvalen.cloudkite
SCRIPT

# An icon that comes five seconds late, after the wall has closed: nothing stops, and it shows at the next visit.
rm -rf save
wall late/tumble.png sky.png river.png lantern.png
play --set configuration=wall.jsonc <<SCRIPT
until state == HomeState within 30
seconds 2
tap GameWall
until state == GameWallState within 10
seconds 1
tap Close
until state == HomeState within 10
seconds 8
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 20
expect currency.bar-gold == 100000
SCRIPT
grep -q "^GET /late/tumble.png$" server.log || { echo "the wall never asked for the late icon"; exit 1; }

# The hub's billboards: Lantern Bay's cut short, Tumble Town's under a redirect that leads nowhere, River Market's
# empty. Each keeps its own picture; served whole at the next launch, each shows the picture sent.
hub() {
    sed -e "s|https://content.brisklane.example/Hub/LanternBay.webp|$server/$1|" \
        -e "s|https://content.brisklane.example/Hub/TumbleTown.webp|$server/$2|" \
        -e "s|https://content.brisklane.example/Hub/RiverMarket.webp|$server/$3|" \
        "$(dirname "$0")/../../content/Desktop/Hub.json" >hub.json
}
visit='until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until state == HubMapState within 10
until hub.input == open within 30
seconds 4'
rm -rf save
hub cut/lantern.webp status/302/tumble.webp empty/river.webp
play --set hub=hub.json <<SCRIPT
$visit
expect hub.billboard.LanternBay == LanternBay
expect hub.billboard.TumbleTown == TumbleTown
expect hub.billboard.RiverMarket == RiverMarket
expect currency.bar-gold == 100000
shot hub-damaged.png
SCRIPT
for path in cut/lantern.webp status/302/tumble.webp empty/river.webp; do
    grep -q "^GET /$path$" server.log || { echo "the hub never asked for $path"; exit 1; }
done
hub lantern.webp tumble.webp river.webp
play --set hub=hub.json <<SCRIPT
until state == HubMapState within 30
until hub.input == open within 30
until hub.billboard.LanternBay == "downloaded 384x224" within 30
until hub.billboard.TumbleTown != TumbleTown within 30
until hub.billboard.RiverMarket != RiverMarket within 30
SCRIPT
