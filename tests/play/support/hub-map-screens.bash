# Screenshots of the hub map, for looking at: `hub_map_screens SIZE [OPTION...]` opens the town from the game wall and
# takes it after the introduction, as a house is raised by an install, zoomed out, with a building's Play button open
# and with the banner offer fully shown, and leaves the pictures in hub-SIZE/ (or hub-SIZE-LANGUAGE/ with --language).
hub_map_screens() {
    local size=$1 folder language
    shift
    folder=hub-$size
    language=$(sed -n 's/.*--language \([^ ]*\).*/\1/p' <<<"$*")
    [[ -z $language ]] || folder=$folder-$language
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        # A sunny offer picture: sky above a hill, with a sun.
        python3 -c 'import sys
w, h = 96, 64
rows = []
for y in range(h):
    for x in range(w):
        if (x - 72) ** 2 + (y - 16) ** 2 < 100: rows.append((255, 214, 60))
        elif y > 44 - 8 * (1 - ((x - 40) / 48) ** 2): rows.append((90, 200, 90))
        else: rows.append((120 + y, 200, 255))
sys.stdout.buffer.write(b"P6\n%d %d\n255\n" % (w, h) + bytes(c for p in rows for c in p))' >offer.ppm
        mkdir -p www && cwebp -quiet -lossless offer.ppm -o www/offer.webp
        python3 -u -m http.server --bind 127.0.0.1 --directory www 0 >server.log 2>&1 &
        local server_pid=$! port
        until port=$(grep -o 'port [0-9]*' server.log 2>/dev/null | grep -o '[0-9]*'); do sleep 0.1; done
        printf '{"showCloseButtonAfter": 0, "embeddedAdConfig": {"actionType": "OPEN_STORE", %s}}\n' \
            "\"actionUrl\": \"https://korvalen.example/games/cometkart\", \"url\": \"http://127.0.0.1:$port/offer.webp\"" \
            >promotion.json
        "$BRISKLANE_BIN/playtest" --size "$size" --profile veteran --set store-group=googleplay --set hub=bundled \
            --set hub-promotion=promotion.json --set installed-apps=com.korvalen.skyferry "$@" - <<SCRIPT
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
tap Content/hub
until hub.input == open within 12
seconds 0.5
shot 01-introduction.png
until hub.banner == FullyShown within 5
seconds 0.6
shot 02-banner.png
native NativeInterface _OnInstalledAppsChanged [{"id":"com.korvalen.skyferry"},{"id":"com.korvalen.lanternbay"}]
seconds 0.7
shot 03-raising.png
seconds 1
drag 300 700 300 640
seconds 1.5
shot 04-zoomed-out.png
tap-building Brisklane
seconds 1
shot 05-play.png
SCRIPT
        kill "$server_pid"
    )
}

hub_map_screens_at() {
    local shape
    for shape in "$@"; do
        # shellcheck disable=SC2086
        hub_map_screens $shape
    done
}
