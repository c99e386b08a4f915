# Every wrapped paragraph in Arabic reads from the top as it does on one line, at the phone's sizes and a tablet's:
# each card that a row of the settings opens (the help centre, the device's settings, the erase and the others), the
# game settings, the news and the video gallery's cards, the shop, the exit dialog, and the token event's screen and
# a deal's page of information. `texts.misread` reads each line as an Arabic reader does; the help card's paragraph
# once put its "not" on a line of its own under the rest, and so said that the help centre could be reached.
set -o pipefail
source "$(dirname "$0")/support/reached.bash"
play() { "$BRISKLANE_BIN/playtest" --profile veteran --language ar --size "$size" "$@" -; }
# The checks of what a tap opened, once it is in front, and the taps that close a card without doing what it asks.
read -r -d '' look <<LOOK || true
seconds 1.5
$in_front
expect texts.misread == none
expect texts.unfit == none
LOOK
read -r -d '' close <<'CLOSE' || true
if button.Card/Panel/Buttons/Decline == yes then print text.Card/Panel/Title
if button.Card/Panel/Buttons/Decline == yes then tap Card/Panel/Buttons/Decline
seconds 1
if button.Card/Panel/Buttons/Accept == yes then tap Card/Panel/Buttons/Accept
seconds 1
if dialog != none then key escape
if state == GameSettingsState then tap Close
until state == SettingsState within 5
until dialog == none within 5
CLOSE

for size in 540x960 1080x2400 1200x1500; do
    width=${size%x*} height=${size#*x}
    mkdir -p "$size"
    # The settings' rows that open something, on the list's first page and once it is scrolled to its end.
    play --set store-group=chinageneral >"$size/rows.txt" <<SCRIPT
until state == HomeState
tap Settings
until state == SettingsState
seconds 1.5
print state
buttons
drag $((width / 2)) $((height * 800 / 960)) $((width / 2)) $((height * 200 / 960))
seconds 2
print dialog
buttons
SCRIPT
    script=$'until state == HomeState\ntap Settings\nuntil state == SettingsState\nseconds 1.5\n'
    shot=0 scroll=
    while read -r part x y; do
        if [[ $part == scrolled ]]; then
            # The list comes back to its top with the settings screen, so each row further down is scrolled to.
            scroll="drag $((width / 2)) $((height * 800 / 960)) $((width / 2)) $((height * 200 / 960))"$'\nseconds 2\n'
            continue
        fi
        shot=$((shot + 1))
        # The settings screen slides back in after each card: a tap while it moves lands on another row, or on none.
        script+="$scroll""seconds 1.5"$'\n'"tap $x $y"$'\n'"$look"$'\n'"shot $size/settings-$shot.png"$'\n'"$close"$'\n'
    done < <(awk '/^dialog=/ { print "scrolled"; next }
                  $1 == "ArrowSetting" { print "row", $3, $4 }' "$size/rows.txt")
    ((shot >= 8)) || { echo "Only $shot rows of the settings at $size" >&2 && exit 1; }
    play --set store-group=chinageneral <<<"$script" | tee "$size/cards.txt"
    # Each row opened something, and among what they opened are the help centre's card, whose "not" once came loose,
    # and the one card that asks before it does something, the erase's.
    reached "$size/cards.txt" SettingsState GameSettingsState DEVICE_NO_PAGE DEVICE_NO_SUPPORT DEVICE_SETTINGS \
        DEVICE_ERASE_BODY

    # The news' and the gallery's cards, the shop, the exit dialog and an event's rules.
    play --set store-group=googleplay --set news=on <<SCRIPT
until state == HomeState
tap VideoGallery
until dialog == VideoGalleryDialogState within 5
$look
expect lines.Card/Panel/Words/Body has "على الهاتف"
shot $size/gallery.png
tap Card/Panel/Buttons/Accept
until dialog == none within 5
tap Grid
until dialog == NewsDialogState within 5
$look
expect lines.Card/Panel/Words/Body has "على الهاتف"
shot $size/news.png
tap Card/Panel/Buttons/Accept
until dialog == none within 5
tap Iap
until state == ShopState within 5
$look
shot $size/shop.png
tap Close
until state == HomeState within 5
# The news that opens by itself comes on the way home.
until dialog == AutoNewsDialogState within 10
$look
shot $size/news-by-itself.png
tap Card/Panel/Buttons/Accept
until dialog == none within 5
seconds 1
key escape
until dialog == ExitGameDialogState within 5
$look
shot $size/exit.png
tap Close
until dialog == none within 5
SCRIPT

    # The token event's screen and a deal's page of information.
    play <<SCRIPT
until state == HomeState
seconds 2
if state == SevenDaysSignInState then tap Close
until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
seconds 3
$look
shot $size/token-event.png
tap DoubleColumn/Left/Info
until dialog == InfoDialogState
$look
shot $size/deal-info.png
key escape
until dialog == none
SCRIPT
done
