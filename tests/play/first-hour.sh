# A stranger's first hour, by taps and swipes alone: the tutorial run, the builder, the vault and the character, runs
# until the first yard is built, and a restart that finds it all. The game is closed and started again between steps,
# as a player would. Every wait is on a state or a key, so content may change. This is the desktop's store group;
# first-hour-phone.sh plays it in a phone's.
source "$(dirname "${BASH_SOURCE[0]}")/support/new-player.bash"
play() { "$BRISKLANE_BIN/playtest" --data save --set store-group="$group" "$@" -; }
# Prints a key as the game has it now: "value KEY".
value() { play <<<$'until state == HomeState\nprint '"$1" | sed -n "s/^$1=//p"; }

# One run, steered by swipes, from home to game over and home again.
run() {
    play <<SCRIPT
until state == HomeState
tap PlayGame
until state == RunnerState
autoplay 600
$save_me_to_game_over
tap Close
until state == HomeState
SCRIPT
}

# Stops the test with what the game printed.
fail() { echo "$1" && exit 1; }

# Buys the diamond vault with dynamite, if there is enough, and opens it. Without enough, the shop offers dynamite.
diamond_vault() {
    play <<SCRIPT
until state == HomeState
tap Iap
until state == ShopState
seconds 2
drag 270 900 270 100
seconds 1
drag 270 900 270 100
tap BuyPremiumVault
seconds 3
$(for _ in $(seq 8); do printf 'if dialog == VaultOpeningDialogState then tap Confirm\nseconds 3\n'; done)
until dialog == none
SCRIPT
}

# The builder's rows that can be tapped, among the buttons that a script listed.
rows_in() { sed -En 's|.*/(Row[0-9]+)/Card/Button .*|\1|p' <<<"$1"; }

# Opens the builder and lists its buttons.
builder() { play <<<$'until state == HomeState\ntap Build\nuntil state == YardUpgradeState\nseconds 3\nbuttons'; }

# Taps one row of the first yard's builder and watches the video that it may ask for. Sets `left` to the steps left
# and `listed` to the builder's buttons afterwards, and says whether a step was built.
build() {
    local tap="until state == HomeState
tap Build
until state == YardUpgradeState
tap $1/Card/Button" after=$'\nseconds 3\nprint yard.yard_orrin.left\nbuttons' output before=$left
    output=$(play <<<"$tap"$'\nseconds 3\nprint dialog'"$after") || fail "$output"
    if [[ $output == *dialog=YardUpgradeWatchVideoDialogState* ]]; then
        output=$(play <<<"$tap"$'\ntap AdCard/Panel/Buttons/Accept'"$after") || fail "$output"
    fi
    left=$(sed -n 's/^yard.yard_orrin.left=//p' <<<"$output")
    listed=$output
    ((left < before))
}

for group in ${STORE_GROUPS:-googleplaypc}; do
    rm -rf save
    echo "== $group"

    play <<<"$new_player_first_run"

    play <<<"$new_player_first_vault"

    play <<<$'until state == HomeState\n'"$new_player_character"

    # Runs pay for the yard; after each, the builder's rows are tapped until none that is left can be paid. Runs pay
    # no diamonds, so when a run's gold has built nothing, the dynamite that runs collect buys a vault of them.
    left=$(value yard.yard_orrin.left)
    for round in $(seq 25); do
        ((left > 0)) || break
        run
        unpaid=" "
        before=$left
        listed=$(builder)
        while ((left > 0)); do
            [[ -n $(rows_in "$listed") ]] || listed=$(builder)
            row=$(rows_in "$listed" | grep -vxF -f <(tr ' ' '\n' <<<"$unpaid" | sed '/^$/d') | head -1 || true)
            [[ -n $row ]] || break
            build "$row" || unpaid+="$row "
        done
        ((left < before)) || diamond_vault
    done

    play <<'SCRIPT'
until state == HomeState
expect yard.yard_orrin.left == 0
expect tutorial.RunTutorial == done
expect tutorial.GameOverBuilderTutorial == done
expect tutorial.VaultTutorial == done
expect tutorial.CharacterTutorial == done
expect currency.bar-gold >= 0
expect currency.diamond >= 0
SCRIPT
done
