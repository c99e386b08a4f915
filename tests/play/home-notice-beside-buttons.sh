# On a screen as wide as a tablet's, the privacy notice comes down between home's columns of event buttons, which stay
# in sight and take taps while it shows; before it has a notice to give, and once it is closed, it is not there.
sed -e 's|"t": 1704067200000|"t": "day+13h"|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >banner.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=banner.jsonc --size 1200x1500 - <<'SCRIPT'
until state == HomeState within 30
expect events.notification-banner.show == 0
expect shown.Notice/Banner == none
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
tap NotificationBannerClose
seconds 1
expect shown.Notice/Banner == none
SCRIPT
