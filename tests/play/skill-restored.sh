# A game restored from the backend brings its own ranking of the player's skill, which the boss fight follows from then
# on, and not the ranking of the game that it replaced.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}

post conflict/409 '{"gBB": 5000, "hS": 12000, "uPD": {"dR": 3}}'
"$BRISKLANE_BIN/playtest" --data save --set "server=$server" --profile unskilled - <<SCRIPT
until state == HomeState
expect skill == easy
tap Settings
tap Udid
seconds 10
tap Close
# On the way home the cascade offer's road (once a day) and the extraction event's screen (once a week) may greet the
# player, one at a time; the player closes each.
seconds 2
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close
until state == RestoreState
seconds 2
tap ContinueOldGame
tap ConfirmContinueOldGame
until state == HomeState
expect currency.bar-gold == 5000
expect skill == hard
SCRIPT
