# Floor is lava's ladder as it first opens, in five languages at both of the phone's sizes: no rung shows only its
# foot under the last rung's panel (read both by the ladder's own key and by the one for any list that a panel cuts),
# and the bubble with the player's count, a long one here, stays whole on the screen and within its pill while it
# shows. With no tokens the bubble stands at the ladder's foot, where no scrolling shows what the list's edge cuts.
for language in en de ko ru ar; do
    for size in 540x960 1080x2400; do
        "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size "$size" - <<SCRIPT
until state == HomeState
grant floor-is-lava-token 12500
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 1.2
expect lava.rung-cut == none
expect lists.cut == none
seconds 0.3
expect texts.unfit == none
seconds 0.3
expect texts.unfit == none
shot ladder-$language-$size.png
SCRIPT
    done
done
# A veteran has no tokens of the event yet.
for run in "en 540x960" "ar 540x960" "ja 540x960" "ja 1080x2400"; do
    "$BRISKLANE_BIN/playtest" --profile veteran --language "${run% *}" --size "${run#* }" - <<SCRIPT
until state == HomeState
tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 1.2
expect texts.unfit == none
SCRIPT
done
