# A rocket that takes off with a diamond pays it at once: the saved balance holds it while the run goes on, and a
# game killed right after, by the driver or by the system while the run plays on, finds it at the next launch. Its gold
# bars, like the run's others, wait for the run's end.
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
to_plate='until state == HomeState
tour arena
tap PlayGame
until run.distance > 5
invulnerable
lead-to arena
take-subway 90
until world == arena within 10
until subway.ascending == no within 10
vulnerable
autoplay 60 until track.block == Arena_PlateRockets
expect currency.diamond == 500
expect currency.bar-gold == 100000'
to_rocket="$to_plate
autoplay 60 until wallet.diamond == 501
expect currency.diamond == 501
expect currency.bar-gold == 100000"
relaunched='until state == HomeState
expect currency.diamond == 501
expect wallet.diamond == 501'

rm -rf save
play --profile veteran <<<"$to_rocket"$'\nkill'
play <<<"$relaunched"

rm -rf save
: >out.txt
"$BRISKLANE_BIN/playtest" --data save --profile veteran - >out.txt <<<"$to_rocket"$'\nprint run.distance\nseconds 600' &
game=$!
until grep -q '^run.distance=' out.txt; do
    kill -0 $game 2>/dev/null || { cat out.txt && exit 1; }
    sleep 0.01
done
kill -9 $game
# 137 is the kill's: a game that had ended by itself, a failed check among them, was not cut short where meant.
status=0
wait $game || status=$?
((status == 137))
play <<<"$relaunched"

# A real kill -9 timed from the block of the plate's rockets, a tenth of a second of play before the diamond: it falls
# before the credit, which leaves the diamond with the rocket that never took off, or after it, which keeps it; never
# half way, and never twice.
source "$(dirname "$0")/support/kill9.bash"
for delay in 0.03 0.06 0.08 0.09 0.1 0.12 0.2; do
    rm -rf save
    kill9 killed.txt "$delay" --data save --profile veteran <<<"$to_plate"$'\nprint frame\nautoplay 60 until wallet.diamond == 501\nseconds 600'
    diamonds=$(play <<<$'until state == HomeState\nprint currency.diamond\nprint wallet.diamond' | sort -u)
    echo "SIGKILL $delay s into the block: $(tr '\n' ' ' <<<"$diamonds")"
    [[ $diamonds == $'currency.diamond=500\nwallet.diamond=500' || $diamonds == $'currency.diamond=501\nwallet.diamond=501' ]]
done
