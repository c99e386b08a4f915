# A veteran (100,000 bars, 500 diamonds, 1,000 dynamite) meets a configuration whose values come in forms that their
# fields cannot take: a token deal of "500" bars, one at a price of half a token, a vault timer of 0.5 minutes, the
# game wall's gold in a string every half an hour and one of its games named by a number. Each is refused alone: the
# token event sells its fair deal, the sign-in, cascade offer, floor is lava, extraction and the daily contest are all
# there, the game wall shows its games without the reward, the privacy notice comes down, and the balances hold.
deal() { printf '{"n": "%s", "pC": "%s", "pA": %s, "r": {"t": "CURRENCY", "v": "%s", "a": %s}}' "$@"; }
deals="$(deal string free 0 bar-gold '"500"'), $(deal half token 0.5 bar-gold 300), $(deal fair token 100 bar-gold 700)"
sed -e "s|\(\"t\": \"neon-rush\", \"sT\": \"cycle@clock\", \"eT\": \"cycle+7d@clock\", \"dID\": 7\)|\1, \"tEOC\": {\"dV\": \"custom\", \"d\": [$deals]}|" \
    -e 's|"vRRT": 240,|"vRRT": 0.5,|' -e 's|"rE": true, "rA": 50, "rIH": 4,|"rE": true, "rA": "50", "rIH": 0.5,|' \
    -e 's|{"id": 4, "aId": "com.korvalen.lanternbay"|{"id": "4", "aId": "com.korvalen.lanternbay"|' \
    -e 's|"t": 1704067200000|"t": "day+13h"|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >forms.jsonc
grep -q '"n": "fair"' forms.jsonc
grep -q '"rA": "50"' forms.jsonc
grep -q '"id": "4"' forms.jsonc
rm -rf save
play() {
    local profile=()
    [[ -d save ]] || profile=(--profile veteran)
    "$BRISKLANE_BIN/playtest" "${profile[@]}" --data save --set configuration=forms.jsonc --set store-group=googleplay "$@" -
}
balances() {
    printf 'expect currency.%s == %s\n' bar-gold "$1" diamond "$2" dynamite "$3"
}
deal=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content/DoubleColumn

play <<SCRIPT 2>&1 | tee play.log
until state == HomeState within 30
until events.notification-banner.show == 1 within 10
seconds 1
expect button.NotificationBannerClose == yes
shot notice.png
tap NotificationBannerClose
seconds 1
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
$(balances 100000 500 1000)
expect button.SignIn == yes
expect button.OpenCascadeOffer == yes
expect button.OpenLavaProgression == yes
expect button.OpenExtractionMode == yes
expect button.OpenTokenEvent == yes
grant token 500
tap OpenTokenEvent
until state == TokenEventState
seconds 2
shot deals.png
expect texts.shown has "6 days | 700 | 100 | Get more tokens"
tap $deal/Left/Buy
until dialog == RewardDialogState
$(balances 100700 500 1000)
tap RewardDialogState/Dimmer
until dialog == none
tap Close
until state == HomeState within 10
tap GameWall
until state == GameWallState within 10
until gamewall.icons == 4 within 5
seconds 1
expect shown.Content/reward == none
shot wall.png
tap Close
until state == HomeState within 10
tap OpenMultiplayerYard
seconds 3
expect button.DailyContest == yes
$(balances 100700 500 1000)
SCRIPT
# Each refusal says where its value was.
grep -q '"tEOC"."d"\[0\] was refused: "r"."a": expected a whole number, not "500"' play.log
grep -q '"gWC"."rA" was refused: expected a whole number, not "50"' play.log
grep -q '"gWC"."o"\[3\] was refused: "id": expected a whole number, not "4"' play.log
