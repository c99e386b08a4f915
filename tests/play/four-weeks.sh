# A fresh install plays the bundled schedule day by day, by taps alone: the first hour at noon on day 0, and then, at
# two in the afternoon each day, every timed event and mode that the day offers, each entered from home, played,
# claimed and left for home again. The days and what each must offer come from the schedule itself
# (support/schedule.py), so an event that the schedule opens and the game does not show fails it. Each day is a launch of its own, and a second launch that day taps the
# claims again: what a claim paid is checked against the schedule, a claim pays once, and nothing goes below zero.
# The short form plays a few days that between them meet every event; the long form plays the whole four weeks:
#   DAYS="$(seq -s ' ' 0 27)" ./test play/four-weeks
# The install is new on the first day named, at noon, so that DAYS="$(seq -s ' ' 14 27)" plays the fortnight of the
# digging event from a first hour on its first day, without the days before it.
set -euo pipefail
here=$(dirname "$0")
source "$here/support/new-player.bash"
source "$here/support/digging.bash"
read -ra days <<<"${DAYS:-0 7 14}"
configuration=$here/../../content/Configuration/Bundled.jsonc
currencies=(bar-gold dynamite diamond magnet helmet plane doubler token floor-is-lava-token obstacle-arena-ticket
    extraction-character-part-0 extraction-character-part-1)
rm -rf save ledger.txt day-*.play again-*.play
# The store group that shows the game wall, and the hub that it leads to, which opens by itself at each launch but
# the first. A day's launch opens on that day: a first line that moves the clock comes before the game is up. Each
# launch has a time limit of its own, so that the long form takes as long as the days need.
play() {
    local first clock=
    IFS= read -r first
    if [[ $first == clock* ]]; then clock=$first first=; fi
    { [[ -z $clock ]] || echo "$clock"
        printf 'until state != StartUpState within 30\nseconds 4\nif state == HubMapState then tap CloseButton\n'
        [[ -z $first ]] || echo "$first"
        cat; } |
        timeout $((900 * ${BRISKLANE_TIME_SCALE:-1})) "$BRISKLANE_BIN/playtest" --data save --set store-group=googleplay --set hub=bundled "$@" - 2>&1 |
        tee -a ledger.txt
}
fail() { echo "$1" >&2 && exit 1; }

# `snap NAME`: the balances as saved, under a line `text.mark/NAME=none` that names them in the ledger.
snap() { echo "print text.mark/$1" && printf 'print currency.%s\n' "${currencies[@]}"; }
# `reading NAME KEY`: what KEY read in the last snap of that name, or printed after it before the next.
reading() { awk -v mark="text.mark/$1=none" -v key="$2=" '$0 == mark { on = 1; next }
    /^text.mark\// { on = 0 } on && index($0, key) == 1 { value = substr($0, length(key) + 1) } END { print value }' ledger.txt; }
balance() { reading "$1" "currency.$2"; }
# `moved FROM TO CURRENCY`: how far the balance moved between the two snaps, which must both have read it.
moved() {
    local from to
    from=$(balance "$1" "$3")
    to=$(balance "$2" "$3")
    [[ -n $from && -n $to ]] || fail "Day $day: the snaps $1 and $2 do not both read currency.$3."
    echo $((to - from))
}
# `paid FROM TO CURRENCY=AMOUNT...`: between the two snaps each currency named moved by its amount, and no other.
paid() {
    local from=$1 to=$2 currency expected change
    shift 2
    for currency in "${currencies[@]}"; do
        expected=0
        for change; do [[ ${change%=*} == "$currency" ]] && expected=${change#*=}; done
        change=$(($(balance "$to" "$currency") - $(balance "$from" "$currency")))
        ((change == expected)) || fail "From $from to $to, $currency moved by $change and not by $expected."
    done
}

# From wherever the game stands back home, as a player finds the way: every dialog closed, confirmed or claimed, every
# screen closed, whatever it is. Failing that, the game has a dead end.
home='seconds 1'
for _ in $(seq 12); do
    home+='
if button.Confirm == yes then tap Confirm
if button.AdCard/Panel/Buttons/Accept == yes then tap AdCard/Panel/Buttons/Accept
if button.Content/Close == yes then tap Content/Close
if button.Gacha/Canvas/Content/Table/Card2 == yes then tap Gacha/Canvas/Content/Table/Card2
if button.CloseButton == yes then tap CloseButton
if button.Close == yes then tap Close
if button.Collect == yes then tap Collect
if button.Claim == yes then tap Claim
if button.ProgressStage == yes then tap ProgressStage
seconds 1'
done
home+='
until state == HomeState within 10
seconds 2
until dialog == none within 10'

# The end of a run: the save-me offer declined, and the advertisement that may follow it watched, for as long as the
# runner, left to himself, takes to fall (on the lava he may go on for a while).
ending=''
for _ in $(seq 30); do
    ending+='if state == RunnerState then seconds 3
if state == RunnerState then if button.Content/Close == yes then tap Content/Close
if button.AdCard/Panel/Buttons/Accept == yes then tap AdCard/Panel/Buttons/Accept
'
done

# A run from home, played until the runner falls, and home again. While an event gives tokens, every run but
# extraction's goes out of its way for them, as a player in the event does.
run='seconds 2
tap PlayGame
until state == RunnerState within 20
autoplay 30 skill 0.5 tokens
'"$ending"'until state != RunnerState within 120
'"$home"

# The first hour: the tutorial run, the builder, the vault and the character, each a launch, then runs enough for
# every mode to open.
first_hour() {
    play --set time="$(date -u -d "2027-01-04 12:00 UTC + $1 days" +%FT%TZ)" <<<"$new_player_first_run"
    play <<<"$new_player_first_vault"$'\n'"$home"
    play <<SCRIPT
until state == HomeState
$home
$new_player_character
$(for _ in 1 2 3 4 5 6; do echo "$run"; done)
print clock
SCRIPT
}

# What the day's events are, and what each visit does: the schedule's keys become the day's expectations.
expectations() { tr ' ' '\n' <<<"$1" | grep -vE '^gift=' | sed 's/^\(.*\)=\(.*\)$/expect \1 == \2/'; }
value_of() { tr ' ' '\n' <<<"$1" | sed -n "s/^$2=//p"; }

sign_in() {
    local gift=$1
    echo "tap SignIn"
    echo "until state == SevenDaysSignInState within 10"
    echo "seconds 2"
    snap "sign-in-$day"
    if [[ $gift == ADDON:*vault* ]]; then
        # A vault is opened in the shop, which leads home.
        echo "tap SignIn"
        echo "until state == ShopState within 10"
        echo "$home"
        echo "tap SignIn"
        echo "until state == SevenDaysSignInState within 10"
        echo "seconds 2"
    elif [[ -n $gift ]]; then
        echo "tap SignIn"
        echo "until dialog == RewardDialogState within 10"
        echo "until dialog == none within 10"
        [[ $gift != ADDON:* ]] || echo "expect owned.$(cut -d: -f2 <<<"$gift") == yes"
    fi
    snap "sign-in-$day-paid"
    echo "if button.SignIn == yes then tap SignIn"
    echo "seconds 3"
    snap "sign-in-$day-again"
    echo "$home"
}

cascade() {
    echo "tap OpenCascadeOffer"
    echo "until state == CascadeOfferState within 10"
    echo "seconds 2"
    snap "cascade-$day"
    echo "print cascade-offer.claimed"
    # Deals one after another, as they come: a free one, one for dynamite and a video, while the road shows them.
    echo "if cascade-offer.next == free then if button.Free == yes then tap Free"
    echo "seconds 3"
    echo "if cascade-offer.next == dynamite then if button.BuyWithDynamite == yes then tap BuyWithDynamite"
    echo "seconds 3"
    echo "if cascade-offer.next == video then if button.WatchVideo == yes then tap WatchVideo"
    echo "seconds 1"
    echo "if dialog == RewardWatchVideoDialogState then tap AdCard/Panel/Buttons/Accept"
    echo "seconds 3"
    snap "cascade-$day-paid"
    echo "print cascade-offer.claimed"
    echo "$home"
}

lava() {
    # The first visit goes straight to the character of the day's free runs.
    echo "tap OpenLavaProgression"
    echo "until state != HomeState within 10"
    echo "seconds 2"
    echo "print lava-event.tokens"
    echo "if state == FloorIsLavaProgressionState then tap Start"
    echo "until state == FloorIsLavaCharacterSelectionState within 10"
    echo "seconds 1"
    echo "tap PlayGame"
    echo "until state == RunnerState within 10"
    echo "autoplay 20 skill 0.2 tokens"
    echo "$ending"
    echo "until state != RunnerState within 120"
    echo "seconds 3"
    echo "print lava-event.run-collected"
    echo "print lava-event.tokens"
    echo "$home"
}

# The token event's tokens come from endless runs: the carnival's screen starts one with its own Go, and comes back to
# it, where its road pays each prize that the tokens now cover; for the others the run starts from home.
token() {
    echo "tap OpenTokenEvent"
    echo "until state == TokenEventState within 10"
    echo "seconds 3"
    echo "if dialog != none then tap Close"
    echo "until dialog == none within 5"
    snap "token-$day"
    echo "print token-event.milestone"
    if [[ $1 == carnival ]]; then
        # Go, pressed while the road still moves on to a prize, starts the run once the road stops.
        echo "tap PlayGame"
        echo "until state == RunnerState within 20"
        echo "autoplay 30 skill 0.5 tokens"
        echo "$ending"
        echo "until state != RunnerState within 120"
        echo "if state == GameOverState then tap Close"
        echo "until state == TokenEventState within 20"
        echo "print token-event.run-collected"
        echo "$home"
    else
        echo "$home"
        echo "$run"
        echo "print token-event.run-collected"
    fi
    snap "token-$day-run"
    echo "print token-event.milestone"
}

digging() {
    echo "tap OpenDiggingEvent"
    echo "until state == DiggingEventState within 10"
    echo "seconds 2"
    echo "if button.Start == yes then tap Start"
    echo "seconds 1"
    # The first two tiles, which the tutorial digs for nothing, and then the others of whichever of the first six
    # levels is shown, one a token, for as long as the tokens last and the board is there: a chest may lead to the shop
    # or the lucky cards, and the way home comes back from there. (sed reads all that dig prints: head would leave it to break the pipe.)
    dig 1 | sed -n 1,16p
    local guard="if state == DiggingEventState then if wallet.token >= $digging_price then"
    { dig 1 | sed -n '17,$p'; for level in 2 3 4 5 6; do dig $level; done; } | sed "s/^if digging-event.level/$guard &/"
    echo "print digging-event.level"
    echo "print digging-event.broken"
    echo "$home"
}

extraction() {
    echo "tap OpenExtractionMode"
    echo "until state == ExtractionModeState within 10"
    echo "seconds 3"
    echo "if dialog == ExtractionRulesDialogState then tap Close"
    echo "until dialog == none within 5"
    echo "tap PlayGame"
    echo "until state == RunnerState within 20"
    # Out at the first extraction point that the runner reaches, if he does.
    for _ in 1 2 3 4 5 6; do
        echo "autoplay 10 skill 0.2"
        echo "if dialog == ExtractionModeExtractingConfirmDialogState then tap Claim"
    done
    echo "$ending"
    echo "until state != RunnerState within 120"
    echo "print extraction.runs"
    echo "$home"
}

# The race yard: a race against the recorded runs (the first asks for a name), the weekly race's dialog, and the
# day's contest, a survival run or an easy time trial, paid for with dynamite.
races() {
    echo "tap OpenMultiplayerYard"
    echo "seconds 3"
    echo "tap PlayGame"
    echo "seconds 2"
    echo "if dialog == ChooseNicknameDialogState then tap Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel/Name"
    echo "if dialog == ChooseNicknameDialogState then type Kit"
    echo "if dialog == ChooseNicknameDialogState then key enter"
    echo "if dialog == ChooseNicknameDialogState then tap Home/Home/Screen/Canvas/Dialogs/ChooseNicknameDialogState/Panel/Done"
    echo "until dialog == none within 5"
    echo "if state == HomeState then tap PlayGame"
    echo "until state == RunnerState within 30"
    echo "autoplay 60 skill 0.5 tokens"
    echo "$ending"
    echo "until state != RunnerState within 180"
    echo "print race.place"
    echo "$home"
    echo "if button.OpenMultiplayerYard == yes then tap OpenMultiplayerYard"
    echo "seconds 3"
    echo "tap WeeklyRacing"
    echo "seconds 1"
    # Without a server, as here, a finished week has nobody to name its prize, and the schedule's next week follows it.
    echo "print weekly.tournament"
    echo "if dialog == WeeklyRacingDialogState then tap Close"
    echo "until dialog == none within 5"
    echo "expect contest.open == yes"
    snap "contest-$day"
    echo "print contest"
    echo "tap DailyContest"
    echo "until state != HomeState within 10"
    echo "seconds 2"
    echo "if state == SurvivalSelectionState then tap Buy"
    echo "if state == TimeTrialSelectionState then tap DailyContestSelection/Canvas/Content/TimeTrial/Easy/Buy"
    echo "until state == RunnerState within 30"
    echo "expect contest.used == yes"
    echo "autoplay 60 skill 0.5 tokens"
    echo "$ending"
    echo "until state != RunnerState within 180"
    echo "$home"
    echo "expect contest.open == no"
    snap "contest-$day-paid"
    echo "print race.obtained"
    echo "if button.GoToOrrinsYard == yes then tap GoToOrrinsYard"
    echo "seconds 3"
}

# A tournament of the arena, for as long as the player stays in it, and out again.
arena() {
    snap "arena-$day"
    echo "tap ObstacleArena"
    echo "seconds 3"
    echo "tap PlayGame"
    echo "until state == RunnerState within 45"
    echo "autoplay 60 skill 0.5 tokens"
    echo "$ending"
    echo "until state != RunnerState within 180"
    echo "$home"
    snap "arena-$day-paid"
    echo "if button.GoToOrrinsYard == yes then tap GoToOrrinsYard"
    echo "seconds 3"
}

# The game wall's gold, taken once, and its hub, which leads home again.
wall() {
    echo "tap GameWall"
    echo "until state == GameWallState within 10"
    echo "seconds 3"
    snap "wall-$day"
    echo "print gamewall.reward"
    echo "if gamewall.reward == ready then tap Content/reward"
    echo "seconds 3"
    echo "until dialog == none within 10"
    snap "wall-$day-paid"
    echo "if button.Content/reward == yes then tap Content/reward"
    echo "seconds 2"
    echo "until dialog == none within 10"
    snap "wall-$day-again"
    echo "tap Content/hub"
    echo "until state == HubMapState within 10"
    echo "seconds 6"
    echo "$home"
}

day_script() {
    local expected=$1
    echo "until state == HomeState within 30"
    echo "$home"
    expectations "$expected"
    echo "print clock"
    snap "day-$day"
    sign_in "$(value_of "$expected" gift)"
    [[ $(value_of "$expected" cascade-offer) == off ]] || cascade
    [[ $(value_of "$expected" lava-event) == held ]] || lava
    [[ $(value_of "$expected" token-event) == none ]] || token "$(value_of "$expected" token-event)"
    [[ $(value_of "$expected" digging-event) =~ ^(none|held)$ ]] || digging
    [[ $(value_of "$expected" extraction) == held ]] || extraction
    races
    arena
    wall
    snap "day-$day-end"
    echo "print clock"
}

# The same day once more, in a launch of its own: what was saved is there, and the claims tapped again pay nothing.
again_script() {
    echo "until state == HomeState within 30"
    echo "$home"
    snap "again-$day"
    echo "print cascade-offer.claimed"
    echo "tap SignIn"
    echo "until state == SevenDaysSignInState within 10"
    echo "seconds 2"
    echo "if button.SignIn == yes then tap SignIn"
    echo "seconds 3"
    echo "$home"
    echo "tap GameWall"
    echo "until state == GameWallState within 10"
    echo "seconds 3"
    echo "expect gamewall.reward != ready"
    echo "if button.Content/reward == yes then tap Content/reward"
    echo "seconds 2"
    echo "$home"
    snap "again-$day-end"
    echo "print clock"
}

# What a day's claims paid, against what the schedule says that they pay.
check_day() {
    local gift claimed before deal line costs reward currency amount total=()
    gift=$(value_of "$expected" gift)
    if [[ $gift == CURRENCY:* ]]; then
        paid "sign-in-$day" "sign-in-$day-paid" "$(cut -d: -f2 <<<"$gift")=$(cut -d: -f3 <<<"$gift")"
    fi
    paid "sign-in-$day-paid" "sign-in-$day-again"
    # The cascade deals claimed, in order from the one after the last claimed, round the road from its "again" deal.
    before=$(reading "cascade-$day" cascade-offer.claimed)
    claimed=$(reading "cascade-$day-paid" cascade-offer.claimed)
    if [[ -n $before && $before != "$claimed" ]]; then
        mapfile -t road < <(python3 "$here/support/schedule.py" "$configuration" deals)
        local again=${road[-1]#again } count=$((${#road[@]} - 1)) pure=yes
        declare -A owed=()
        deal=$before
        while [[ $deal != "$claimed" ]]; do
            deal=$((deal + 1 < count ? deal + 1 : again))
            read -r _ costs rewards <<<"${road[deal]}"
            owed[dynamite]=$((${owed[dynamite]:-0} - costs))
            for reward in $rewards; do
                [[ $reward == CURRENCY:* ]] || pure=
                IFS=: read -r _ currency amount <<<"$reward"
                owed[$currency]=$((${owed[$currency]:-0} + amount))
            done
        done
        for currency in "${!owed[@]}"; do total+=("$currency=${owed[$currency]}"); done
        [[ -z $pure ]] || paid "cascade-$day" "cascade-$day-paid" "${total[@]}"
        cascade_claims=$((cascade_claims + 1))
    fi
    # The token event's tokens are those that its run collected, less the prices of the rungs that its road climbed.
    local collected
    collected=$(reading "token-$day" token-event.run-collected)
    if [[ -n $collected ]]; then
        local tokens rungs spent
        tokens=$(moved "token-$day" "token-$day-run" token)
        rungs="$(reading "token-$day" token-event.milestone) $(reading "token-$day-run" token-event.milestone)"
        spent=$(python3 "$here/support/schedule.py" "$configuration" spent "$(value_of "$expected" token-event)" $rungs)
        ((tokens == collected - spent)) || fail "Day $day: the token event's run collected $collected tokens, \
its road climbed from rung ${rungs/ / to } for $spent, and the balance moved by $tokens."
    fi
    # The contest: its price, and the survival run's rewards for the checkpoints it reached (the gold of the run
    # comes with the first). Its run collects the token event's tokens too, like every run.
    local offer obtained tokens
    offer=$(reading "contest-$day" contest) obtained=$(reading "contest-$day-paid" race.obtained)
    tokens=token=$(($(balance "contest-$day-paid" token) - $(balance "contest-$day" token)))
    if [[ $offer == Survival/* ]]; then
        paid "contest-$day" "contest-$day-paid" "$tokens" "dynamite=$((obtained >= 3 ? 5 : -5))" \
            "diamond=$((obtained >= 2 ? 3 : 0))" "bar-gold=$(($(balance "contest-$day-paid" bar-gold) - $(balance "contest-$day" bar-gold)))"
        ((obtained == 0 || $(balance "contest-$day-paid" bar-gold) - $(balance "contest-$day" bar-gold) >= 500)) ||
            fail "Day $day: the survival run's first checkpoint did not pay its 500 gold bars."
    fi
    if [[ $offer == TimeTrial/* ]]; then
        local diamonds
        diamonds=$(moved "contest-$day" "contest-$day-paid" diamond)
        paid "contest-$day" "contest-$day-paid" "$tokens" "dynamite=-2" "diamond=$diamonds" \
            "bar-gold=$(($(balance "contest-$day-paid" bar-gold) - $(balance "contest-$day" bar-gold)))"
        ((diamonds == 0 || diamonds == 1)) || fail "Day $day: the easy time trial paid $diamonds diamonds."
    fi
    # The wall's gold, once.
    local reward
    reward=$(reading "wall-$day" gamewall.reward)
    [[ -n $reward ]] || fail "Day $day: the wall's reward was not read."
    [[ $reward != ready ]] || paid "wall-$day" "wall-$day-paid" "bar-gold=$wall_gold"
    paid "wall-$day-paid" "wall-$day-again"
    # The next launch finds what this one saved, and the claims tapped again pay nothing.
    paid "day-$day-end" "again-$day"
    paid "again-$day" "again-$day-end"
    [[ $(reading "again-$day" cascade-offer.claimed) == "$claimed" || -z $claimed ]] ||
        fail "Day $day: the cascade offer's road went from deal $claimed to $(reading "again-$day" cascade-offer.claimed) at a relaunch."
}

# Minutes from the clock that the last launch left to the day's launch on day N: two in the afternoon, away from noon,
# when the days that an event gives a player from the first hour run out.
to_launch() {
    local now
    now=$(grep '^clock=' ledger.txt | tail -n 1 | cut -d= -f2)
    echo $((($(date -u -d "2027-01-04 14:00 UTC + $1 days" +%s) - $(date -u -d "${now/T/ } UTC" +%s)) / 60))
}

wall_gold=$(python3 "$here/support/schedule.py" "$configuration" wall)
digging_price=$(sed -n 's/^DiggingPrice: //p' "$here/../../content/Data/GlobalDiggingEventConfig.yaml")
first_hour "${days[0]}"
met=()
played=()
cascade_claims=0
for day in "${days[@]}"; do
    played+=("$day")
    expected=$(python3 "$here/support/schedule.py" "$configuration" "${played[@]}" | tail -n 1 | cut -d' ' -f2-)
    minutes=$(to_launch "$day")
    {
        ((minutes > 0)) && echo "clock +${minutes}m"
        day_script "$expected"
    } >"day-$day.play"
    # What failed is at the end of the ledger.
    play <"day-$day.play" >/dev/null || fail "$(tail -n 60 ledger.txt)"
    again_script >"again-$day.play"
    play <"again-$day.play" >/dev/null || fail "$(tail -n 60 ledger.txt)"
    check_day
    met+=($(tr ' ' '\n' <<<"$expected" | grep -E '^(token-event|digging-event|lava-event|cascade-offer|extraction|sign-in)=' |
        grep -vE '=(none|held|off)$' | cut -d= -f2))
done
# Nothing ever went below zero.
if grep -E '^currency\.[a-z0-9-]+=-' ledger.txt; then fail "A balance went below zero."; fi
echo "${#days[@]} days played in $SECONDS s; events met: $(printf '%s\n' "${met[@]}" | sort -u | tr '\n' ' ')"
echo "claims checked: $(grep -c '^text.mark/' ledger.txt) balances read, $cascade_claims days of cascade deals."
