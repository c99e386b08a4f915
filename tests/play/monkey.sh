# Random input never meets an error or a dead end. For the long form: SEEDS=50 GAME_SECONDS=600 ./test monkey
for seed in $(seq "${SEEDS:-3}"); do
    script="until state == HomeState
monkey ${GAME_SECONDS:-90}
expect currency.bar-gold >= 0
expect currency.dynamite >= 0
expect currency.diamond >= 0"
    "$BRISKLANE_BIN/playtest" --seed "$seed" - <<<"$script"
    "$BRISKLANE_BIN/playtest" --seed "$seed" --profile veteran - <<<"$script"
done
