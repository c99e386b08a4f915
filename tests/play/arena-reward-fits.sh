# The dialog of a won stage's rewards is as tall as what it shows: between the rewards' cards, the tournament's prize,
# the video's offer and the collect button, and below the last of them, no empty band, whether the prize is there or
# not; and the whole panel, its ribbon included, stands on the screen.
source "$(dirname "$0")/support/at-once.bash"
reward=DynamicTemplate/Canvas/Dialogs/ObstacleArenaRewardDialogState/Panel
stage='invulnerable
autoplay 90 until state != RunnerState
until dialog == ObstacleArenaRewardDialogState within 40
seconds 1.5'
# From the top down, what the panel may show, each by its upper and lower edge.
parts="Items/Item0 Plus Cosmetic Video Claim SmallClose/Collect BigClose/Collect"
edges="print top.$reward/Title
print bottom.$reward
$(for part in $parts; do printf 'print top.%s\nprint bottom.%s\n' "$reward/$part" "$reward/$part"; done)"

fits() {
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$1" - >"fits-$1.out" <<SCRIPT || return 1
until state == HomeState within 20
seconds 2
tap ObstacleArena
seconds 3
tap PlayGame
until state == RunnerState within 40
$stage
expect shown.$reward/Cosmetic == none
$edges
tap Close
until state == RunnerState within 30
$stage
tap Close
until state == RunnerState within 30
$stage
expect shown.$reward/Cosmetic == yes
$edges
SCRIPT
    local height=${1#*x} fails=0 title panel edges last top bottom
    while read -r title panel edges; do
        echo "$1: the ribbon from $title, the panel to $panel, its parts from the top down: $edges"
        ((title > 0 && panel < height)) || { echo "  the panel leaves the screen" && fails=1; }
        last=
        while read -r top bottom; do
            [[ $top == none ]] && continue
            # A band is empty when it is higher than a twentieth of the screen.
            [[ -z $last ]] || ((top - last < height / 20)) || { echo "  an empty band above $top" && fails=1; }
            last=$bottom
        done < <(xargs -n 2 <<<"$edges")
        ((panel - last < height / 20)) || { echo "  an empty band at the bottom" && fails=1; }
    done < <(sed -n 's/^[a-z]*\.[^=]*=//p' "fits-$1.out" | paste -d ' ' - - - - - - - - - - - - - - - -)
    return $fails
}
at_once fits 540x960 1080x2400 1200x1500
