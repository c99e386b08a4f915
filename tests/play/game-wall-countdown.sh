# The game wall's gold bars count down as every other countdown does, in the whole days left: with 29 h 59 m left
# the tile read "05:59:54", the hours of the last day alone, and then "2 days", a day more than was left.
root=$(dirname "$0")/../..
sed 's|"rE": true, "rA": 50, "rIH": 4,|"rE": true, "rA": 50, "rIH": 30,|' "$root/content/Configuration/Bundled.jsonc" >wall.jsonc
grep -q '"rIH": 30' wall.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set store-group=googleplay --set configuration=wall.jsonc - <<'SCRIPT'
until state == HomeState within 30
tap GameWall
until state == GameWallState within 10
expect gamewall.reward == ready
tap Content/reward
until dialog == RewardDialogState within 5
until dialog == none within 8
expect text.Content/reward/Inactive/Timer/Label == 1 day
expect gamewall.reward == 1 day
shot countdown.png
clock +6h
until text.Content/reward/Inactive/Timer/Label has 23:59: within 3
expect gamewall.reward has 23:59:
SCRIPT
