# The labels that mark an advert say so in the player's language, here German, wherever they stand: on home's notice
# banner, on the game wall's download marks, and on the gift box in a themed token week's 3-D scene.
bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
sed -e 's|"t": 1704067200000|"t": "day+13h"|' "$bundled" >banner.jsonc
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' "$bundled" >quiet.jsonc

"$BRISKLANE_BIN/playtest" --profile veteran --language de --set store-group=googleplay --set news=on \
    --set configuration=banner.jsonc - <<'SCRIPT'
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
seconds 1
expect text.Banner/AdLabel/Label == WERBUNG
tap Banner/Close
seconds 1
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 1
expect text.Download/Ad/Label == WERBUNG
expect shown.Download/Ad == yes
SCRIPT

"$BRISKLANE_BIN/playtest" --profile veteran --language de --set configuration=quiet.jsonc \
    --set time=2027-02-09T12:00:00Z - <<'SCRIPT'
until state == HomeState
seconds 2
if state == SevenDaysSignInState then tap Close
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 3
expect token-event == earth-day
expect text.Gift/Lid/Ad/Word/Label == WERBUNG
SCRIPT
