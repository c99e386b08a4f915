# A home button's bubble lies over the buttons beside it: at a phone's size, with the arena still locked and the
# column of buttons under it full, the locked arena's bubble covers the video gallery's button where the two meet,
# rather than the button covering "Finish more runs to open the arena!".
pixels="$(dirname "$0")/support/pixels.py"
sed 's|"oABC": {"e": true, "rNOR": 2,|"oABC": {"e": true, "rNOR": 50,|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >locked-arena.jsonc
grep -q '"rNOR": 50' locked-arena.jsonc
right=Home/Home/Screen/Canvas/Content/Buttons/Right
output=$("$BRISKLANE_BIN/playtest" --profile veteran --size 540x960 --set configuration=locked-arena.jsonc - <<SCRIPT
until state == HomeState within 30
seconds 3
expect shown.$right/VideoGallery == yes
shot before.png
tap ObstacleArena
seconds 0.6
expect text.$right/Arena/Popup/Panel/Locked == "Finish more runs to open the arena!"
shot bubble.png
print left.$right/VideoGallery
print right.$right/VideoGallery
print top.$right/Arena/Popup/Panel
print bottom.$right/VideoGallery
SCRIPT
)
read -r left right top bottom <<<"$(sed -n 's/^[a-z]*\.[^=]*=//p' <<<"$output" | tr '\n' ' ')"
echo "The gallery's button spans $left-$right across, and the bubble meets it from row $top to $bottom."
((right > left && bottom > top))
# Where the two meet, the bubble is drawn over what the button had shown there.
area=$(((right - left) * (bottom - top)))
changed=$(python3 "$pixels" count before.png bubble.png "$left" "$top" "$right" "$bottom" | cut -d' ' -f1)
echo "$changed of the $area pixels there changed."
((changed * 4 >= area * 3))
