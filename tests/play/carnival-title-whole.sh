# The carnival's screen, as it first glides to its prize bar, stops with whole rows in sight under the header: the
# title whole below it or wholly under it, and the timer whole, on a short phone and a tall one, in long languages.
row=ReskinnableWorldProgressionRow
fails=0
for language in en ru de; do
    for size in 540x960 1080x2400; do
        edges=$("$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size "$size" \
            --set time=2027-01-11T12:00:00Z --set in-app-event=carnival - <<SCRIPT
until state == TokenEventState within 30
until dialog == RewardDialogState within 15
until dialog == none within 10
seconds 2
print bottom.DP_TokenEvent/Layout/Top
print top.$row/Title
print bottom.$row/Title
print top.$row/Panel/Timer
shot carnival-$language-$size.png
SCRIPT
        )
        read -r header top bottom timer <<<"$(sed -n 's/^[a-z]*\.[^=]*=//p' <<<"$edges" | tr '\n' ' ')"
        echo "$language $size: header $header, title $top-$bottom, timer $timer"
        ((top >= header || bottom <= header)) || { echo "  the title is cut" && fails=1; }
        ((timer >= header)) || { echo "  the timer is cut" && fails=1; }
    done
done
exit $fails
