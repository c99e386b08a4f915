# A run in the summer-sports week wears the week's look: the main street's road is a running track, its barriers
# are hurdles and its gates starting banners. From the second stage on it offers football, and each goal pays five of
# the week's tokens instead of gold. Neither floor is lava nor the cascade offer opens by itself on the way home.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
rm -rf save
play() { "$BRISKLANE_BIN/playtest" --data save --set configuration=no-lava.jsonc "$@" -; }

play --profile veteran --set time=2027-06-29T12:00:00Z <<'SCRIPT'
until state == HomeState
expect token-event == summer-sports
tap PlayGame
until run.distance > 30
expect reskin == SummerSports
place Barrier 1 14
seconds 0.3
shot summer-sports-hurdle.png
place Gate 1 14
seconds 0.3
shot summer-sports-banner.png
SCRIPT

# The week's football blocks, toured: the runner meets the balls square and scores. A way into the boss fight may
# take him past some of them.
readings=$(play <<'SCRIPT'
until state == HomeState
tour orrin1 Kick_F_
tap PlayGame
until run.distance > 5
autoplay 90
print run.goals
print token-event.run-collected
SCRIPT
)
goals=$(sed -n 's/^run.goals=//p' <<<"$readings")
tokens=$(sed -n 's/^token-event.run-collected=//p' <<<"$readings")
((goals >= 3)) || { echo "Only $goals goals were scored." && exit 1; }
((tokens >= goals * 5)) || { echo "$goals goals paid only $tokens tokens." && exit 1; }
echo "$goals goals, $tokens tokens"
