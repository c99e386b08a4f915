# The game killed at random moments of random play starts again from what it had saved: nothing lost, nothing twice.
# Purchases fail, so that no delivery is pending at a kill. For the long form: KILLS=200 ./test play/kills
play() { "$BRISKLANE_BIN/playtest" --data save --set store=fail "$@" -; }
currencies=(bar-gold dynamite diamond magnet helmet plane doubler)
# The tutorial steps, the best score, the multiplier and what has been built, as saved.
records=(tS hS m cS)

# Prints what the game holds, as lines of "what=value": WHERE is "wallet" for the game's balances, "currency" for
# those saved.
holdings() { printf "print $1.%s\n" "${currencies[@]}" && printf 'print record.%s\n' "${records[@]}"; }
normalised() { sed -En 's/^(wallet|currency)\./balance./p; /^record\./p' <<<"$1"; }

rm -rf save
play --profile veteran <<<'until state == HomeState'
saved=
for kill in $(seq "${KILLS:-12}"); do
    pause=$((RANDOM % 20)).$((RANDOM % 100))
    output=$(play --seed "$kill" <<<$'until state == HomeState\n'"$(holdings wallet)"$'\n'"monkey $pause"$'\n'"$(holdings currency)"$'\nkill')
    loaded=$(normalised "$(sed -n '1,/^record\.cS=/p' <<<"$output")")
    if [[ -n $saved && $loaded != "$saved" ]]; then
        echo "After kill $kill, the game loaded what was not saved:"
        diff <(echo "$saved") <(echo "$loaded") || true
        exit 1
    fi
    saved=$(normalised "$(sed '1,/^record\.cS=/d' <<<"$output")")
    (($(wc -l <<<"$saved") == ${#currencies[@]} + ${#records[@]})) || { echo "$output" && exit 1; }
done
