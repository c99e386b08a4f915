# The weekly race's two dialogs show every prize in its own currency's picture: a tier that pays neither dynamite nor
# diamonds shows what it pays, and a reward claim in other currencies fills the dialog's places with them, each with
# its picture and amount, and pays them.
rm -rf save server.log
BRISKLANE_RANKINGS_SECRET=weekly-key "$BRISKLANE_BIN/local_backend" --port 0 >server.log &
backend=$!
trap 'kill $backend' EXIT
until server=$(grep -o 'http://[0-9.:]*' server.log 2>/dev/null); do sleep 0.1; done
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}
yard='until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3'
tiers=Dialogs/WeeklyRacingDialogState/Panel/Tiers
places=Dialogs/WeeklyRacingRewardDialogState/Panel/Rewards
caption=Dialogs/WeeklyRacingRewardDialogState/Panel/Caption

# The tiers of this week's tournament, by configuration: one whose two best tiers pay magnets and arena tickets, the
# second with a share of the players that says nothing ("top -5%"), shown with its badge and prize alone, and the
# bundled one (dynamite, then diamonds, the second of the best 30%).
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
sed -e 's|"pRs": \[{"v": "dynamite", "a": 50}, {"v": "diamond", "a": 10}\]|"pRs": [{"v": "magnet", "a": 7}]|' \
    -e 's|{"t": 1, "tCP": 30, "pRs": \[{"v": "diamond", "a": 20}\]}|{"t": 1, "tCP": -5, "pRs": [{"v": "obstacle-arena-ticket", "a": 4}]}|' \
    "$bundled" >others.jsonc
grep -q '"v": "magnet", "a": 7' others.jsonc && grep -q '"tCP": -5, "pRs": \[{"v": "obstacle-arena-ticket", "a": 4}' others.jsonc
while read -r configuration best next share; do
    if [[ $share == none ]]; then share="expect shown.$tiers/Tier1/Label != yes"
    else share="expect text.$tiers/Tier1/Label has $share"; fi
    "$BRISKLANE_BIN/playtest" --set "server=$server" --set signing.rankings=weekly-key --profile veteran \
        --set "configuration=$configuration" - <<SCRIPT
$yard
tap WeeklyRacing
until dialog == WeeklyRacingDialogState within 3
seconds 2
expect sprite.$tiers/Tier0/Reward/Icon == $best
expect sprite.$tiers/Tier1/Reward/Icon == $next
$share
shot tiers-$(basename "$configuration" .jsonc).png
SCRIPT
done <<CASES
others.jsonc icn_MagnetReward_UI_TEX obstacleArena_icn_currency_UI_TEX none
$bundled icn_DynamiteReward_UI_TEX icn_StarReward_UI_TEX 30%
CASES

# A claim: its share of the players, its prizes, the pictures of the dialog's two places (none where a place stays
# hidden), and the currency whose balance the claim raises by its amount. A share outside 1 to 100 says nothing of
# where the player finished: the claim pays, and its dialog shows the prizes without the line of the share.
while read -r share prizes first second currency amount; do
    if [[ $second == none ]]; then second="expect shown.$places/Dynamite != yes"
    else second="expect sprite.$places/Dynamite/Icon == $second"; fi
    if ((share >= 1 && share <= 100)); then shares="expect text.$caption has $share"
    else shares="expect shown.$caption != yes"; fi
    rm -rf save
    post weekly-reward "{\"tId\": \"week-0\", \"t\": 1, \"tCP\": $share, \"pRs\": $prizes}"
    "$BRISKLANE_BIN/playtest" --set "server=$server" --set signing.rankings=weekly-key --profile veteran \
        --data save - <<SCRIPT | tee claim.log
$yard
print currency.$currency
clock +156h
until dialog == WeeklyRacingRewardDialogState within 3000
seconds 2
expect sprite.$places/Diamond/Icon == $first
$second
$shares
shot claim-$currency.png
print currency.$currency
SCRIPT
    mapfile -t balances < <(sed -n "s/^currency.$currency=//p" claim.log)
    echo "$currency before and after the claim: ${balances[*]}"
    ((${#balances[@]} == 2 && balances[1] == balances[0] + amount))
done <<'CASES'
5 [{"v":"magnet","a":3},{"v":"helmet","a":2}] icn_MagnetReward_UI_TEX icn_ShieldReward_UI_TEX magnet 3
5 [{"v":"diamond","a":5},{"v":"plane","a":2}] icn_StarReward_UI_TEX icn_RocketReward_UI_TEX plane 2
-5 [{"v":"obstacle-arena-ticket","a":6}] obstacleArena_icn_currency_UI_TEX none obstacle-arena-ticket 6
CASES

# A claim that lists one currency twice and a third beside the two: the dialog shows the diamonds as one prize, their
# sum, beside the dynamite, and the claim pays what it shows; the gold bars, which have no place, are passed over and
# said, where each was paid as sent (100 diamonds under a 50, and 500 gold bars unseen).
rm -rf save
post weekly-reward '{"tId": "week-1", "t": 1, "tCP": 5, "pRs": [{"v": "diamond", "a": 50}, {"v": "dynamite", "a": 10},
    {"v": "diamond", "a": 50}, {"v": "bar-gold", "a": 500}]}'
"$BRISKLANE_BIN/playtest" --set "server=$server" --set signing.rankings=weekly-key --profile veteran \
    --data save - <<SCRIPT 2>&1 | tee twice.log
$yard
print currency.diamond
print currency.dynamite
print currency.bar-gold
clock +156h
until dialog == WeeklyRacingRewardDialogState within 3000
seconds 2
expect text.$places/Diamond/Amount == x100
expect text.$places/Dynamite/Amount == x10
shot claim-twice.png
print currency.diamond
print currency.dynamite
print currency.bar-gold
SCRIPT
for currency in diamond:100 dynamite:10 bar-gold:0; do
    mapfile -t balances < <(sed -n "s/^currency.${currency%:*}=//p" twice.log)
    ((${#balances[@]} == 2 && balances[1] == balances[0] + ${currency#*:}))
done
grep -q 'would be paid unseen' twice.log
