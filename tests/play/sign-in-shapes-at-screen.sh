# The seven-day calendar served in the shapes that the unit sweep of its record makes of it (SevenDaysSignInManagerTest
# writes them), an even sample of them, each in a launch of its own: a veteran opens the calendar on its first two days
# and takes each day's gifts as the calendar asks, free and for a video, then taps them again and relaunches. The game
# never stops; a day's free gift pays what its tile shows, once, across the relaunch too; a day that shows nothing to
# pay pays nothing; and a calendar that the game does not run is told of in the log. The week's dates are the game's
# own, so that each shape runs now.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/side-by-side.bash"
source "$(dirname "$0")/support/ways.bash"
rm -rf ./*.jsonc ./*.log ./*.json ./*.name ./save-* ./*.png
rm -f shapes.tsv
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" \
    --gtest_filter=SevenDaysSignInManagerTest.EveryShapeOfTheServedCalendarPaysEachDaysGiftAsShownOnce >sweep.log
# The week's dates are set here; the gifts of the days after the first two differ from theirs only in their place.
awk -F'\t' '$2 !~ /^"[se]T"/ && $2 !~ /"rS"\[[2-6]\]/' shapes.tsv >picked.tsv
total=$(wc -l <picked.tsv)
((total > 0)) || { echo "the sweep wrote no shape of the calendar" && exit 1; }
most=8
step=$(((total + most - 1) / most))
awk -v step="$step" 'NR % step == 1' picked.tsv >played.tsv
# The edges that the tile must show whole: a first gift of nothing, and one at the cap.
awk -F'\t' '$2 ~ /^"rS"\[0\]\."a": (0|the cap)$/' picked.tsv | grep -vxFf played.tsv >>played.tsv || true
launches=$(wc -l <played.tsv)
echo "$launches launches of $total shapes of the calendar"
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"

# usage: configure N: writes N.jsonc, the game's configuration whose calendar is launch N's shape alone, its dates
# those of the game's own calendars, and without the other events' pop-ups, which would take the calendar's turn.
configure() {
    sed -n "$(($1 + 1))p" played.tsv | cut -f2 >"$1.name"
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"$1.json"
    python3 - "$bundled" "$1.json" >"$1.jsonc" <<'PYTHON'
import json, re, sys
text = open(sys.argv[1]).read()
shape = open(sys.argv[2]).read().strip()
# The configuration's own date words would read the sweep's id "week" as a date.
shape = shape.replace('"week"', '"signin-week"', 1)
# The sweep's own names of the pictures stand for the game's.
shape = shape.replace('"local:bg"', '"https://content.brisklane.example/SignIn/Background.svg"')
shape = shape.replace('"local:h"', '"https://content.brisklane.example/SignIn/Header.svg"')
shape = re.sub(r'"sT": *-?[0-9]+', '"sT": "cycle"', shape, count=1)
shape = re.sub(r'"eT": *-?[0-9]+', '"eT": "cycle+28d"', shape, count=1)
start = text.index('      "7Dsir": [')
end = text.index("\n      ]", start) + len("\n      ]")
text = text[:start] + '      "7Dsir": [' + shape + "]" + text[end:]
for key in ("tLOEs", "lOFILEs", "cOs", "eM"):
    text = text.replace(f'"{key}": [', f'"{key}Off": [', 1)
print(text, end="")
PYTHON
    grep -q '"7Dsir": \[' "$1.jsonc"
}

# A figure as a tile writes it, in full: "1,500" reads 1500 and "1B" a billion.
figure() {
    python3 -c '
import sys
text = sys.stdin.read().strip().replace(",", "").lstrip("+x")
scale = {"K": 1000, "M": 1000000, "B": 1000000000}.get(text[-1:], 1)
number = text[:-1] if scale > 1 else text
print(round(float(number) * scale) if number.replace(".", "", 1).isdigit() else "none")'
}

# usage: gifts N: the currency and the amount of each of the first two days' gifts as the game runs them, "none" for a
# gift that is not a currency, as launch N's shape sends them.
gifts() {
    python3 - "$1.json" <<'PYTHON'
import json, sys
names = {"bar-gold": "GoldBar", "diamond": "Diamond", "dynamite": "Dynamite"}
try:
    gifts = json.loads(open(sys.argv[1]).read())["rS"]
except (ValueError, KeyError, TypeError):
    gifts = None
for day in range(2):
    gift = gifts[day] if isinstance(gifts, list) and day < len(gifts) else None
    ok = isinstance(gift, dict) and str(gift.get("t", "")).upper() == "CURRENCY" and gift.get("v") in names
    print(names[gift["v"]] if ok else "none")
PYTHON
}

# The calendar opened from home, and each gift that it offers taken as a player takes it: the free gift, the video
# gift for a video, then both tapped again.
day() {
    cat <<SCRIPT
$greeted
print sign-in
$(t SignIn)
seconds 2
print state
print sign-in.days
print text.Calendar/Day$1/Amount/Label
shot calendar-$2-day$1.png
$(balances)
$(t SignIn)
seconds 1
print dialog
if dialog == ToastDialogState then tap Confirm
if dialog == RewardDialogState then seconds 1
until dialog == none within 8
seconds 1
$(balances)
$(t WatchVideo)
seconds 1
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
seconds 1
if dialog == ToastDialogState then tap Confirm
if dialog == RewardDialogState then seconds 1
until dialog == none within 40
seconds 1
$(t SignIn)
$(t WatchVideo)
seconds 2
if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept
if dialog == ToastDialogState then tap Confirm
until dialog == none within 40
$(balances)
$(t Close)
until state == HomeState within 10
seconds 1
SCRIPT
}

# usage: trip N: the first two days of launch N's calendar, and a relaunch on the second.
trip() {
    local output again currencies_sent name tile shown refused
    local launch=(--data "save-$1" --set "configuration=$1.jsonc" -)
    name=$(cat "$1.name")
    echo "launch $1: $name"
    output=$("$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" 2>&1 <<SCRIPT
$arrive
$(day 1 "$1")
clock +1d
seconds 2
$(day 2 "$1")
SCRIPT
    ) || { echo "$output" && echo "the game stopped" && return 1; }
    if grep -q "^sign-in=none" <<<"$output" && ! grep -q "^state=SevenDaysSignInState" <<<"$output"; then
        grep -qE "refused|7Dsir" <<<"$output" || { echo "$output" && echo "the calendar is gone without a word"; return 1; }
        echo "no calendar, told"
        return 0
    fi
    mapfile -t currencies_sent < <(gifts "$1")
    # A calendar that home offers shows the gift of the day that it opens on.
    tile=$(grep "^text.Calendar/Day1/Amount/Label=" <<<"$output" | cut -d= -f2- | figure)
    if grep -q "^state=SevenDaysSignInState" <<<"$output" && [[ ${currencies_sent[0]} != none && $tile == none ]]; then
        echo "$output" && echo "the calendar was offered, and opened on a first day that shows no gift" && return 1
    fi
    for d in 1 2; do
        tile=$(grep "^text.Calendar/Day$d/Amount/Label=" <<<"$output" | cut -d= -f2- | figure)
        # The balances printed before the free gift, after it and after the video gift: three a day.
        local first=$(((d - 1) * 3 + 1))
        shown=${currencies_sent[d - 1]}
        if [[ $shown == none ]]; then
            echo "day $d: a gift that is no currency, tile \"$tile\""
            continue
        fi
        # A gift that the balance cannot take whole is refused with a word, and pays nothing.
        refused=$(grep "^dialog=" <<<"$output" | sed -n "${d}p")
        if [[ $refused == "dialog=ToastDialogState" ]]; then
            gained "$output" "$first" "" && gained "$output" "$((first + 1))" "" ||
                { echo "$output" && echo "day $d's refused gift paid" && return 1; }
            echo "day $d: $shown $tile refused with a word, nothing paid"
            continue
        fi
        if [[ $tile == none || $tile == 0 ]]; then
            gained "$output" "$first" "" || { echo "$output" && echo "day $d showed nothing and paid" && return 1; }
            echo "day $d: nothing shown, nothing paid"
            continue
        fi
        gained "$output" "$first" "$shown $tile" ||
            { echo "$output" && echo "day $d's free gift did not pay its tile's $shown $tile" && return 1; }
        # The video gift pays the same again; tapped again, neither pays more.
        gained "$output" "$((first + 1))" "$shown $tile" ||
            { echo "$output" && echo "day $d's video gift did not pay its tile's $shown $tile" && return 1; }
        echo "day $d: $shown $tile free, and again for a video"
    done
    again=$("$BRISKLANE_BIN/playtest" "${launch[@]}" 2>&1 <<SCRIPT
$arrive
$(day 2 "$1-again")
SCRIPT
    ) || { echo "$again" && echo "the game stopped at the relaunch" && return 1; }
    gained "$again" 1 "" && gained "$again" 2 "" ||
        { echo "$again" && echo "the second day paid again after a relaunch" && return 1; }
    echo "relaunched: nothing paid again"
}

for ((n = 0; n < launches; n++)); do
    configure "$n"
    alongside "trip-$n" trip "$n" </dev/null
done
together
