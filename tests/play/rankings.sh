# The race rankings against the local backend, from the race yard's leaderboard button: each filter lists what the
# server ranks (the local one only the players of the player's country), the player's own row among them and the
# player's standing pinned at the foot; a server that ranks nobody says that nobody is ranked yet, and a wrong signing
# constant, no network and no server say that the rankings cannot be had. The screens with rankings are taken at three
# sizes.
source "$(dirname "$0")/support/races.bash"
rm -rf player
# The same without a tournament this week.
sed 's|"sD": "week", "eD": "week+7d"|"sD": "week+7d", "eD": "week+7d"|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-tournament.jsonc
rm -f server.log
BRISKLANE_RANKINGS_SECRET=rankings-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}

# The backend answers a worker that runs in real time, which the game clock far outruns: hence the long waits.
rankings() {
    "$BRISKLANE_BIN/playtest" --data player "$@" -
}
signed=(--set "server=$server" --set signing.rankings=rankings-key)
open='until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000'

# The player takes the name Zed in the race lobby and leaves it; the server ranks nobody yet.
rankings --profile veteran "${signed[@]}" <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
tap Close
until state == HomeState within 10
$(echo "$open" | tail -n +4)
expect rankings.error == yes
expect texts.shown has "No one is ranked yet. Race to be the first!"
expect rankings.rows == 0
SCRIPT
uid=$(requested_uid)
players=$(twenty_players "$uid")
post rankings "$players"

row=Rankings/Canvas/Content/Player
shots() {
    # A weekly tournament runs, so the weekly ranks come first, in place of the local ones.
    rankings --size "$1" "${signed[@]}" <<SCRIPT
$open
expect rankings.error == no
expect rankings.filter == Weekly
expect rankings.rows == 21
expect shown.$row == yes
expect text.$row/Name == Zed
expect text.$row/Share == "You are in the top 14.3%"
# The pinned row gives the points that the server ranks, as the player's row in the list does, not the record's.
expect text.$row/Points/Label == 700
seconds 1
shot weekly-$1.png
tap Global
expect rankings.filter == Global
expect rankings.rows == 21
expect text.$row/Share == "You are in the bottom 50%"
expect text.$row/Points/Label == 1,000
seconds 1
shot global-$1.png
# Down to the player's own row, where the list ends above the pinned one.
drag 270 800 270 100
drag 270 800 270 100
drag 270 800 270 100
seconds 2
shot global-end-$1.png
tap Close
until state == HomeState within 5
SCRIPT
    rankings --size "$1" "${signed[@]}" --set configuration=no-tournament.jsonc <<SCRIPT
$open
expect rankings.filter == Local
expect rankings.rows == 7
seconds 1
shot local-$1.png
tap Global
expect rankings.rows == 21
tap Local
expect rankings.rows == 7
SCRIPT
}
shots 540x960
shots 1080x2400
shots 1200x1500

# Nobody of the player's country is ranked: switched to the local filter, the message stands alone, with no row of the
# global list left under it and no pinned row.
players=$(twenty_players "$uid" | sed 's/"GB"/"NO"/g')
post rankings "$players"
rankings "${signed[@]}" --set configuration=no-tournament.jsonc <<SCRIPT
$open
expect rankings.filter == Local
expect rankings.error == yes
expect texts.shown has "No one is ranked yet. Race to be the first!"
tap Global
expect rankings.error == no
expect rankings.rows == 21
expect shown.$row == yes
tap Local
expect rankings.error == yes
expect rankings.rows == 0
expect shown.$row != yes
SCRIPT

refused() {
    local name=$1
    shift
    rankings "$@" <<SCRIPT
$open
expect rankings.error == yes
expect texts.shown has "No rankings right now. Check your connection and try again."
seconds 1
shot error-$name.png
expect rankings.rows == 0
tap Global
expect rankings.error == yes
tap Close
until state == HomeState within 5
SCRIPT
}
# The server refuses a request signed with another constant.
refused wrong-key --set "server=$server" --set signing.rankings=not-the-key
# No server at all, the default.
refused no-server --set signing.rankings=rankings-key
# No network: the rankings are not asked for.
rankings "${signed[@]}" <<SCRIPT
until state == HomeState
network off
$(echo "$open" | tail -n +2)
expect rankings.error == yes
SCRIPT
