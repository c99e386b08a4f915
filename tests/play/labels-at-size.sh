# The labels that a player once read as fine print read at no less than .7 of the size that their screen gives them, in
# every language that a player may choose, and at the tallest phone's shape in the languages whose words run longest:
# the game wall's name, once squeezed beside the three balances (Russian's and Vietnamese's at .48, English's at .56), now
# on two lines there where one would not read;
# the hub's ad badge when a hub turns ad labels on, once at .50 to .62 and dark on orange-red; the token event's
# video button (Russian's "Watch" at .43); home's Go, in Russian at .57. Each screen's shot passes its checks too, which
# hold every label to the floor of the screenshots: the race rankings with the rows that a server ranks, and the
# premium wheel that a roulette event puts on home's video chest, among them.
source "$(dirname "$0")/support/languages.bash"
source "$(dirname "$0")/support/side-by-side.bash"
source_root=$(cd "$(dirname "$0")/../.." && pwd)
least=0.7
wall=DynamicTemplate/Canvas/Slide/Content/Header/Row/Title
badge=HubMapState/Screen/Canvas/Content/Panel/Ad/Label
watch=DP_TokenEvent/Layout/List/Content/Video/Panel/Watch/Face/Label
go=Home/Home/Screen/Canvas/Content/Buttons/Bottom/Go/Button/Face/Run/Go
sed 's|"showAdLabel": false|"showAdLabel": true|' "$source_root/content/Desktop/Hub.json" >hub-ads.json
grep -q '"showAdLabel": true' hub-ads.json
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$source_root/content/Configuration/Bundled.jsonc" >quiet.jsonc
# A roulette event all through the cycle, which makes the video chest's wheel the premium one, with its outfits.
icon='"iU": "https://content.brisklane.example/Roulette/'
wheel_event='"rEs": [{"sT": "cycle@clock", "eT": "cycle+28d@clock", "fS": false, "cs": ['`
    `'{"id": "police_lumi", "p": 400, '"$icon"'police_lumi.svg"}, '`
    `'{"id": "police_bodo", "p": 600, '"$icon"'police_bodo.svg"}]}]'
sed "s|^    // Off for as long as they are absent: roulette events (\"rEs\", \"dREs\").|    , $wheel_event|" quiet.jsonc \
    >wheel.jsonc
grep -q '"rEs": \[{' wheel.jsonc
# The race rankings' rows, from the local backend, which ranks twenty players.
source "$(dirname "$0")/support/races.bash"
BRISKLANE_RANKINGS_SECRET=rankings-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
backend=$!
# The backend serves until the sweep is over, and is then ended.
trap 'kill $backend; wait $backend || true' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
players=$(twenty_players nobody)
python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' \
    "$server/control/rankings" "$players"

runs=()
for language in "${all_languages[@]}"; do runs+=("$language 540x960"); done
for language in ru vi de fr; do runs+=("$language 1080x2400"); done
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    apart "$language-$size-wall" --profile veteran --set store-group=googleplay --set hub=hub-ads.json \
        --set configuration=quiet.jsonc --language "$language" --size "$size" <<SCRIPT
until state == HomeState within 30
seconds 2
if state == SevenDaysSignInState then tap Close
if dialog != none then key escape
seconds 1
print letters.$go
shot $language-$size-home.png
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 1
expect shown.$wall == yes
print letters.$wall
shot $language-$size-wall.png
tap Content/hub
until hub.input == open within 12
seconds 3
print letters.$badge
shot $language-$size-hub.png
SCRIPT
    # The video row lies under the free tokens' card, a drag down the list, where the desktop's own store offers
    # videos.
    width=${size%x*} height=${size#*x}
    apart "$language-$size-token" --profile veteran --set configuration=wheel.jsonc --language "$language" \
        --size "$size" --set "server=$server" --set signing.rankings=rankings-key <<SCRIPT
until state == HomeState within 30
seconds 2
if state == SevenDaysSignInState then tap Close
if dialog != none then key escape
seconds 1
tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
seconds 1
expect rankings.rows == 21
shot $language-$size-rankings.png
tap Close
until state == HomeState within 10
seconds 3
tap GoToOrrinsYard
seconds 3
if dialog != none then key escape
seconds 1
tap OpenTokenEvent
until state == TokenEventState within 30
seconds 3
if dialog != none then key escape
seconds 1
drag $((width / 2)) $((height * 8 / 10)) $((width / 2)) $((height * 2 / 10))
seconds 2
expect shown.$watch == yes
print letters.$watch
shot $language-$size-token.png
tap Close
until state == HomeState within 10
seconds 2
if dialog != none then key escape
seconds 1
expect chest.look == premium
tap $((width * 760 / 1000)) $((height * 682 / 1000))
until dialog == RewardWatchVideoDialogState within 10
tap Accept
until state == RouletteState within 20
seconds 3
shot $language-$size-premium-wheel.png
SCRIPT
done
together
status=0
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    while IFS='=' read -r key value; do
        awk -v value="$value" -v least="$least" 'BEGIN { exit !(value >= least) }' && continue
        echo "In $language at $size ${key#letters.} draws its letters at $value of their size, below $least."
        status=1
    done < <(cat "$language-$size-wall.log" "$language-$size-token.log" | grep '^letters\.')
    (($(cat "$language-$size-wall.log" "$language-$size-token.log" | grep -c '^letters\.') == 4)) ||
        { echo "In $language at $size a label was not read." && status=1; }
done
((status == 0)) && echo "${#runs[@]} launches: every label at $least of its size or more"
exit $status
