# The arena yard's name button reads at its size with the longest names a player can save: 18 letters W, as many as
# the nickname box takes, and long Devanagari and Thai names, at a phone's sizes. A name longer than the button is
# cut to fit at no less than .7 of its letters, where it was drawn at .44 of them.
least=0.70
label=Middle/Name/Face/Label
rm -rf named
"$BRISKLANE_BIN/playtest" --data named --profile veteran - <<SCRIPT || exit 1
until state == HomeState within 20
seconds 3
tap ObstacleArena
seconds 3
kill
SCRIPT

# saved FOLDER NAME: a copy of that save in FOLDER, with NAME as the arena name that it keeps.
saved() {
    rm -rf "$1" && cp -r named "$1"
    python3 - "$1/stores.db" "$2" <<'PYTHON'
import sqlite3, sys
database = sqlite3.connect(sys.argv[1])
where = "store = 'com.korvalen.brisklane.preferences' AND key = 'ObstacleArenaManager.PlayerName'"
assert database.execute(f"UPDATE entries SET value = ? WHERE {where}", (sys.argv[2],)).rowcount == 1
database.commit()
PYTHON
}

status=0
longest=$(printf 'W%.0s' {1..18})
names=("longest $longest" "devanagari किरण शर्मा किरण शर्मा" "thai ณัฐวุฒิ ศรีสุวรรณวงศ์")
for size in 540x960 1080x2400; do
    for entry in "${names[@]}"; do
        read -r kind name <<<"$entry"
        saved "$kind-$size" "$name"
        "$BRISKLANE_BIN/playtest" --data "$kind-$size" --size "$size" - >"$kind-$size.log" <<SCRIPT || status=1
until state == HomeState within 20
seconds 3
tap ObstacleArena
seconds 3
print lines.$label
print letters.$label
expect texts.unfit == none
shot $kind-$size.png
kill
SCRIPT
        value=$(sed -n "s|^letters\.$label=||p" "$kind-$size.log")
        awk -v value="$value" -v least="$least" 'BEGIN { exit !(value != "" && value >= least) }' ||
            { echo "At $size the $kind name draws its letters at ${value:-no} share of their size, below $least." && status=1; }
    done
    grep -q "^lines\.$label=W*…$" "longest-$size.log" || { echo "At $size the longest name was not cut to fit." && status=1; }
done
((status == 0)) && echo "6 launches: the arena's name at $least of its size or more"
exit $status
