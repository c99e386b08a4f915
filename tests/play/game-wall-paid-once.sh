# The game wall's gold bars as a veteran takes them from home: paid once, and then counting down on the wall, which a
# press on the waiting tile, the background and a relaunch leave as it was; four hours on they pay once more.
source "$(dirname "$0")/support/paid.bash"
wall='tap GameWall
until state == GameWallState within 10
until gamewall.icons == 5 within 5'
launch wall.out --profile veteran --set store-group=googleplay <<SCRIPT
$arrive
$greeted
$(print_watched)
$wall
expect gamewall.reward == ready
tap Content/reward
until dialog == RewardDialogState within 5
print text.RewardDialogState/Panel/Amounts/Single/Amount
until dialog == none within 8
seconds 2
$(print_watched)
$(t Content/reward)
seconds 1
expect dialog == none
tap Close
$back_home
$(print_watched)
SCRIPT
gold=$(printed wall.out text.RewardDialogState/Panel/Amounts/Single/Amount)
paid wall.out currency.bar-gold "${gold//[+,]/}"
only_paid wall.out currency.bar-gold
for key in "${watched[@]}"; do [ "$(printed wall.out "$key" 2)" == "$(printed wall.out "$key" 3)" ]; done
kept wall.out --set store-group=googleplay <<SCRIPT
$wall
expect gamewall.reward != ready
$(t Content/reward)
seconds 1
expect dialog == none
tap Close
$back_home
SCRIPT
"$BRISKLANE_BIN/playtest" --data save --set store-group=googleplay - <<SCRIPT
$arrive
$greeted
clock +4h
$wall
until gamewall.reward == ready within 3
tap Content/reward
until dialog == RewardDialogState within 5
until dialog == none within 8
seconds 2
expect currency.bar-gold == $(($(printed wall.out currency.bar-gold) + ${gold//[+,]/}))
SCRIPT
