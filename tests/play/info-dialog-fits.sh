# The information dialog is as tall as its message: under the ribbon, the message and its link leave no wide empty
# stretch of the panel (a quarter of it at most, where it was a third), for the token event's notes on its diamond
# vault and its lucky cards, in English and in German, on a small screen, the tallest and a 4:5 one; and the panel
# stays on the screen.
source "$(dirname "$0")/support/at-once.bash"
pixels="$(dirname "$0")/support/pixels.py"
panel=InfoDialogState/Panel
edges="print top.$panel/Title
print bottom.$panel/Title
print left.$panel
print right.$panel
print top.$panel
print bottom.$panel"

fits() {
    local size=$1 language=$2 height=${1#*x} fails=0 name
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --language "$language" - >"fits-$size-$language.out" <<SCRIPT || return 1
until state == HomeState within 30
seconds 2
tap OpenTokenEvent
until state == TokenEventState
seconds 2
tap DoubleColumn/Left/Info
until dialog == InfoDialogState within 5
seconds 1.5
$edges
shot token-$size-$language.png
key escape
until dialog == none
tap DoubleColumn/Right/Info
until dialog == InfoDialogState within 5
seconds 1.5
$edges
shot cards-$size-$language.png
SCRIPT
    local readings
    readings=$(sed -n 's/^[a-z]*\.[^=]*=//p' "fits-$size-$language.out" | paste -d ' ' - - - - - -)
    for name in token cards; do
        read -r ribbon under left right top bottom <<<"$(sed -n 1p <<<"$readings")"
        readings=$(sed 1d <<<"$readings")
        ((ribbon >= 0 && bottom <= height)) || { echo "$size, $language: the $name dialog leaves the screen" && fails=1; }
        # Inside the rim: a sixth of the width off each side, and a twentieth of the height above the bottom.
        local inset=$(((right - left) / 6)) rim=$(((bottom - top) / 20)) blank
        blank=$(python3 "$pixels" blank "$name-$size-$language.png" $((left + inset)) "$under" $((right - inset)) \
            $((bottom - rim)))
        echo "$size, $language: the $name dialog from $top to $bottom, its ribbon down to $under, $blank rows empty at most"
        ((blank * 4 < bottom - under)) || { echo "  a wide empty stretch" && fails=1; }
    done
    return $fails
}
at_once fits "540x960 en" "540x960 de" "1080x2400 en" "1080x2400 de" "1200x1500 en" "1200x1500 de"
