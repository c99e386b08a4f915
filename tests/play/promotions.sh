# News, the privacy banner and the video gallery, through home. News is off unless the desktop is told that the
# maker's pages are ready: then a button opens them, back closes them before they open, and they open by themselves on
# a later way home. The banner shows once for each announcement, times out, and opens its page when tapped.
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }

play --profile veteran <<'SCRIPT'
until state == HomeState within 30
expect dialog == none
# The gallery is a card of the desktop's own.
tap VideoGallery
until dialog == VideoGalleryDialogState within 5
until text.Card/Panel/Title == "Video gallery" within 5
tap Card/Panel/Buttons/Accept
until dialog == none within 5
SCRIPT

play --set news=on <<'SCRIPT'
until state == HomeState within 30
seconds 1
tap Grid
until dialog == NewsDialogState within 5
until text.Card/Panel/Title == "News from Korvalen" within 5
tap Card/Panel/Buttons/Accept
until dialog == none within 5
expect state == HomeState
# Back before the page opens: the dialog closes, and no page comes.
tap Grid
key escape
until dialog == none within 3
seconds 2
expect text.Card/Panel/Title == none
# The page that opens by itself comes on the next way home, before the sign-in calendar's minute is up.
tap Settings
until state == SettingsState within 5
tap Close
until dialog == AutoNewsDialogState within 10
until text.Card/Panel/Title == "News from Korvalen" within 5
tap Card/Panel/Buttons/Accept
until dialog == none within 5
expect state == HomeState
SCRIPT

# An announcement made after the save's first start shows once, and goes after its ten seconds.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed -e 's|"t": 1704067200000|"t": "day+13h"|' "$bundled" >banner.jsonc
play --set configuration=banner.jsonc <<'SCRIPT'
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
# Once home's buttons have slid in.
seconds 1
shot banner.png
until events.notification-banner.close == 1 within 15
expect events.notification-banner.show == 1
SCRIPT
play --set configuration=banner.jsonc <<'SCRIPT'
until state == HomeState within 30
seconds 8
expect events.notification-banner.show == 0
SCRIPT
# A newer one shows again, and a tap opens its page.
sed -e 's|"t": 1704067200000|"t": "day+14h"|' "$bundled" >banner.jsonc
play --set configuration=banner.jsonc <<'SCRIPT'
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
tap NotificationBannerClick
expect url == https://brisklane.example/privacy
expect events.notification-banner.click == 1
SCRIPT
