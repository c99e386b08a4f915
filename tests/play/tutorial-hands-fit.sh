# The tutorial hand shows whole and points at what its step asks for, at both sizes and read from either side: in
# Arabic the game over's Build button stands at the screen's left edge, and a hand posed for a screen read from the
# left reached for it from beyond the edge; the character tutorial's way on pointed at the middle of the row of
# arrows, between the character's feet, rather than at the arrow to tap; and on a phone the themed event's hand on
# Grow, at the foot of the screen, hung below its edge until it came in from above; and floor is lava's hand went to
# the foot of Go, which stands by its lower edge, over the words beneath it and past the screen's edge.
source "$(dirname "$0")/support/new-player.bash"
play() { "$BRISKLANE_BIN/playtest" --profile veteran "$@" -; }

game_over="until state == HomeState
open-tutorial GameOverBuilderTutorial
seconds 3
if dialog != none then key escape
seconds 2
tap PlayGame
until state == RunnerState
autoplay 10
$save_me_to_game_over
until hand == shown within 20
seconds 1
expect hand.target has BuildPlace/Build
expect hand.fits == yes"

characters='until state == HomeState
open-tutorial CharacterTutorial
seconds 3
if dialog != none then key escape
until hand == shown within 10
expect hand.fits == yes
tap Home/Home/Screen/Canvas/Content/Swipe/Character
until state == CharacterSelectionState
until hand == shown within 10
seconds 1
expect hand.fits == yes
tap Upgrade
until hand.target has Content/Right within 10
seconds 1
expect hand.fits == yes'

grow='until state == HomeState
tap OpenTokenEvent
until state == TokenEventState
until hand.target has Buttons/Progress within 10
seconds 2
expect hand.fits == yes'

lava='until state == HomeState
seconds 3
if dialog == MissionDialogState then tap Confirm
seconds 1
open-tutorial FloorIsLavaTutorial
tap OpenLavaProgression
until state == FloorIsLavaCharacterSelectionState within 10
until hand == shown within 10
seconds 1
expect hand.target has Bottom/Go
expect hand.fits == yes'

for size in 540x960 1080x2400; do
    for language in en ar; do
        echo "== $language $size"
        play --size "$size" --language "$language" <<<"$game_over
shot game-over-$language-$size.png"
        play --size "$size" --language "$language" <<<"$characters
shot characters-$language-$size.png"
        play --size "$size" --language "$language" <<<"$lava
shot lava-$language-$size.png"
        for group in googleplaypc googleplay; do
            play --size "$size" --language "$language" --set store-group=$group --set time=2027-02-09T12:00:00Z \
                <<<"$grow
shot grow-$language-$size-$group.png"
        done
    done
done
