# The names on the scrapyard's crane, the skate park and the oasis's water tower face the runner as he comes, on
# either side of the road: first seen far ahead, each word is drawn about as wide for its height as it is written,
# where a word that faced the road would be a sliver. A strip on the left shows the back of its board, which carries
# the word too. On a small screen and a tall one, in the languages with the longest words, no letter spills off its
# board.
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/way-in.bash"

# look SIZE LANGUAGE WORLD WORD RATIO: the word's edges on both sides of the road, four times a second, until each
# side's strip has gone by; then the first reading of each in which the word is whole on the screen, ahead of the
# runner, must be at least RATIO times as wide as it is high, and one of them must come into view.
look() {
    local size=$1 language=$2 world=$3 word=$4 least=$5 width=${1%x*} height=${1#*x} fails=0 side path
    {
        way_in "$world"
        echo invulnerable
        for ((i = 0; i < 200; i++)); do
            echo "autoplay 0.25"
            for path in "Right3/Model/Signs/$word/Label" "Left3/Model/Signs/${word}Back/Label"; do
                echo "print left.$path" && echo "print right.$path" && echo "print top.$path" && echo "print bottom.$path"
            done
            ((i % 20 == 19)) && echo "print texts.unfit"
        done
    } | "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --language "$language" - >"$world-$size-$language.out" ||
        return 1
    if grep '^texts.unfit=' "$world-$size-$language.out" | grep -F "/$word"; then
        echo "$world, $size, $language: the word does not fit its board" && fails=1
    fi
    local seen=0
    for side in "Right3/Model/Signs/$word" "Left3/Model/Signs/${word}Back"; do
        local readings first
        readings=$(grep -F ".$side/Label=" "$world-$size-$language.out" | sed 's/.*=//' | paste -d ' ' - - - -)
        if ! grep -qv none <<<"$readings"; then
            echo "$world, $size, $language: $side is not there" && fails=1
            continue
        fi
        # On the tallest screens a landmark on the right may stand outside the view all the way.
        first=$(awk -v w="$width" -v h="$height" \
            '$1 > 0 && $2 < w && $1 < $2 && $3 > 0 && $4 < h && $4 - $3 >= 3 {print; exit}' <<<"$readings")
        [[ -n $first ]] || continue
        read -r left right top bottom <<<"$first"
        echo "$world, $size, $language: $side first seen at $left-$right, $top-$bottom"
        seen=$((seen + 1))
        awk -v r="$((right - left))" -v t="$((bottom - top))" -v least="$least" 'BEGIN {exit !(r >= least * t)}' ||
            { echo "  it faces away from the runner" && fails=1; }
    done
    ((seen > 0)) || { echo "$world, $size, $language: no word came into view whole" && fails=1; }
    return $fails
}

# The words are written 6.5 by 1.6, 6.5 by 1.5 and 3.1 by 1.1: their boards' shapes, less a margin for the perspective.
at_once look "540x960 ru extraction Scrap 3" "1080x2400 de extraction Scrap 3" "540x960 vi skateworld Skate 3" \
    "1080x2400 tr skateworld Skate 3" "540x960 de survival Water 2" "1080x2400 pt survival Water 2"
