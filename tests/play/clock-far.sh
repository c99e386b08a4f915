# The device's clock turned far, 399 and 401 days each way and beyond 400 in steps, between launches: turned back and
# then forward to the truth, it gives back no time at any distance (the day's missions, a metal vault bought a minute before, the sign-in's first
# gift and the token event's tokens all stand as a control run with the clock left alone leaves them); set ahead and
# put right, within 400 days the game's time waits for the device's clock as after any clock turned back, and past them
# the wall's gold, taken on the far clock, comes back with the clock and is ready four hours later.
source "$(dirname "$0")/support/ways.bash"
# The cases' launches are played side by side, four at once: in an instrumented build each game holds most of a
# gigabyte, and the tests beside this one have theirs.
BRISKLANE_SIDE_BY_SIDE=${BRISKLANE_SIDE_BY_SIDE:-4}
source "$(dirname "$0")/support/side-by-side.bash"
play() { "$BRISKLANE_BIN/playtest" --data save "$@" - | grep -v '^ '; }
home="$arrive
$greeted"
# The device's clock turned while the game is closed: a launch that only turns it, for the next launch to meet.
turn() { play <<<"$1
seconds 1" >/dev/null; }

# The day's missions at the truth; a launch with the clock AWAY, in which it is turned BACK.
missions() {
    local names='print mission.easy.name
print mission.hard.name
print mission.mystery.name'
    play --profile veteran <<<"$home
$names"
    turn "$1"
    play <<<"$home
$2
seconds 3
$greeted
$names"
}

# A metal vault, half an hour's cracking, bought with the clock AWAY; a minute later the clock is BACK.
# Reaches: VaultManager
vault() {
    play --profile veteran <<<"$home"
    turn "$1"
    play <<SCRIPT
$home
$to_vaults
tap BuyVault
seconds 2
clock +1m
seconds 1
SCRIPT
    turn "$2"
    play <<<"$home
print vaults.cracking"
}

# The first day's free gift of the sign-in, taken at the truth; the calendar looked at with the clock AWAY and BACK.
# Reaches: SevenDaysSignInUiController
sign_in() {
    local calendar='tap SignIn
until state == SevenDaysSignInState within 10
seconds 2'
    local gift='if button.SignIn == yes then tap SignIn
seconds 3
if dialog == RewardDialogState then tap Close
until dialog == none within 8
seconds 1'
    play --profile veteran <<<"$home
$calendar
$gift
print currency.bar-gold"
    turn "$1"
    play <<<"$home
$calendar
$gift"
    turn "$2"
    play <<<"$home
$calendar
$gift
print currency.bar-gold"
}

# The running token event's tokens, granted at the truth, through a launch with the clock AWAY and one BACK.
tokens() {
    play --profile veteran <<<"$home
grant token 500
seconds 1"
    turn "$1"
    play <<<"$home"
    turn "$2"
    play <<<"$home
print currency.token"
}

# The wall's gold, once in four hours, taken with the clock AWAY; with the clock BACK, four hours later.
# Reaches: BrskGameWallHelper GameWallCell
wall() {
    play --profile veteran --set store-group=googleplay <<<"$home"
    turn "$1"
    play --set store-group=googleplay <<SCRIPT
$home
tap GameWall
until state == GameWallState within 10
until gamewall.reward == ready within 5
tap Content/reward
until dialog == RewardDialogState within 5
until dialog == none within 8
seconds 2
SCRIPT
    turn "$2"
    play --set store-group=googleplay <<SCRIPT
$home
clock +241m
tap GameWall
until state == GameWallState within 10
seconds 2
if gamewall.reward == ready then print gamewall.reward
SCRIPT
}

# Each key that a case printed, with the values that it printed in turn.
same_twice() { awk -F= '{ seen[$1] = seen[$1] " " $2 } END { for (k in seen) print k "=" seen[k] }' | sort; }
cases=(
    "missions|back|same"
    "vault|back|vaults.cracking=yes"
    "sign_in|back|same"
    "tokens|back|currency.token=500"
    "wall|ahead|gamewall.reward=ready"
)
# One case's launches, turned DAYS days (in one jump, or in steps within the one launch, of sizes that add up to
# beyond the bound) each way, in a save folder of its own: what they print, for the rule to be read once all the cases,
# played side by side, have ended.
turned() {
    local name=$1 way=$2 days=$3 sign=+ steps away back
    mkdir -p "cases/$name-$days" && cd "cases/$name-$days"
    [[ $way == back ]] && sign=-
    IFS=+ read -ra steps <<<"$days"
    away=$(printf "clock ${sign}%sd\nseconds 1\n" "${steps[@]}")
    back="clock $(tr +- -+ <<<"$sign")$((days))d"
    # A script that fails prints less than the rule asks for.
    "$name" "$away" "$back" 2>&1 | grep -E '^[a-z.-]+=' || true
}
rm -rf cases
failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name way expected <<<"$entry"
    for days in 0 399 401 300+300 150+150+150 1+400; do
        alongside "$name-$days" turned "$name" "$way" "$days"
    done
done
together || failed=1
for entry in "${cases[@]}"; do
    IFS='|' read -r name way expected <<<"$entry"
    for days in 0 399 401 300+300 150+150+150 1+400; do
        printed=$(cat "$name-$days.log")
        rule=$expected
        # Set ahead within the bound and back, the game's time waits: the gold is not ready yet.
        [[ $name == wall && $days == 399 ]] && rule=
        if [[ $rule == same ]]; then
            # Each key printed twice, the same both times.
            got=$(same_twice <<<"$printed" | awk -F'[= ]+' 'NF != 3 || $2 != $3 { print }')
            [[ -n $printed && -z $got ]] || { echo "$name, $days days $way: $(echo $printed)" >&2; failed=1; }
        elif [[ $(echo $printed) != "$rule" ]]; then
            echo "$name, $days days $way: $(echo $printed), where the rule gives $rule" >&2
            failed=1
        fi
    done
done
exit "$failed"
