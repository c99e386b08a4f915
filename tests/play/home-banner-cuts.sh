# Home's privacy banner over the wide screen's yard: the screen's swipe surface under it is no button that the banner
# cuts, as it passes a tap on by the rectangles of what lies over it (`veiled` leaves it out too).
sed -e 's|"t": 1704067200000|"t": "day+13h"|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >banner.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --set news=on --set configuration=banner.jsonc \
    --size 1200x1500 - <<'SCRIPT'
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
seconds 1
expect panels.cut lacks /Content/Swipe
expect veiled == none
SCRIPT
