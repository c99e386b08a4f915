# The player's names read at their size with the longest names a player can save: 18 letters W, as many as the
# nickname box takes, and long Devanagari and Thai names, at a phone's sizes, on the arena yard's name button and the
# settings' row of the player. A name longer than its label is cut to fit at no less than .7 of its letters, where
# the button drew it at .44 of them and the row at .63.
least=0.70
labels=(Middle/Name/Face/Label Player/Card/Value)
rm -rf named
"$BRISKLANE_BIN/playtest" --data named --profile veteran - <<SCRIPT || exit 1
until state == HomeState within 20
seconds 3
tap ObstacleArena
seconds 3
kill
SCRIPT

# saved FOLDER NAME: a copy of that save in FOLDER, with NAME as the name and the arena name that it keeps.
saved() {
    rm -rf "$1" && cp -r named "$1"
    python3 - "$1/stores.db" "$2" <<'PYTHON'
import json, sqlite3, sys
database = sqlite3.connect(sys.argv[1])
where = "store = 'com.korvalen.brisklane.preferences' AND key = 'ObstacleArenaManager.PlayerName'"
assert database.execute(f"UPDATE entries SET value = ? WHERE {where}", (sys.argv[2],)).rowcount == 1
where = "store = 'com.korvalen.enterprise.persistence' AND key = '0'"
record = json.loads(database.execute(f"SELECT value FROM entries WHERE {where}").fetchone()[0])
record["n"] = sys.argv[2]
database.execute(f"UPDATE entries SET value = ? WHERE {where}", (json.dumps(record),))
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
tap Settings
until state == SettingsState
seconds 1.5
print lines.${labels[1]}
print letters.${labels[1]}
expect texts.unfit == none
shot $kind-$size-settings.png
tap Close
until state == HomeState within 5
seconds 2
tap ObstacleArena
seconds 3
print lines.${labels[0]}
print letters.${labels[0]}
expect texts.unfit == none
shot $kind-$size-arena.png
kill
SCRIPT
        for label in "${labels[@]}"; do
            value=$(sed -n "s|^letters\.$label=||p" "$kind-$size.log")
            awk -v value="$value" -v least="$least" 'BEGIN { exit !(value != "" && value >= least) }' && continue
            echo "At $size the $kind name in $label draws its letters at ${value:-no} share of their size, below $least."
            status=1
        done
    done
    for label in "${labels[@]}"; do
        grep -q "^lines\.$label=W*…$" "longest-$size.log" || { echo "At $size $label did not cut the longest name." && status=1; }
    done
done
((status == 0)) && echo "6 launches: the player's names at $least of their size or more"
exit $status
