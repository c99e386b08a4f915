# Against the local backend: a coupon pays once, and a conflict is settled either way.
# The log of an earlier run would hand over its server's address before this one starts.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}

post coupon/WELCOME '[{"t": "CURRENCY", "v": "dynamite", "a": 10}]'
redeem='until state == HomeState
tap Settings
tap OpenCouponsDialog
tap Entry/Code
type WELCOME
tap Confirm'
play --profile veteran <<SCRIPT
$redeem
until currency.dynamite == 1010
SCRIPT
play <<SCRIPT
$redeem
tap Decline
expect currency.dynamite == 1010
SCRIPT

# How many times the game has sent its record to the server.
records_sent() {
    python3 -c 'import sys, urllib.request as r
print(r.build_opener(r.ProxyHandler({})).open(sys.argv[1]).read().decode().count("POST /rest/qv/"))' "$server/control/requests"
}

# The old game has its tutorials behind it too, so that its home offers the settings.
settle() {
    post conflict/409 '{"gBB": 5000, "hS": 12000, "tS": 549755813887}'
    play <<SCRIPT
until state == HomeState
tap Settings
tap Udid
seconds 10
tap Close
# The cascade offer's road may greet the player on the way home first.
seconds 2
if state == CascadeOfferState then tap Close
until state == RestoreState
seconds 2
shot restore.png
tap $1
tap Confirm$1
until state == HomeState
expect currency.bar-gold == $2
SCRIPT
    # The choice holds: the next launch asks nothing and keeps the gold, even once it has sent its record as the first
    # did, which a conflict still waiting on the server would answer with the restore screen.
    local sent now
    sent=$(records_sent)
    play <<SCRIPT
until state == HomeState
tap Settings
tap Udid
seconds 10
tap Close
seconds 2
if state == CascadeOfferState then tap Close
seconds 10
expect state == HomeState
expect currency.bar-gold == $2
SCRIPT
    now=$(records_sent)
    ((now > sent)) || { echo "The launch after the choice sent no record to the server" && exit 1; }
}
settle ContinueCurrentGame 100000
settle ContinueOldGame 5000
