# A run in the summer-sports week wears the week's look: the main street's road is a running track, its barriers
# are hurdles and its gates starting banners. Each goal of its football pays five of the week's tokens instead of
# gold. Neither floor is lava nor the cascade offer opens by itself on the way home, and no token lies on the road, so
# that the goals' are the only tokens of the run.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|{"t": "summer-sports", \("sT": "rotation+175d@clock", "eT": "rotation+182d@clock", "dID": 7\)}|{"t": "summer-sports", \1, "tEOC": {"sP": 0}}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
grep -q '"tEOC": {"sP": 0}' no-lava.jsonc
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

# The main street's football blocks, toured: the runner meets the balls square and scores. A way into the boss fight
# may take him past some of them.
readings=$(play <<'SCRIPT'
until state == HomeState
tour orrin1 PenaltyKick SideFooted
tap PlayGame
until run.distance > 5
autoplay 150
expect token-event.run-spawned == 0
print run.goals
print token-event.run-collected
SCRIPT
)
goals=$(sed -n 's/^run.goals=//p' <<<"$readings")
tokens=$(sed -n 's/^token-event.run-collected=//p' <<<"$readings")
((goals >= 1)) || { echo "No goal was scored." && exit 1; }
((tokens == goals * 5)) || { echo "$goals goals paid $tokens tokens." && exit 1; }
echo "$goals goals, $tokens tokens"
