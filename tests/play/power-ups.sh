# The helmet takes one crash and is gone; every other power-up starts, and ends by itself.
# It runs with no token event, whose tokens would change the layout of the road that it checks.
sed 's|"tLOEs": \[|"tLOEsOff": [|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-token-events.jsonc
"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=no-token-events.jsonc - <<'SCRIPT'
until state == HomeState
main-street
tap PlayGame
until run.distance > 2
power-up helmet
seconds 1
shot helmet.png
# Nobody steers, and the helmet would last ten seconds.
until power-up.helmet == off within 8.5
seconds 0.3
expect character.animation != Crash
expect dialog == none

power-up plane
until run.height > 6 within 3
shot plane.png
until power-up.plane == off within 20

power-up magnet
power-up multiplier
power-up double-gold
autoplay 2
expect power-up.magnet == on
expect power-up.multiplier == on
expect power-up.double-gold == on
shot together.png
autoplay 14
expect power-up.magnet == off
expect power-up.multiplier == off
expect power-up.double-gold == off
expect run.height < 6
expect dialog == none
expect state == RunnerState
SCRIPT
