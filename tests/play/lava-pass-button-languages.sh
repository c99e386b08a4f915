# Floor is lava's button that sells the pass reads on one line in every language that a player may choose, on the
# narrowest and the widest shape of screen: under its card its label had room for "Get pass" and not for the longer
# words of other languages, so that Russian's "Купить пропуск" and Arabic's went onto two lines of small letters.
source "$(dirname "$0")/support/languages.bash"
source "$(dirname "$0")/support/side-by-side.bash"
label=DynamicTemplate/Canvas/Slide/Content/Screen/DP_FloorIsLavaProgression/Last/Second/Pass/Label/Face/Label
for language in "${all_languages[@]}"; do
    for size in 1080x2400 1200x1500; do
        apart "$language-$size" --profile veteran --language "$language" --size "$size" <<SCRIPT
until state == HomeState within 30
seconds 3
if dialog != none then key escape
tap OpenLavaProgression
until state == FloorIsLavaProgressionState
seconds 3
expect shown.$label == yes
print lines.$label
print letters.$label
SCRIPT
    done
done
together
status=0
for language in "${all_languages[@]}"; do
    for size in 1080x2400 1200x1500; do
        lines=$(sed -n 's/^lines\.[^=]*=//p' "$language-$size.log")
        letters=$(sed -n 's/^letters\.[^=]*=//p' "$language-$size.log")
        [[ -n $lines && $lines != *" / "* ]] && continue
        echo "In $language at $size the pass's button reads \"$lines\", its letters at $letters of their size."
        status=1
    done
done
((status == 0)) && echo "The pass's button reads on one line in ${#all_languages[@]} languages."
exit $status
