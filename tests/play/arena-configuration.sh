# The arena's section of the configuration, varied: switched off, asking more runs, with stage rewards of its own,
# and with entries that it cannot give, each of which is passed over alone while the arena plays on.
base="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed -e 's|"oABC": {"e": true|"oABC": {"e": false|' "$base" >off.jsonc
sed -e 's|"oABC": {"e": true, "rNOR": 2|"oABC": {"e": true, "rNOR": 5|' "$base" >runs.jsonc
# Stage 1 gives one reward, of 777 gold bars; the helmets' weight of 0 drops them.
sed -e 's|{"s": 1, "gRA": 2, "rs": \[{"t": "currency", "v": "bar-gold", "a": 300, "w": 3}, {"t": "currency", "v": "magnet", "a": 3, "w": 1},|{"s": 1, "gRA": 1, "rs": [{"t": "currency", "v": "bar-gold", "a": 777, "w": 3},|' \
    -e 's|{"t": "currency", "v": "helmet", "a": 3, "w": 1}\]}|{"t": "currency", "v": "helmet", "a": 3, "w": 0}]}|' \
    "$base" >rewards.jsonc
grep -q '"a": 777' rewards.jsonc && grep -q '"w": 0}\]}' rewards.jsonc
# Stage 1 asks for more rewards than it has, and keeps the arena's own; stage 2 names a currency that the game lacks,
# and gives the two others; a stage 5 is none.
sed -e 's|{"s": 1, "gRA": 2|{"s": 5, "gRA": 1, "rs": [{"t": "currency", "v": "bar-gold", "a": 5, "w": 1}]}, {"s": 1, "gRA": 9|' \
    -e 's|{"t": "currency", "v": "diamond", "a": 3, "w": 2}|{"t": "currency", "v": "pebbles", "a": 3, "w": 2}|' \
    "$base" >broken.jsonc
grep -q '"s": 5' broken.jsonc && grep -q '"pebbles"' broken.jsonc

hint=Home/Home/Screen/Canvas/Content/Buttons/Right/Arena/Hint/Label
map=DynamicTemplate/Canvas/Slide/Content/Screen/DP_ObstacleArenaTournamentProgression/Map
shown() {
    "$BRISKLANE_BIN/playtest" --set "configuration=$1" - <<SCRIPT
until state == HomeState
skip-tutorials
seconds 3
expect text.$hint == $2
SCRIPT
}
shown off.jsonc none
shown broken.jsonc '"2 runs"'
shown runs.jsonc '"5 runs"'
shown "$base" '"2 runs"'

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=rewards.jsonc - <<SCRIPT
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 2
tap PlayGame
until state == ObstacleArenaTournamentProgressionState within 15
seconds 1
expect text.$map/Stage1/Rewards/Minor0/Amount/Label == "777"
expect text.$map/Stage1/Rewards/Minor1/Amount/Label == none
shot rewards.png
SCRIPT

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=broken.jsonc - <<SCRIPT
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 2
tap PlayGame
until state == ObstacleArenaTournamentProgressionState within 15
seconds 1
expect text.$map/Stage1/Rewards/Minor0/Amount/Label != none
expect text.$map/Stage1/Rewards/Minor1/Amount/Label == none
expect text.$map/Stage2/Rewards/Minor1/Amount/Label != none
expect text.$map/Stage2/Rewards/Minor2/Amount/Label == none
shot passed-over.png
SCRIPT
