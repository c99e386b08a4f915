# An adjustment that gives tokens while no token event runs has nothing to give them to: it gives none and says so in
# the log, the diamonds beside it come, and the adjustment is confirmed as one with a pack refused is. During an event
# the same tokens come.
source "$(dirname "$0")/support/backend.bash"
rm -rf save server.log
start_backend
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
send='until state == HomeState
tap Settings
tap Udid'

post adjustment '{"aId": "tokens-1", "pRs": [{"t": "CURRENCY", "v": "token", "a": 40},
    {"t": "CURRENCY", "v": "diamond", "a": 5}]}'
play --profile veteran --set time=2027-01-30T12:00:00Z <<SCRIPT 2>&1 | tee between.log
$send
until dialog == RewardDialogState within 30
expect token-event == none
expect wallet.diamond == 505
expect currency.token == 0
seconds 5
SCRIPT
grep -q 'No token event is running' between.log
requests=$(fetch requests)
[[ $requests == *fOM=ADJUSTED* ]]

post adjustment '{"aId": "tokens-2", "pRs": [{"t": "CURRENCY", "v": "token", "a": 40}]}'
play --set time=2027-02-01T12:00:00Z <<SCRIPT 2>&1 | tee during.log
$send
until dialog == RewardDialogState within 30
expect token-event == neon-rush
until currency.token == 40 within 10
SCRIPT
! grep -q 'No token event is running' during.log
