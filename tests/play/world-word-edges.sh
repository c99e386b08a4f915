# The edges that the driver reads of a word in the world ahead are where the word is drawn, bent with the road over the
# horizon: the pixels that change when the checkpoint's word changes language lie inside them, near and far, on a
# small screen and a tall one.
source "$(dirname "$0")/support/at-once.bash"
pixels="$(dirname "$0")/support/pixels.py"
word=CheckpointWord/Label
distances="40 75"

shots() {
    local size=$1 language=$2
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --language "$language" - <<SCRIPT
until state == HomeState
tap PlayGame
until run.distance > 30
invulnerable
$(for ahead in $distances; do printf 'place Checkpoint 1 %s\nframes 2\n' "$ahead"
    for edge in left top right bottom; do echo "print $edge.$word"; done
    echo "shot $size-$language-$ahead.png"; done)
SCRIPT
}

edges() {
    local size=$1 fails=0 ahead box inside
    shots "$size" en >"$size-en.out" && shots "$size" ru >"$size-ru.out" || return 1
    cmp -s "$size-en.out" "$size-ru.out" || { echo "$size: the word stands elsewhere in Russian" && return 1; }
    local width=${size%x*} readings
    readings=$(sed -n "s/^[a-z]*\.$(sed 's|/|\\/|g' <<<"$word")=//p" "$size-en.out" | paste -d ' ' - - - -)
    for ahead in $distances; do
        read -r -a box <<<"$(sed -n 1p <<<"$readings")"
        readings=$(sed 1d <<<"$readings")
        # A margin of a hundredth of the screen's width for the letters' soft edges.
        local margin=$((width / 100))
        inside=$(python3 "$pixels" count "$size-en-$ahead.png" "$size-ru-$ahead.png" $((box[0] - margin)) \
            $((box[1] - margin)) $((box[2] + margin)) $((box[3] + margin)))
        echo "$size, $ahead ahead: the word read at ${box[*]}, with $inside pixels of its letters inside"
        ((inside >= width / 20)) || { echo "  the letters are drawn elsewhere" && fails=1; }
    done
    return $fails
}
at_once edges 540x960 1080x2400
