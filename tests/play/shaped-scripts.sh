# Names and prices in the scripts that the game's faces lack are drawn by the installed font that has them, shaped by
# its rules as their readers write them: the rankings, served with a name in each script, show each whole and
# unclipped, and the shop sells a pack at a price in each, on one line within its button. Each screen is left as a
# screenshot, to be read beside how the script is written.
source "$(dirname "$0")/support/races.bash"
source "$(dirname "$0")/support/prices.bash"
rm -rf player server.log
BRISKLANE_RANKINGS_SECRET=rankings-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
server_pid=$!
trap 'kill $server_pid' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
signed=(--set "server=$server" --set signing.rankings=rankings-key)

# A name in each script, as its readers write one: Devanagari, Bengali, Gurmukhi, Gujarati, Oriya, Tamil, Telugu,
# Kannada, Malayalam, Sinhala (with the joiner that its "Sri" takes), Myanmar, Khmer, Thai and Lao.
names=("प्रिया शर्मा" "মৌমিতা দত্ত" "ਗੁਰਪ੍ਰੀਤ ਗਿੱਲ" "કિરણ પટેલ" "କେଶବ ମିଶ୍ର" "செல்வி கொடி" "శ్రీను" "ಶ್ರೀಧರ"
    "കെവിൻ" $'\u0DC1\u0DCA\u200D\u0DBB\u0DD3 \u0DB1\u0DD2\u0DB8\u0DBD\u0DCA' "မောင်မောင်" "កើត សុខា" "น้ำฝน ทิพย์" "ແກ້ວມະນີ")
# And two in Arabic script whose letters the game's face for Arabic lacks, which the rankings show joined, as read
# from the screenshot: an Urdu name and one with the rarer letters of Arabic.
joined_names=("عائشہ صدیقہ" "بػب ڑے")
# A price in each, in its own figures where it has them; and in the currencies whose signs or letters none of the
# game's faces and interface fonts has: the Georgian lari, the Armenian dram and the Ethiopian birr.
prices=("सिर्फ़ ₹९९" "৳৯৯.০০" "₹੯੯" "₹૯૯" "₹୯୯" "₹௯௯" "₹౯౯" "₹೯೯" "₹൯൯" "රු. 990.00" "ငွေ ၁,၀၀၀ ကျပ်" "៛៤,០០០"
    "฿๙๙ บาท" "₭໙,໐໐໐" "₾ 2.99" "֏ 490" "ብር 99.00")

# The first launch asks for the rankings, which tells the server the player's id.
to_rankings='until state == HomeState
seconds 2
if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000'
"$BRISKLANE_BIN/playtest" --data player --profile veteran "${signed[@]}" - <<<"$to_rankings"
uid=$(requested_uid)
entries=$(python3 -c 'import json, sys
names = sys.argv[2:]
print(json.dumps([{"id": f"p{i}", "n": name, "cc": "IN", "ps": 3000 - 100 * i, "wps": 900 - 10 * i}
                  for i, name in enumerate(names)] + [{"id": sys.argv[1], "n": "Zed", "cc": "GB", "ps": 10, "wps": 1}]))' \
    "$uid" "${names[@]}" "${joined_names[@]}")
post rankings "$entries"

# The list shows the first eleven rows, and the others once it is scrolled.
expect_names() {
    local name
    for name in "$@"; do echo "expect texts.shown has \"$name\""; done
}
"$BRISKLANE_BIN/playtest" --data player "${signed[@]}" - <<SCRIPT
$to_rankings
tap Global
expect rankings.rows == $((${#names[@]} + ${#joined_names[@]} + 1))
seconds 1
$(expect_names "${names[@]:0:11}")
expect texts.unfit == none
shot rankings-top.png
drag 270 800 270 200
seconds 2
$(expect_names "${names[@]:11}")
expect texts.unfit == none
shot rankings-below.png
SCRIPT

# A price that no installed font draws (Makasar) sells nothing, and the shop says why, in every language: not that the
# store cannot be reached.
undrawn_price() {
    "$BRISKLANE_BIN/playtest" --data "save-undrawn-$1" --language "$1" "${options[@]}" --set "price=$2" - <<SCRIPT
$arrive
$greeted
$reach
expect texts.shown has "$3"
expect texts.shown lacks "$4"
expect texts.unfit == none
shot undrawn-$1.png
SCRIPT
}
# Each price in the shop's first pack, four launches side by side, each into price-N.log, which a failure shows.
price_configurations
price_place shop-pack
play_price() {
    "$BRISKLANE_BIN/playtest" --data "save-price-$1" "${options[@]}" --set "price=${prices[$1]}" - <<SCRIPT
$arrive
$greeted
$reach
$open
expect lines.$label has "${prices[$1]}"
expect texts.unfit == none
shot price-$1.png
SCRIPT
}
# Plays every fourth price from the LANEth on, in turn, and shows the log of each that fails.
play_lane() {
    local i pid status=0
    for ((i = $1; i < ${#prices[@]}; i += 4)); do
        rm -rf "save-price-$i"
        play_price "$i" >"price-$i.log" 2>&1 &
        pid=$!
        wait "$pid" || { cat "price-$i.log" && echo "Failed at ${prices[i]}" && status=1; }
    done
    return $status
}
pids=() status=0
for lane in 0 1 2 3; do
    play_lane $lane &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

# Then the price that no font draws, in four of the languages, side by side, each into undrawn-LANGUAGE.log.
texts=$(dirname "$0")/../../content/Localizations
text_of() { sed -n "s/^$1: \"\\?\([^\"]*\)\"\\?\$/\\1/p" "$texts/$2/Shop.texts"; }
pids=()
for language in en de ru ja; do
    {
        undrawn_price "$language" $'\U00011ee0 2.99' "$(text_of iap.prices_undrawn "$language")" \
            "$(text_of iap.unavailable "$language")" >"undrawn-$language.log" 2>&1 ||
            { cat "undrawn-$language.log" && echo "Failed in $language" && false; }
    } &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
