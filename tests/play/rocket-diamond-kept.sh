# A rocket that takes off with a diamond pays it at once: the saved balance holds it while the run goes on, and a
# game killed right after finds it at the next launch. Its gold bars, like the run's others, wait for the run's end.
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save "$@" -; }
play --profile veteran <<'SCRIPT'
until state == HomeState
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
expect currency.bar-gold == 100000
autoplay 60 until wallet.diamond == 501
expect currency.diamond == 501
expect currency.bar-gold == 100000
kill
SCRIPT
play <<'SCRIPT'
until state == HomeState
expect currency.diamond == 501
expect wallet.diamond == 501
SCRIPT
