# French holds a sign to the word before it with a no-break space ("collectionner !"), and such a word is no less alone
# on a paragraph's last line: home's bubble of the rides once read "Nouveau : des véhicules à / collectionner !" at
# every size. The word before goes down with it, and every screenshot counts the line as one word alone.
bubble=Home/Home/Screen/Canvas/Content/Buttons/Events/Transport/Wrapper/Popup/Panel/New
for size in 540x960 1080x2400; do
    timeout 120 "$BRISKLANE_BIN/playtest" --size "$size" --language fr - <<SCRIPT || exit 1
until state == HomeState
skip-tutorials
add-runs 2
seconds 2
tap OpenLavaProgression
seconds 0.6
expect lines.$bubble lacks "/ collectionner"
shot home-$size.png
SCRIPT
done
