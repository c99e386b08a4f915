# The same event dressed as the relic temple by its configuration: the ladder, the pass and the home button take the
# theme's colours, token and texts.
configuration=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../content/Configuration" && pwd)/Bundled.jsonc
sed 's|"t": "LAVA"|"t": "RELIC"|' "$configuration" >relic.jsonc
grep -q '"t": "RELIC"' relic.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=relic.jsonc - <<'SCRIPT'
until state == HomeState
seconds 1
shot home-relic.png
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2
expect text.DP_FloorIsLavaProgression/Header/Title == "Relic Rush"
shot ladder-relic.png
tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2
expect text.DP_FloorIsLavaPass/Header/Title == "Relic Pass"
shot pass-relic.png
SCRIPT
