# What the purchase playtests share. A product is delivered exactly once when it is paid for, and never when it is not:
# bought, cancelled, refused by the store, and pending until the next launch.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
list=Shop/Canvas/Content/Store/List/Content/Container

# usage: offer DRAGS TAP: opens the shop, scrolls it DRAGS times and taps a buy button: by what its card shows where the
# shop draws the order of its cards, or where what it sells moves them (`BuyCharacter showing KingOrrin_UI_TEX`).
offer() {
    printf 'until state == HomeState\ntap Iap\nseconds 2\n'
    for ((i = 0; i < $1; i++)); do printf 'drag 270 800 270 400\nseconds 3\n'; done
    printf 'tap %s\nseconds 1\n' "$2"
}

# Options for every launch, such as a configuration.
launch=()

# usage: buy OFFER STEPS CHECK [OPTIONS]: plays OFFER and STEPS, then expects CHECK after each of two restarts.
buy() {
    rm -rf save
    play --profile veteran "${launch[@]}" "${@:4}" <<<"$1"$'\n'"$2"
    for _ in first second; do
        play "${launch[@]}" <<<$'until state == HomeState\nseconds 5\n'"$3"
    done
}

# usage: each NAME OFFER GIVEN NOT_GIVEN
each() {
    echo "$1"
    buy "$2" $'tap Accept\nseconds 1\n'"$3" "$3"
    buy "$2" $'tap Decline\nseconds 3\n'"$4" "$4"
    buy "$2" $'tap Accept\nseconds 3\n'"$4" "$4" --set store=fail
    buy "$2" $'tap Accept\nseconds 3\n'"$4" "$3" --set store=pend
}


currencies="bar-gold diamond dynamite magnet helmet plane doubler"
declare -A ids=([GoldBar]=bar-gold [Diamond]=diamond [Dynamite]=dynamite [Magnet]=magnet [Helmet]=helmet
    [Plane]=plane [Doubler]=doubler)

# Script lines that print every balance.
balances() { for currency in $currencies; do echo "print currency.$currency"; done; }

# usage: gained OUTPUT N "CURRENCY AMOUNT,...": checks that between the Nth and the next printing of the balances in
# OUTPUT, each balance grew by what the list gives it (the names are those of the game's currency types), as far as a
# balance goes: none passes 1,000,000,000.
gained() {
    local -A expected=()
    local item prize amount currency before after
    IFS=, read -ra items <<<"$3"
    for item in "${items[@]}"; do
        read -r prize amount <<<"$item"
        [[ -v ids[$prize] ]] || { echo "$prize is not a currency" && return 1; }
        expected[${ids[$prize]}]=$((${expected[${ids[$prize]}]:-0} + amount))
    done
    for currency in $currencies; do
        before=$(grep "^currency.$currency=" <<<"$1" | sed -n "$2p" | cut -d= -f2)
        after=$(grep "^currency.$currency=" <<<"$1" | sed -n "$(($2 + 1))p" | cut -d= -f2)
        local reached=$((before + ${expected[$currency]:-0}))
        ((reached > 1000000000)) && reached=1000000000
        ((after == reached)) || { echo "$currency went from $before to $after" && return 1; }
    done
}

# usage: paid OUTPUT PRIZE_KEY N [FACTOR]: the prize that OUTPUT prints for the key, times FACTOR, was gained.
paid() {
    local prize amount
    read -r prize amount <<<"$(grep "^$2=" <<<"$1" | cut -d= -f2)"
    echo "$2: $prize $amount${4:+ times $4}"
    gained "$1" "$3" "$prize $((amount * ${4:-1}))"
}

# From home, the wheel that home offers, spun once: it prints the prize as `wheel` and waits for its dialog.
wheel='until state == HomeState
seconds 3
tap 440 630
until paused == true
seconds 4
tap Accept
until state == RouletteState
seconds 2
tap Ok
seconds 7
print wheel
until dialog == RewardDialogState'

# From the wheel's reward dialog, the wheel spun again for a video: prints the prize as `wheel` and waits likewise.
spin_again='tap Close
until dialog == none
seconds 2
tap WatchVideo
until paused == true
seconds 4
tap Accept
seconds 2
tap Ok
seconds 7
print wheel
until dialog == RewardDialogState'
