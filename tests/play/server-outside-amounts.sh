# No balance goes below zero from what the backend sends: an adjustment takes at most what there is and says what it
# took, one past the cap either way is refused, and a restored record's negative balance is left out: the device keeps
# its own.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}

play --profile veteran <<<'until state == HomeState'
post adjustment '{"aId": "fine-1", "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": -999999999}]}'
# The settings' player id sends the record, and the reply brings the adjustment.
play <<'SCRIPT'
until state == HomeState
tap Settings
tap Udid
until dialog == RewardDialogState
seconds 2
expect text.DynamicTemplate/Canvas/Dialogs/RewardDialogState/Panel/Amounts/Single/Amount == "-100,000"
expect text.DynamicTemplate/Canvas/Dialogs/RewardDialogState/Panel/Title/Label == "Taken back"
shot taken.png
expect wallet.bar-gold == 0
SCRIPT

# A credit past the cap is refused alone, and the diamonds beside it come.
post adjustment '{"aId": "gift-1", "pRs": [{"t": "CURRENCY", "v": "bar-gold", "a": 2147483647},
    {"t": "CURRENCY", "v": "diamond", "a": 5}]}'
play <<'SCRIPT'
until state == HomeState
tap Settings
tap Udid
until dialog == RewardDialogState
seconds 2
expect wallet.diamond == 505
expect wallet.bar-gold == 0
SCRIPT

post conflict/409 '{"gBB": -5000, "hS": 12000}'
play <<'SCRIPT'
until state == HomeState
tap Settings
tap Udid
seconds 10
tap Close
seconds 2
if state == CascadeOfferState then tap Close
if state == ExtractionModeState then tap Close
until state == RestoreState
seconds 2
tap ContinueOldGame
tap ConfirmContinueOldGame
until state == HomeState
expect wallet.bar-gold == 0
SCRIPT
