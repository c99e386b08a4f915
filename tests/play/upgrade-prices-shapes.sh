# The yards' prices served by the backend in the shapes that the unit sweep of the upgrade prices makes of the table
# from its records' keys (UpgradePricesTest's sweep writes them): the list whole in each of its shapes (emptied, cut to
# one, with a hole, with an entry that the game does not know, with its first entry twice, without its last), and its
# first step in a currency that the game lacks. Each launch serves one shape and plays the yard's screen: each track of
# the first yard's row shows the server's price, one more than the game's own at every step ("51 | 61 | 81 | 2"), or
# the game's own ("50 | 60 | 80 | 1") where the table or the track was refused, told; never a later step's. Its first
# upgrade takes the price that the row shows, once, and the game never stops.
source "$(dirname "$0")/support/shop.bash"
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf files server.log shapes.tsv ./*.jsonc ./*.log
mkdir files
sweep=UpgradePricesTest.EveryShapeOfTheYardsAndThePowersTablesPricesEachStepAsTheServerOrTheGame
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
# The list's own shapes, and its first step in a currency that the game lacks: an entry's other shapes change one step
# alone, which the unit sweep holds.
grep -P '^QV_YARD_ADDONS\tthe list (emptied|cut to one|with a hole|with an entry|with \[0\] twice|missing \[[1-9]|\[0\]\."c")' \
    shapes.tsv >played.tsv
(($(wc -l <played.tsv) >= 7)) || { cat sweep.log && echo "the sweep wrote too few shapes of the yards' table" && exit 1; }

"$BRISKLANE_BIN/local_backend" --port 0 --static files >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"

# usage: trip N: launch N's shape served; the launch that downloads the table, then the one that plays the yard's
# screen from the cache.
trip() {
    local name output row price before after
    name=$(sed -n "$(($1 + 1))p" played.tsv | cut -f2)
    sed -n "$(($1 + 1))p" played.tsv | cut -f3 >"files/$1.json"
    sed -e "0,/^{/s|^{|{\n  \"cIsCs\": [{\"t\": \"QV_YARD_ADDONS\", \"u\": \"$server/static/$1.json\", \"sha\": \"$(sha256sum "files/$1.json" | cut -d' ' -f1)\"}],|" \
        "$bundled" >"$1.jsonc"
    local launch=(--data "save-$1" --set "server=$server" --set "configuration=$1.jsonc" -)
    "$BRISKLANE_BIN/playtest" --profile veteran "${launch[@]}" <<<$'until state == HomeState\nseconds 5' >"first-$1.log" 2>&1 ||
        { cat "first-$1.log" && echo "$name: the game stopped" && return 1; }
    output=$("$BRISKLANE_BIN/playtest" "${launch[@]}" <<'SCRIPT'
until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
until dialog == none within 5
tap Build
until state == YardUpgradeState
seconds 2
print texts.shown
print currency.bar-gold
tap Row0/Card/Button
seconds 3
print currency.bar-gold
tap Row0/Card/Button
seconds 3
tap Close
until state == HomeState within 10
SCRIPT
    ) || { echo "$output" && echo "$name: the game stopped" && return 1; }
    row=$(grep -o 'Riverside Cottage | [0-9]* | [0-9]* | [0-9]* | [0-9]*' <<<"$output" | head -1)
    local servers=(51 61 81 2) own=(50 60 80 1) prices track
    read -ra prices <<<"$(cut -d'|' -f2- <<<"$row" | tr -d '|')"
    ((${#prices[@]} == 4)) || { echo "$output" && echo "$name: no row of the first yard" && return 1; }
    for track in 0 1 2 3; do
        [[ ${prices[track]} == "${servers[track]}" ]] && continue
        [[ ${prices[track]} == "${own[track]}" ]] ||
            { echo "$output" && echo "$name: \"$row\" is neither the server's price nor the game's own" && return 1; }
        grep -qF 'The item table "QV_YARD_ADDONS" was refused' "first-$1.log" ||
            grep -qF "The yard \"yard_orrin\"'s track $((track + 1)) was refused" "first-$1.log" ||
            { echo "$name: track $((track + 1)) has the game's own price, and no word of why" && return 1; }
    done
    price=$(cut -d'|' -f2 <<<"$row" | tr -d ' ')
    read -r before after <<<"$(grep '^currency.bar-gold=' <<<"$output" | cut -d= -f2 | tr -d , | paste -sd' ')"
    ((before - after == price)) || { echo "$output" && echo "$name: the upgrade took $((before - after)), not $price" && return 1; }
    echo "$name: $row, the upgrade took $price"
}

launches=$(wc -l <played.tsv)
for ((n = 0; n < launches; n++)); do alongside "trip-$n" trip "$n" </dev/null; done
together
cat trip-*.log
