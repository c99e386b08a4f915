# The rankings from a server that sends what no player's run could earn: a 19-digit points value and a name of sixty
# letters. The points stay in their room, shrunk if they must, and the name keeps a size that reads and ends in an
# ellipsis, so that no label of a row runs over another or out of its rectangle.
source "$(dirname "$0")/support/races.bash"
rm -rf player server.log
BRISKLANE_RANKINGS_SECRET=rankings-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
rankings() {
    "$BRISKLANE_BIN/playtest" --data player --set "server=$server" --set signing.rankings=rankings-key "$@" -
}

first_look rankings --profile veteran
entries=$(python3 -c 'import json, sys
long = "Bartholomew_the_Unbelievably_Speedy_Runner_of_Every_Lane_Ever"
print(json.dumps([{"id": "p0", "n": "Mira_Kowalska", "cc": "GB", "ps": 9223372036854775807, "wps": 9223372036854775807},
                  {"id": "p1", "n": long, "cc": "DE", "ps": 3000, "wps": 900},
                  {"id": sys.argv[1], "n": "Zed", "cc": "GB", "ps": 1000, "wps": 700}]))' "$uid")
post rankings "$entries"

for size in 540x960 1080x2400; do
    for language in en ru; do
        rankings --size $size --language $language <<SCRIPT
$open_rankings
expect rankings.rows == 3
tap Global
expect rankings.rows == 3
seconds 1
shot global-$size-$language.png
expect texts.shown has …
expect texts.unfit == none
SCRIPT
    done
done
