# What the playtests against the local backend share. `start_backend [VAR=VALUE...]` starts it on a free port in the
# background, with those variables set, until the script ends, and sets `server` to its address; `post PATH JSON` sends
# it one of its control requests (docs/local-backend.md), and `fetch PATH` prints what one answers; `$send_record` is a
# veteran's taps from home that send the record (the settings' player id) and come back past the screens that may greet
# the player on the way, the cascade offer's road (once a day) and the extraction event's (once a week).
start_backend() {
    env "$@" "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
    backend=$!
    trap 'kill $backend' EXIT
    until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
}

post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}

fetch() {
    python3 -c 'import sys, urllib.request as r
print(r.build_opener(r.ProxyHandler({})).open(sys.argv[1]).read().decode())' "$server/control/$1"
}

send_record='until state == HomeState
tap Settings
tap Udid
seconds 10
tap Close
seconds 2
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close'
