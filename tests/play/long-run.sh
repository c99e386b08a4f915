# Through every stage and past several shifts of the origin: the road stays ahead and the pools stop growing.
# It runs with no token event, whose tokens would change the layout of the road that it checks.
sed 's|"tLOEs": \[|"tLOEsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-token-events.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-token-events.jsonc "$@" - <<'SCRIPT'
until state == HomeState
main-street
tap PlayGame
until run.distance > 5
invulnerable
until track.z > 3995 within 400
expect track.ahead > 95
until track.z < 100 within 5
expect run.distance > 4000
expect track.ahead > 95
shot shifted.png
until run.distance > 13000 within 600
expect track.z < 4100
expect track.ahead > 95
expect track.pooled < 260
# The top stage is reached near 9000. Which placeables meet in view is chance, so however long the run, a pool still
# meets a new peak now and then, if ever more rarely: over the next 48,000 units none that it has met may grow past
# half as much again and three more. One whose instances are not given back grows with the distance.
mark-pools
until run.distance > 61000 within 3000
print track.grew
expect track.outgrown == 0
SCRIPT
