# A collection that lists a ride this game does not have (as a server that adds one does to every older game), the
# shark board a second time at 50 diamonds, and a hole costs those entries alone, each said once: the free board is
# still taken with the select button, and the one-video board still unlocks with a video. The duck board priced 40
# in no currency keeps the game's own price of 1,000 bars, where a tap on Buy stopped the game.
sed 's|"tMCC": {"tCs": \[|"tMCC": {"tCs": [{"id": "no_such_board", "vR": 1}, null, |; s|{"id": "cool_board", "p": 0}|{"id": "cool_board", "p": 0}, {"id": "shark_board", "pCT": "diamond", "p": 50}, {"id": "duck_board", "p": 40}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >unknown.jsonc
grep -q '"no_such_board"' unknown.jsonc
grep -q '"p": 50}' unknown.jsonc
grep -q '"duck_board", "p": 40}' unknown.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=unknown.jsonc - <<SCRIPT
until state == HomeState within 30
seconds 2
tap Transport/Wrapper/Bubble
until state == TransportMetaCollectionState within 5
tap Skates
seconds 1
tap shark_board
expect transports.action == watch
tap cool_board
expect transports.action == select
tap Action/Select
expect transports.state.cool_board == Selected
expect currency.diamond == 500
expect reports.no_such_board == 1
expect reports.shark_board == 1
tap duck_board
expect transports.action == buy
tap Action/Buy
expect currency.bar-gold == 99000
expect transports.state.duck_board == Selected
expect reports.duck_board == 1
SCRIPT
