# A server that ranks 8,000 players: each ranking is read no further than the rows that its screen lists, and the screen
# draws only the rows in sight, so that the frame that shows it and the memory that it takes stay those of a short one.
# The player stands 150th this week: the list is taken at the top, in the middle and at the player's own row.
source "$(dirname "$0")/support/races.bash"
rm -rf player server.log
BRISKLANE_RANKINGS_SECRET=rankings-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], open(sys.argv[2], "rb").read(),
                                                  {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
rankings() {
    "$BRISKLANE_BIN/playtest" --data player --set "server=$server" --set signing.rankings=rankings-key "$@" -
}

# The player takes the name Zed in the race lobby, and the first look at the rankings tells the server who asks.
rankings --profile veteran <<SCRIPT
$to_race
until state == RaceConsumableSelectionState within 5
tap Close
until state == HomeState within 10
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
SCRIPT
uid=$(requested_uid)
python3 -c 'import json, sys
names = ["Mira_K", "Tomasz88", "Lulu", "kenji.run", "NoraJ", "Rafa_BR", "sunnyside", "Ayla", "Giulio", "Linnea"]
countries = ["GB", "DE", "FR", "JP", "BR", "US", "IT", "SE"]
players = [{"id": f"p{i}", "n": f"{names[i % 10]}{i}", "cc": countries[i % 8], "ps": 10**7 - i, "wps": 2 * (10**6 - i)}
           for i in range(8000)]
print(json.dumps(players + [{"id": sys.argv[1], "n": "Zed", "cc": "GB", "ps": 0, "wps": 2 * (10**6 - 149) + 1}]))' \
    "$uid" >players.json
post rankings players.json

# Short drags, each once the list has come to rest, until the row of RANK is drawn.
down_to() { for _ in $(seq 80); do echo "if rankings.last-drawn < $1 then drag 270 700 270 500"; echo "seconds 0.5"; done; }
for size in 540x960 1200x1500; do
    rankings --size $size <<SCRIPT >"stats-$size.txt" || { cat "stats-$size.txt" && exit 1; }
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
print sanitizers
stats
tap LeaderBoardMenu
until state == RankingsState within 5
until rankings.loading == no within 3000
seconds 1
stats
expect rankings.filter == Weekly
expect rankings.rows == 200
expect rankings.first-drawn == 1
expect rankings.views <= 16
shot top-$size.png
$(down_to 80)
expect rankings.first-drawn > 60
expect rankings.views <= 16
shot middle-$size.png
$(down_to 152)
expect rankings.first-drawn <= 150
expect rankings.last-drawn >= 150
expect rankings.views <= 16
shot own-row-$size.png
tap Global
expect rankings.rows == 200
expect rankings.first-drawn == 1
SCRIPT
    output=$(<"stats-$size.txt")
    echo "$output"
    # The frame that lists the rankings, and the memory of the launch to its peak, against those of home before it; an
    # instrumented build's frame is as many times slower as its limits are longer.
    python3 -c 'import json, sys
home, shown = [json.loads(line) for line in sys.argv[1].splitlines() if line.startswith("{")][:2]
grown = shown["rss_peak_mb"] - home["rss_peak_mb"]
if shown["frame_ms_max"] > 150 * int(sys.argv[3]) or (sys.argv[2] == "none" and grown > 40):
    sys.exit("The rankings cost a %.0f ms frame and %.0f MB more at their peak" % (shown["frame_ms_max"], grown))' \
        "$output" "$(sed -n 's/^sanitizers=//p' <<<"$output")" "${BRISKLANE_TIME_SCALE:-1}"
done
