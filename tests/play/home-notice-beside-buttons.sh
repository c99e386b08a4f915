# On a screen as wide as a tablet's, the privacy notice comes down between home's columns of event buttons, which stay
# in sight and take taps while it shows.
sed -e 's|"t": 1704067200000|"t": "day+13h"|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >banner.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=banner.jsonc --size 1200x1500 - <<'SCRIPT'
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
seconds 1
expect button.NotificationBannerClose == yes
expect button.Missions == yes
expect button.OpenMultiplayerYard == yes
expect button.SignIn == yes
expect button.OpenExtractionMode == yes
expect button.ObstacleArena == yes
expect button.Left == yes
expect button.Right == yes
SCRIPT
