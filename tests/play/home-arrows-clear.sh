# Home's arrows to the yards beside this one stand clear of the bubble that the ride's button opens over them, when
# the lava escape's locked hint opens it, on a short phone and a tall one.
fails=0
for size in 540x960 1080x2400; do
    cut=$("$BRISKLANE_BIN/playtest" --size "$size" - <<SCRIPT | sed -n 's/^panels\.cut=//p'
until state == HomeState
skip-tutorials
add-runs 2
seconds 2
tap OpenLavaProgression
seconds 0.6
print panels.cut
SCRIPT
    )
    echo "$size: $cut"
    [[ $cut == none ]] || fails=1
done
exit $fails
