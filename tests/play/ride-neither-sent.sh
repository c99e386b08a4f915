# A ride that the configuration lists with neither a price nor videos is refused alone: the board that the bundled
# configuration gives away keeps its own price of 50 diamonds, which buys it, while the rides beside it keep what the
# configuration gives them.
sed 's|{"id": "cool_board", "p": 0}|{"id": "cool_board"}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >neither.jsonc
grep -q '{"id": "cool_board"}' neither.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=neither.jsonc - <<SCRIPT
until state == HomeState within 30
seconds 2
tap Transport/Wrapper/Bubble
until state == TransportMetaCollectionState within 5
tap Skates
seconds 1
tap shark_board
expect transports.action == watch
tap cool_board
expect transports.previewed == cool_board
expect transports.action == buy
shot ride-neither-sent.png
tap Action/Buy
expect currency.diamond == 450
expect transports.state.cool_board == Selected
SCRIPT
