# The labels widened for text from outside read at their size with what the game writes in them itself, in every
# language: the crossed-out price of a shop offer in the Chinese stores, where the game follows the store's bare
# amount with the yuan's unit in the player's language ("648 юаней"), and the race lobby's tag over a player whose name
# no font here draws, "(no name)" in the player's words. The longest text that reaches each is cut to fit on its line:
# a price of 300 nines, and a name of 18 letters W, as many as the nickname box takes, at no less than the floor of the
# screenshots, .7 of its letters, where it was drawn at .41. So is a game wall app's name longer than its tile, which
# was drawn at .35.
source "$(dirname "$0")/support/languages.bash"
source "$(dirname "$0")/support/prices.bash"
source "$(dirname "$0")/support/races.bash"
source "$(dirname "$0")/support/side-by-side.bash"
least=0.70
previous=Shop/Canvas/Content/Store/List/Content/Container/Offer/Previous
tag=Canvas/Tags/Player/Name
tile=Content/com.korvalen.tumbletown/Label
price_configurations
sed 's|"n": "Tumble Town"|"n": "Tumble Town: Lantern Harbour Adventures"|' starter.jsonc >long-names.jsonc
grep -q 'Lantern Harbour' long-names.jsonc

# A veteran who has named itself once, so that the race yard asks no more.
rm -rf named
"$BRISKLANE_BIN/playtest" --data named --profile veteran - <<SCRIPT || exit 1
$to_race
until state == RaceConsumableSelectionState within 5
SCRIPT

# saved FOLDER NAME: a copy of that save in FOLDER, with NAME as the name that it keeps.
saved() {
    rm -rf "$1" && cp -r named "$1"
    python3 - "$1/stores.db" "$2" <<'PYTHON'
import json, sqlite3, sys
database = sqlite3.connect(sys.argv[1])
where = "store = 'com.korvalen.enterprise.persistence' AND key = '0'"
record = json.loads(database.execute(f"SELECT value FROM entries WHERE {where}").fetchone()[0])
record["n"] = sys.argv[2]
database.execute(f"UPDATE entries SET value = ? WHERE {where}", (json.dumps(record),))
database.commit()
PYTHON
}

# The steps that open the game wall, which the Chinese stores have not got, and shoot it as NAME-wall.png.
wall() {
    cat <<SCRIPT
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 1
expect lines.$tile has "…"
print letters.$tile
expect texts.unfit == none
shot $1-wall.png
key escape
until state == HomeState within 5
$greeted
SCRIPT
}

# The script of a launch on the save NAME: the shop's offer at a discount and the race lobby, after the game wall
# where NAME is of the longest texts, each shot as NAME-wall.png, NAME-shop.png and NAME-lobby.png, each label of
# theirs whole, and the labels' sizes printed.
visit() {
    cat <<SCRIPT
$arrive
$greeted
until state == HomeState within 10
seconds 1
$(if [[ $1 == longest-* ]]; then wall "$1"; fi)
$(price_shop 1)
expect shown.$previous == yes
print lines.$previous
print letters.$previous
expect texts.unfit == none
shot $1-shop.png
tap Close
until state == HomeState within 5
$greeted
tap OpenMultiplayerYard
seconds 3
tap PlayGame
until state == RaceConsumableSelectionState within 5
seconds 1
print lines.$tag
print letters.$tag
expect texts.unfit == none
shot $1-lobby.png
kill
SCRIPT
}

options=(--set zone=UTC --set time=2027-01-25T11:00:00Z --set configuration=long-names.jsonc)
makasar=$'\U00011ee0\U00011ee1\U00011ee2'
runs=()
for language in "${all_languages[@]}"; do runs+=("$language 540x960"); done
for language in ru de; do runs+=("$language 1080x2400"); done
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    saved "$language-$size" "$makasar"
    alongside "$language-$size-run" "$BRISKLANE_BIN/playtest" --data "$language-$size" "${options[@]}" \
        --set store-group=chinageneral --set price=648 --language "$language" --size "$size" - \
        < <(visit "$language-$size")
done
longest=$(printf 'W%.0s' {1..18})
for size in 540x960 1080x2400; do
    saved "longest-$size" "$longest"
    alongside "longest-$size-run" "$BRISKLANE_BIN/playtest" --data "longest-$size" "${options[@]}" \
        --set "price=$price_nines" --set store-group=googleplay --language ru --size "$size" - < <(visit "longest-$size")
done
together || exit 1

status=0
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    log=$language-$size-run.log
    grep -q "^lines\.$previous=648" "$log" || { echo "In $language at $size the previous price was not 648 and its unit." && status=1; }
    while IFS='=' read -r key value; do
        awk -v value="$value" -v least="$least" 'BEGIN { exit !(value >= least) }' && continue
        echo "In $language at $size ${key#letters.} draws its letters at $value of their size, below $least."
        status=1
    done < <(grep '^letters\.' "$log")
    (($(grep -c '^letters\.' "$log") == 2)) || { echo "In $language at $size a label was not read." && status=1; }
done
for size in 540x960 1080x2400; do
    for label in "$tile" "$tag"; do
        value=$(sed -n "s|^letters\.$label=||p" "longest-$size-run.log")
        awk -v value="$value" -v least="$least" 'BEGIN { exit !(value != "" && value >= least) }' && continue
        echo "At $size the longest text of $label draws its letters at ${value:-no} share of their size, below $least."
        status=1
    done
    grep -q "^lines\.$previous=US\\\$9*…$" "longest-$size-run.log" || { echo "At $size the long price was not cut to fit." && status=1; }
    grep -q "^lines\.$tag=W*…$" "longest-$size-run.log" || { echo "At $size the longest name was not cut to fit." && status=1; }
done
((status == 0)) && echo "${#runs[@]} launches: the game's own words at $least of their size or more"
exit $status
