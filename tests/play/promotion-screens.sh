# Screenshots of the promotions' screens, for looking at: the transport collection on each tab and on foot, the
# game wall, the gallery's and the news' cards and the privacy banner, at the narrowest, a tall and the widest shape,
# and in Arabic and Japanese; LANGUAGES=all takes them in every language (support/languages.bash).
source "$(dirname "$0")/support/languages.bash"
bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
sed -e 's|"t": 1704067200000|"t": "day+13h"|' "$bundled" >banner.jsonc

# shoot SIZE [--language LANGUAGE] leaves its pictures in SIZE/ or SIZE-LANGUAGE/.
shoot() {
    local folder=$1${3:+-$3} options=(--size "$@")
    rm -rf "$folder" && mkdir "$folder"
    (
        cd "$folder"
        "$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --set news=on \
            --set configuration=../banner.jsonc "${options[@]}" - <<'SCRIPT'
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
seconds 1
shot 01-banner.png
tap Banner/Close
seconds 1
tap Transport/Wrapper/Bubble
until state == TransportMetaCollectionState within 5
seconds 2
shot 02-transports.png
tap Skates
seconds 1
tap shark_board
seconds 1
shot 03-transports-boards.png
tap guitar_board
seconds 1
shot 04-transports-videos.png
tap Bicycles
seconds 1
tap no_transport
seconds 1
shot 05-transports-on-foot.png
tap Close
until state == HomeState within 5
# The news that opens by itself comes on the way home.
until dialog == AutoNewsDialogState within 10
seconds 1
shot 06-news.png
tap Card/Panel/Buttons/Accept
until dialog == none within 5
seconds 2
shot 07-home-on-foot.png
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 1
shot 08-game-wall.png
tap Close
until state == HomeState within 5
tap VideoGallery
until dialog == VideoGalleryDialogState within 5
seconds 1
shot 09-gallery.png
tap Card/Panel/Buttons/Accept
until dialog == none within 5
tap Grid
until dialog == NewsDialogState within 5
seconds 1
shot 10-news-button.png
tap Card/Panel/Buttons/Accept
until dialog == none within 5
SCRIPT
    ) >"$folder.log" 2>&1 || { cat "$folder.log" >&2; return 1; }
}

each_run shoot
contact_sheets */
