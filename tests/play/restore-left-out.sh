# A saved game from the backend whose fields cannot be used is offered without them: the question whether to take it
# says what keeps this computer's values, and taking it keeps them. A record of another game is not offered at all.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
# The settings' player id sends the record, and the reply brings the backend's own.
send=$'until state == HomeState\ntap Settings\ntap Udid\nseconds 10\ntap Close\nseconds 2
if state == CascadeOfferState then tap Close\nif state == ExtractionModeState then tap Close'

yards=$(play --profile veteran <<<$'until state == HomeState\nprint yard.levels.0' | sed -n 's/^yard.levels.0=//p')
[[ -n $yards ]]

post conflict/409 '{"level": 12, "coins": 5000, "fCT": 1700000000000}'
play <<<"$send"$'\nseconds 3\nexpect state != RestoreState\nexpect currency.bar-gold == 100000'

post conflict/409 '{"gBB": "5000", "dB": 7, "hS": 12000, "cS": {"ys": {"uLs": [[99, 99, 99, 99]]}}}'
play <<SCRIPT
$send
until state == RestoreState
seconds 2
tap ContinueOldGame
seconds 1
expect text.Restore/Canvas/Content/ConfirmOldLeftOut/Panel/LeftOut == "Part of your saved game could not be used, so it keeps this computer's gold bars, collection."
shot left-out.png
tap ConfirmContinueOldGame
until state == HomeState
expect currency.bar-gold == 100000
expect currency.dynamite == 7
expect yard.levels.0 == "$yards"
SCRIPT
