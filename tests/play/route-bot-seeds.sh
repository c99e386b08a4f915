# The seed of a launch seeds the route agent too: on the arena's blocks, which every seed lays out alike, the bot at
# its weakest, which often leaves the best move for another, takes other moves with other seeds, and the same moves
# with the same seed.
samples=$(for _ in $(seq 24); do printf 'seconds 0.5\nprint run.lane\nprint run.height\n'; done)
script="until state == HomeState
tour arena
tap PlayGame
until run.distance > 5
invulnerable
lead-to arena
take-subway 90
until world == arena within 10
until subway.ascending == no within 10
route-bot dummy
until route-bot.steering == yes within 20
$samples"

# moves SEED: the lanes and heights that the runner took, one line.
moves() {
    "$BRISKLANE_BIN/playtest" --profile veteran --seed "$1" - <<<"$script" | sed -n 's/^run\.\(lane\|height\)=//p' |
        tr '\n' ' '
}
first=$(moves 2)
echo "seed 2: $first"
again=$(moves 2)
[[ $first == "$again" ]] || { echo "The same seed took other moves: $first / $again" >&2 && exit 1; }
for seed in 3 4 5; do
    # Taken apart from the comparison, so that a launch that fails fails the test rather than reading as other moves.
    other=$(moves "$seed")
    [[ $other == "$first" ]] || exit 0
done
echo "Seeds 2 to 5 took the same moves: $first" >&2
exit 1
