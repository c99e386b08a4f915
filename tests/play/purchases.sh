# A pack of 20 dynamite is delivered exactly once when it is paid for, and never when it is not.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
offer='until state == HomeState
tap Iap
seconds 2
tap 98 514'

# usage: buy STEPS EXPECTED_AFTER_RESTART [OPTIONS]
buy() {
    rm -rf save
    play --profile veteran "${@:3}" <<<"$offer"$'\n'"$1"
    for _ in first second; do
        play <<<$'until state == HomeState\nseconds 5\n'"expect currency.dynamite == $2"
    done
}

buy $'tap Accept\nuntil dialog == RewardDialogState\nexpect currency.dynamite == 1020' 1020
buy $'tap Decline\nseconds 3' 1000
buy $'tap Accept\nseconds 3' 1000 --set store=fail
buy $'tap Accept\nseconds 3\nexpect currency.dynamite == 1000' 1020 --set store=pend
for frames in 1 2 3 5 10 30; do
    buy "tap Accept"$'\n'"frames $frames"$'\nkill' 1020
done
