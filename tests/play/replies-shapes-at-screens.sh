# The local server's replies served in the shapes that the unit sweeps make of a sound one, each place of it damaged
# alone (CouponAnswersTest, AdjusterTest, RaceRankingsTest and PurchasingTest write them), each played where the player
# meets it: a coupon's answer at the coupon's dialog, an adjustment in the reply to a save, the rankings' rows and the
# weekly race's claim at the rankings screen and the race yard, and the store's completion of a purchase in the shop.
# The game never stops; a balance rises only as the screen shows it, and only by what the reply could pay; the same
# reply again pays nothing more; a refusal is said on screen and told in the log; and what the player keeps is found
# again at the next launch.
source "$(dirname "$0")/support/backend.bash"
# usage: own_backend NAME: a server of this trip's own, its log in NAME-server.log, in place of the one that `server`
# names until the trip ends.
own_backend() {
    "$BRISKLANE_BIN/local_backend" --port 0 >"$1-server.log" &
    own_server=$!
    trap 'kill $own_server' EXIT
    until server=$(grep -o 'http://[0-9.:]*' "$1-server.log" 2>/dev/null); do sleep 0.1; done
}
source "$(dirname "$0")/support/side-by-side.bash"
rm -rf ./*.log ./*.out ./*.err ./*.again ./*.txt ./*.play ./*.status ./*.jsonc ./save-* shapes.tsv
sweep=CouponAnswersTest.EveryShapeOfAnAnswerEndsInOneOutcomeAndOnlyOneOfTheTwoHundredsGrants
sweep+=:AdjusterTest.EveryShapeOfAnAdjustmentIsTakenOnceAtMostWithNoMorePacksThanItLists
sweep+=:RaceRankingsTest.EveryShapeOfAReplyListsOnlyRowsThatItSentAndPaysItsClaimOnceAtMost
sweep+=:RaceRankingsTest.EveryShapeOfAClaimsAnswerConfirmsItOnlyWhereItIsAnAnswer
sweep+=:PurchasingTest.EveryShapeOfACompletionDeliversOnceAtMostAndEndsThePurchase
BRISKLANE_TABLE_SHAPES=$PWD/shapes.tsv "$BRISKLANE_BIN/unit_tests" --gtest_filter="$sweep" >sweep.log
for section in coupon adjustment rankings claim-answer completion; do
    count=$(grep -c "^$section"$'\t' shapes.tsv)
    ((count >= 10)) || { echo "the sweep wrote $count shapes of the $section" && exit 1; }
    echo "$section: $count shapes"
done
# usage: requested PATTERN: how many of the requests that the server has had match PATTERN.
requested() {
    local requests
    requests=$(fetch requests)
    awk -v pattern="$1" '$0 ~ pattern { asked++ } END { print asked + 0 }' <<<"$requests"
}
# How many times the server has been asked for the rankings.
fetched() {
    requested '^GET /rest/apps/rankings/'
}
# usage: played SECTION: the section's shapes as the playtest plays them, a line each (the name and the text apart by
# a tab): those at the cap last, since a balance at the cap would keep any shape after them from showing what it pays.
played() {
    awk -F'\t' -v section="$1" '$1 == section && $2 !~ /the cap$/ { print $2 "\t" $3 }' shapes.tsv
    awk -F'\t' -v section="$1" '$1 == section && $2 ~ /the cap$/ { print $2 "\t" $3 }' shapes.tsv
}
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
# Coupons past the ten of a device, so that one save redeems every shape.
sed 's|"cUL": 10,|"cUL": 1000,|' "$bundled" >coupons.jsonc
grep -q '"cUL": 1000,' coupons.jsonc

start_backend
rows=Dialogs/RewardDialogState/Panel/Amounts
balances='print wallet.bar-gold
print wallet.dynamite
print wallet.diamond
print reports.'
# Until the reward's dialogs have closed themselves: what the cap kept back of a credit is told once they have gone, a
# notice for each balance, each closed as a player would.
settled=$(for _ in 1 2 3 4; do
    printf '%s\n' "until dialog != RewardDialogState within 60" "frames 10" \
        "if dialog == ToastDialogState then tap Confirm" "until dialog != ToastDialogState within 10"
done)
settled+=$'\nuntil dialog == none within 60'
# The reward's dialog, each place that it shows a currency in.
shown() {
    local row
    for row in 0 1 2 3 4 5 6 7; do printf 'print sprite.%s/Row/%s/Icon\nprint text.%s/Row/%s/Amount\n' "$rows" "$row" "$rows" "$row"; done
    printf 'print sprite.%s/Single/Picture/Icon\nprint text.%s/Single/Amount\n' "$rows" "$rows"
}
# usage: redeem CODE: types CODE at the coupon's dialog, prints what the player meets and holds, and closes it all.
redeem() {
    printf '%s\n' "$balances" "tap OpenCouponsDialog" "tap Entry/Code" "type $1" "tap Confirm" "seconds 3" "print dialog" \
        "print shown.Dialogs/EnterCouponDialogState/Panel/Error" \
        "print text.Dialogs/EnterCouponDialogState/Panel/Error/Message"
    shown
    printf '%s\n' "$balances" "if dialog == EnterCouponDialogState then tap Close" "$settled"
}

coupons() {
    local first=$1 last=$2 index script
    script=$'until state == HomeState\nseconds 3\ntap Settings\n'
    for ((index = first; index < last; index++)); do
        # The code, and the same code again, as a player who is not sure that it worked types it.
        script+=$(redeem "SHAPE$index")$'\n'$(redeem "SHAPE$index")$'\n'
    done
    "$BRISKLANE_BIN/playtest" --profile veteran --data "save-coupons-$first" --set "server=$server" \
        --set configuration=coupons.jsonc - <<<"$script" >"coupons-$first.out" 2>"coupons-$first.err"
    python3 "$(dirname "$0")/support/reply_shapes.py" coupons "coupons-$first.out" "$first" "$last" shapes.tsv
    # What was paid is kept.
    "$BRISKLANE_BIN/playtest" --data "save-coupons-$first" --set "server=$server" --set configuration=coupons.jsonc - \
        <<<$'until state == HomeState\nseconds 2\n'"$balances" >"coupons-$first.again" 2>&1
    diff <(grep -E '^wallet\.' "coupons-$first.out" | tail -3) <(grep -E '^wallet\.' "coupons-$first.again")
}

count=$(grep -c "^coupon"$'\t' shapes.tsv)
index=0
while IFS=$'\t' read -r _ text; do
    post "coupon-reply/SHAPE$index" "$text"
    index=$((index + 1))
done < <(played coupon)
launches=4
for ((launch = 0; launch < launches; launch++)); do
    alongside "coupons-$launch" coupons $((launch * count / launches)) $(((launch + 1) * count / launches)) </dev/null
done

# usage: drive LINES: plays the script's LINES in the launch under way (`game`, started with `coproc`), adding what
# it prints to $out, and returns once it has played them; fails where the launch ended before.
marks=0
drive() {
    local line
    marks=$((marks + 1))
    printf '%s\nprint text.played-%s\n' "$1" "$marks" >&"${game[1]}"
    while IFS= read -r -u "${game[0]}" line; do
        [[ $line == "text.played-$marks=none" ]] && return 0
        printf '%s\n' "$line" >>"$out"
    done
    echo "the launch ended before it played: $1"
    return 1
}
# usage: ended: closes the launch under way, which must end as its script does.
ended() {
    local pid=$game_PID
    exec {game[1]}>&-
    wait "$pid"
}

# The reply to a save that the settings' player id sends, with an adjustment in each shape, two launches side by side:
# served, and served again as a server that has not yet heard of its payment would, each an adjustment of its own. Each
# pack that it gives opens the reward's dialog, which closes itself.
adjusted='print wallet.bar-gold
print wallet.dynamite
print wallet.diamond
print vaults.diamond
print reports.
print owned.gymnast_lumi'
# usage: adjustments FIRST LAST: one launch of the shapes FIRST to LAST (not included), on a server of its own.
adjustments() {
    local first=$1 last=$2 dialog_rows save="save-adjustments-$1"
    dialog_rows=$(shown)
    own_backend "adjustments-$first"
    out=adjustments-$first.out
    : >"$out"
    coproc game { "$BRISKLANE_BIN/playtest" --profile veteran --data "$save" --set "server=$server" - \
        2>"adjustments-$first.err"; }
    drive $'until state == HomeState\nseconds 3\ntap Settings'
    local index=0 text
    while IFS=$'\t' read -r _ text; do
        ((index >= first && index < last)) || { index=$((index + 1)) && continue; }
        text=${text//\"gift-1\"/\"gift-1-$index\"}
        for attempt in first again; do
            post adjustment "$text"
            # The player id shown sends the record; hidden again, the next tap sends it again.
            asked=$(requested '^POST /rest/qv/v2/users/')
            drive "$adjusted"$'\ntap Udid'
            # A save that found another under way is not sent: after 20 s the id is hidden and shown again to send it,
            # and a record that five such taps never send fails the launch rather than waiting for good.
            local polls=0
            while true; do
                now=$(requested '^POST /rest/qv/v2/users/')
                ((now <= asked)) || break
                polls=$((polls + 1))
                ((polls <= 600)) || { echo "the record was never sent for shape $index ($attempt)" && return 1; }
                ((polls % 100 != 0)) || drive $'tap Udid\ntap Udid'
                drive 'seconds 0.2'
            done
            drive $'seconds 3\nprint dialog\n'"$dialog_rows"$'\n'"$settled"$'\n'"$adjusted"$'\ntap Udid'
        done
        index=$((index + 1))
    done < <(played adjustment)
    drive 'tap Close'
    ended
    python3 "$(dirname "$0")/support/reply_shapes.py" adjustments "$out" "$first" "$last" shapes.tsv
    "$BRISKLANE_BIN/playtest" --data "$save" --set "server=$server" - \
        <<<$'until state == HomeState\nseconds 2\n'"$adjusted" >"adjustments-$first.again" 2>&1
    diff <(grep -E '^(wallet|vaults|owned)\.' "$out" | tail -5) \
        <(grep -E '^(wallet|vaults|owned)\.' "adjustments-$first.again")
    ((first == 0)) || return 0
    # Diamond vaults, which the reward's dialog shows as it shows a currency (and which the shop then opens).
    post adjustment '{"aId": "vaults-1", "pRs": [{"t": "CURRENCY", "v": "diamond-vault", "a": 2}]}'
    "$BRISKLANE_BIN/playtest" --data "$save" --set "server=$server" - >vaults.out 2>&1 <<SCRIPT
until state == HomeState
tap Settings
print vaults.diamond
tap Udid
until dialog == RewardDialogState within 10
seconds 1
$dialog_rows
print vaults.diamond
SCRIPT
    local vaults
    mapfile -t vaults < <(sed -n 's/^vaults.diamond=//p' vaults.out)
    grep -qx "sprite.$rows/Single/Picture/Icon=icn_vault_UI_TEX" vaults.out && grep -qx "text.$rows/Single/Amount=+2" \
        vaults.out && ((${#vaults[@]} == 2 && vaults[1] == vaults[0] + 2)) ||
        { cat vaults.out && echo "the vaults came unseen" && return 1; }
}
count=$(played adjustment | wc -l)
for launch in 0 1; do
    alongside "adjustments-$launch" adjustments $((launch * count / 2)) $(((launch + 1) * count / 2)) </dev/null
done

# The rankings' replies in each shape, four launches side by side, the rankings fetched at each look: the screen's
# weekly rows, then the world's, then the race yard, where a claim that the reply holds is paid once its dialog shows
# it. Each shape is of a week of its own, and each shape of the claim is served at a second look too, as a server that
# has not yet heard of its payment sends it again.
sed 's|"rRC": 30,|"rRC": 0,|' "$bundled" >rankings.jsonc
grep -q '"rRC": 0,' rankings.jsonc
claimed=Dialogs/WeeklyRacingRewardDialogState/Panel/Rewards
looked=
for place in Diamond Dynamite; do looked+="print sprite.$claimed/$place/Icon"$'\n'"print text.$claimed/$place/Amount"$'\n'; done
# The shapes of the rankings played: a row's shapes of the weekly ranking, which the screen shows first, stand for those
# of every row, which one reader reads; those of the lists, of the shares and of the claim are each played.
played_rankings() {
    played rankings | grep -v -e '\[[1-9][0-9]*\]\.' -e '"ALL_TIME"."g"\[0\]\.'
}
# Prints the balances and opens the rankings screen, from the race yard, once the game has asked for them afresh.
look() {
    local asked now
    asked=$(fetched)
    drive "$balances"$'\ntap LeaderBoardMenu\nuntil state == RankingsState within 5'
    # The screen shows the rankings kept until the reply comes; the server tells when the game has asked.
    local polls=0
    while true; do
        now=$(fetched)
        ((now <= asked)) || break
        polls=$((polls + 1))
        ((polls <= 600)) || { echo "the rankings were never asked for" && return 1; }
        drive 'seconds 0.2'
    done
    drive 'seconds 2'
}
# usage: rankings FIRST LAST: one launch of the shapes FIRST to LAST (not included), on a server of its own.
rankings() {
    local first=$1 last=$2
    own_backend "rankings-$first"
    out=rankings-$first.out
    : >"$out"
    coproc game { "$BRISKLANE_BIN/playtest" --profile veteran --data "save-rankings-$first" --set "server=$server" \
        --set configuration=rankings.jsonc - 2>"rankings-$first.err"; }
    drive $'until state == HomeState\nseconds 2\ntap OpenMultiplayerYard\nseconds 3'
    local index=0 text
    local name attempts
    while IFS=$'\t' read -r name text; do
        ((index >= first && index < last)) || { index=$((index + 1)) && continue; }
        # The claim's shapes are served again; the others hold the sound claim, which the first of them plays again.
        attempts=(first)
        [[ $name == '"rRs"'* ]] && attempts+=(again)
        text=${text//\"shapes-week\"/\"shapes-week-$index\"}
        # A reply that is no object has no members to send.
        [[ $text == "{"* ]] || { index=$((index + 1)) && continue; }
        post rankings-reply "$text"
        for _ in "${attempts[@]}"; do
            look
            drive "until rankings.loading == no within 3000
print rankings.rows
print rankings.error
print texts.shown
tap Global
print rankings.rows
print rankings.error
print texts.shown
tap Close
until state == HomeState within 5
seconds 5
print dialog
$looked
if dialog == WeeklyRacingRewardDialogState then tap Confirm
$settled
until weekly.state == 0 within 3000
$balances"
        done
        index=$((index + 1))
    done < <(played_rankings)
    ended
    python3 "$(dirname "$0")/support/reply_shapes.py" rankings "$out" "$first" "$last" shapes.tsv
    "$BRISKLANE_BIN/playtest" --data "save-rankings-$first" --set "server=$server" --set configuration=rankings.jsonc - \
        <<<$'until state == HomeState\nseconds 2\n'"$balances" >"rankings-$first.again" 2>&1
    diff <(grep -E '^wallet\.' "$out" | tail -3) <(grep -E '^wallet\.' "rankings-$first.again")
}
# The server's answers to a claim in each shape, one launch for all: a claim of a week of its own paid at the race yard
# and sent to the server, which answers in the shape; the claim is confirmed only by an answer, and stays owed
# otherwise, sent again at the next visit to the race yard, when the server answers as it should, and never paid again.
claims() {
    own_backend claims
    out=claims.out
    : >"$out"
    coproc game { "$BRISKLANE_BIN/playtest" --profile veteran --data save-claims --set "server=$server" \
        --set configuration=rankings.jsonc - 2>claims.err; }
    drive $'until state == HomeState\nseconds 2\ntap OpenMultiplayerYard\nseconds 3'
    local index=0 text
    while IFS=$'\t' read -r _ text; do
        post rankings-reply "{\"rRs\": [{\"tId\": \"claim-week-$index\", \"t\": 1, \"tCP\": 5,
            \"pRs\": [{\"v\": \"diamond\", \"a\": 50}]}]}"
        post claim-reply "$text"
        for visit in claimed again; do
            look
            drive "tap Close
until state == HomeState within 5
seconds 5
print dialog
$looked
if dialog == WeeklyRacingRewardDialogState then tap Confirm
$settled
seconds 3
print weekly.state
$balances"
            # The server answers as it should from now on; the next visit to the race yard sends what is owed again.
            post claim-reply ''
            [[ $visit == claimed ]] && drive $'tap GoToOrrinsYard\nseconds 2\ntap OpenMultiplayerYard\nseconds 3\nuntil weekly.state == 0 within 3000'
        done
        index=$((index + 1))
    done < <(played claim-answer)
    ended
    python3 "$(dirname "$0")/support/reply_shapes.py" claims "$out" 0 "$index" shapes.tsv
    "$BRISKLANE_BIN/playtest" --data save-claims --set "server=$server" --set configuration=rankings.jsonc - \
        <<<$'until state == HomeState\nseconds 2\n'"$balances" >claims.again 2>&1
    diff <(grep -E '^wallet\.' "$out" | tail -3) <(grep -E '^wallet\.' claims.again)
}
alongside claims claims </dev/null

count=$(played_rankings | wc -l)
launches=${BRISKLANE_RANKINGS_LAUNCHES:-4}
for ((launch = 0; launch < launches; launch++)); do
    alongside "rankings-$launch" rankings $((launch * count / launches)) $(((launch + 1) * count / launches)) </dev/null
done

# The store's completions of a purchase in each shape, sent to the shop, one launch for all: each, and the same again,
# as a store that delivers at every launch until the game confirms it sends it; each a transaction of its own.
completions() {
    local index=0 text script=$'until state == HomeState\nseconds 2\ntap Iap\nseconds 2\n'
    while IFS=$'\t' read -r _ text; do
        text=${text//\"t-1\"/\"t-1-$index\"}
        # The first while the player buys the pack that it completes, the store's sheet open, which the player then
        # closes; the second as a store that delivers again, with no purchase under way.
        script+="$balances"$'\ntap Buy showing "20"\nseconds 1\n'"native NativeInterface _OnBuyComplete $text"
        script+=$'\nseconds 2\ntap Decline\nseconds 3\nprint dialog\n'"$(shown)"$'\n'"$settled"$'\n'
        script+="$balances"$'\n'"$balances"$'\n'"native NativeInterface _OnBuyComplete $text"$'\nseconds 3\nprint dialog\n'
        script+="$(shown)"$'\n'"$settled"$'\n'"$balances"$'\n'
        index=$((index + 1))
    done < <(played completion)
    "$BRISKLANE_BIN/playtest" --profile veteran --data save-completions - <<<"$script" >completions.out \
        2>completions.err
    python3 "$(dirname "$0")/support/reply_shapes.py" completions completions.out 0 "$index" shapes.tsv
    "$BRISKLANE_BIN/playtest" --data save-completions - <<<$'until state == HomeState\nseconds 2\n'"$balances" \
        >completions.again 2>&1
    diff <(grep -E '^wallet\.' completions.out | tail -3) <(grep -E '^wallet\.' completions.again)
}
alongside completions completions </dev/null
together
