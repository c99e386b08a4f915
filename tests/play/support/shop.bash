# What the purchase playtests share. A product is delivered exactly once when it is paid for, and never when it is not:
# bought, cancelled, refused by the store, and pending until the next launch.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
list=Shop/Canvas/Content/Store/List/Content/Container

# usage: offer DRAGS TAP: opens the shop, scrolls it DRAGS times and taps a buy button.
offer() {
    printf 'until state == HomeState\ntap Iap\nseconds 2\n'
    for ((i = 0; i < $1; i++)); do printf 'drag 270 800 270 400\nseconds 3\n'; done
    printf 'tap %s\nseconds 1\n' "$2"
}

# usage: buy OFFER STEPS CHECK [OPTIONS]: plays OFFER and STEPS, then expects CHECK after each of two restarts.
buy() {
    rm -rf save
    play --profile veteran "${@:4}" <<<"$1"$'\n'"$2"
    for _ in first second; do
        play <<<$'until state == HomeState\nseconds 5\n'"$3"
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

