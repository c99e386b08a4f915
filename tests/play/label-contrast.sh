# Every label stands out from what lies behind it, at both of the phone's sizes and in two scripts: home, the
# character screen's upgrade prices, the run's head-up display, and the words that stand free in the street, the
# goal's over a burst of rays and the recycling gate's.
for language in en ja; do
    for size in 540x960 1080x2400; do
        "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size "$size" - <<SCRIPT
until state == HomeState
seconds 2
expect texts.least-contrast >= 2.5
shot home-$language-$size.png
tap Home/Home/Screen/Canvas/Content/Swipe/Character
until state == CharacterSelectionState
seconds 2
expect texts.least-contrast >= 2.5
shot characters-$language-$size.png
key escape
until state == HomeState
main-street
tap PlayGame
until run.distance > 5
expect texts.least-contrast >= 2.5
force-blocks Litter_TRSH_Kick
autoplay 90 until track.block == Orrin1_Litter_TRSH_Kick
autoplay 5 until run.goals > 0
seconds 0.2
expect shown.Runner/Runner/Pools/TrashGoal/Model/GoalWord/Label == yes
expect texts.least-contrast >= 2.5
shot recycling-$language-$size.png
SCRIPT
        "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size "$size" - <<SCRIPT
until state == HomeState
main-street
tap PlayGame
until run.distance > 5
force-blocks PenaltyKick
autoplay 90 until track.block == Orrin1_PenaltyKick
autoplay 5 until run.goals > 0
expect shown.Runner/Runner/Pools/Goal/Model/GoalWord/Label == yes
expect texts.least-contrast >= 2.5
shot goal-$language-$size.png
SCRIPT
    done
done
