# A veteran (100,000 bars, 500 diamonds, 1,000 dynamite) meets a document and a backend that give amounts no field can
# mean. The token event's custom deals of 2147483647 bars, -100 tokens, -500 bars and "gems" are not offered, and the
# fair deal beside them sells as it shows; the cascade offer's first deal, of -999,999,999 gold, is passed over and
# reported, and the offer goes on from the deal after it, offline too; weekly prizes of -500 diamonds, 2^31-1 dynamite,
# "gems" and of no currency at all (which is no dynamite) are left out of what the race yard pays, and a prize of nothing
# but "gems" settles the week without a word; the game wall's gold every -4 hours is not offered. The balances hold
# across relaunches but for what was paid rightly.
deal() { printf '{"n": "%s", "pC": "%s", "pA": %s, "r": {"t": "CURRENCY", "v": "%s", "a": %s}}' "$@"; }
deals="$(deal max free 0 bar-gold 2147483647), $(deal below token -100 token 300), $(deal take free 0 bar-gold -500),"
deals+=" $(deal gems free 0 gems 5), $(deal fair token 100 bar-gold 700)"
sed -e "s|\(\"t\": \"neon-rush\", \"sT\": \"cycle@clock\", \"eT\": \"cycle+7d@clock\", \"dID\": 7\)|\1, \"tEOC\": {\"dV\": \"custom\", \"d\": [$deals]}|" \
    -e 's|{"t": "CURRENCY", "v": "bar-gold", "a": 300}|{"t": "CURRENCY", "v": "bar-gold", "a": -999999999}|' \
    -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >hostile.jsonc
grep -q '"n": "fair"' hostile.jsonc
grep -q '"a": -999999999' hostile.jsonc
rm -rf save server.log
BRISKLANE_RANKINGS_SECRET=weekly-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
# The first launch starts from the veteran's game; the later ones go on from the save alone.
play() {
    local profile=()
    [[ -d save ]] || profile=(--profile veteran)
    "$BRISKLANE_BIN/playtest" "${profile[@]}" --data save --set configuration=hostile.jsonc --set "server=$server" \
        --set signing.rankings=weekly-key "$@" -
}
home='until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8'
# The token event's tokens are its own, and go with its week.
balances() {
    printf 'expect currency.%s == %s\n' bar-gold "$1" diamond "$2" dynamite "$3"
}
deal=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn

play <<SCRIPT
$home
$(balances 100000 500 1000)
expect button.OpenCascadeOffer == yes
expect cascade-offer.next == video
expect reports.-999999999 == 1
grant token 500
tap OpenTokenEvent
until state == TokenEventState
seconds 2
shot deals.png
expect texts.shown has "6 days | 700 | 100 | Get more tokens"
tap $deal/Left/Buy
until dialog == RewardDialogState
$(balances 100700 500 1000)
expect currency.token == 400
tap RewardDialogState/Dimmer
until dialog == none
tap Close
until state == HomeState within 10
SCRIPT

# The week's prizes, and then a week whose only prize names a currency that the game lacks.
post weekly-reward '{"tId": "week-0", "t": 1, "tCP": 5, "pRs": [{"v": "diamond", "a": -500},
    {"v": "dynamite", "a": 2147483647}, {"v": "gems", "a": 5}, {"v": "", "a": 3}, {"a": 4},
    {"v": "dynamite", "a": 50}]}'
play <<SCRIPT
$(balances 100700 500 1000)
tap OpenMultiplayerYard
seconds 3
clock +156h
until dialog == WeeklyRacingRewardDialogState within 3000
seconds 2
shot prize.png
$(balances 100700 500 1050)
tap Confirm
until dialog == none within 3
until weekly.state == 0 within 3000
SCRIPT
post weekly-reward '{"tId": "week-1", "t": 1, "tCP": 5, "pRs": [{"v": "gems", "a": 5}]}'
play <<SCRIPT
$home
tap OpenMultiplayerYard
seconds 3
clock +168h
until weekly.tournament == week-2 within 3000
expect weekly.state == 0
expect dialog == none
$(balances 100700 500 1050)
SCRIPT
# The game wall's gold every -4 hours is no reward at all; the wall shows its games.
sed 's|"rE": true, "rA": 50, "rIH": 4,|"rE": true, "rA": 50, "rIH": -4,|' hostile.jsonc >wall.jsonc
grep -q '"rIH": -4' wall.jsonc
play --set store-group=googleplay --set configuration=wall.jsonc <<SCRIPT
$home
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5
seconds 1
expect shown.Content/reward == none
shot wall.png
tap Close
until state == HomeState within 10
$(balances 100700 500 1050)
SCRIPT
# Offline, as the game that stopped at every launch was.
play <<SCRIPT
network off
$home
tap OpenMultiplayerYard
seconds 5
expect dialog == none
expect cascade-offer == reward-track
expect cascade-offer.next == video
$(balances 100700 500 1050)
SCRIPT
