# A badge on a button by the screen's edge shows whole, also at the top of its pulse: home's missions button stands in
# the top corner, on the left or, in Arabic, on the right, and its badge would stand out past the screen's top edge.
badge=Home/Home/Screen/Canvas/Content/Buttons/Top/Menu/Missions/Face/Notice/Badge
for run in "540x960 en" "1080x2400 ja" "1080x2400 ar" "1200x1500 de"; do
    read -r size language <<<"$run"
    "$BRISKLANE_BIN/playtest" --size "$size" --language "$language" - <<SCRIPT
until state == HomeState
skip-tutorials
add-runs 2
seconds 3
expect shown.$badge == yes
expect texts.unfit == none
seconds 0.25
expect top.$badge >= 0
expect texts.unfit == none
seconds 0.25
expect top.$badge >= 0
expect texts.unfit == none
seconds 0.25
expect top.$badge >= 0
expect texts.unfit == none
SCRIPT
done
