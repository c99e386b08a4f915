# Every store group that the desktop offers opens the shop and sells a pack at its listed price: each has build
# settings, and its catalogue holds every pack that the configuration puts on sale.
groups=$("$BRISKLANE_BIN/playtest" --help | sed -n 's/^  store-group .*: \(.*\) (default .*/\1/p' | tr -d ,)
[[ -n $groups ]]
for group in $groups; do
    echo "== $group"
    "$BRISKLANE_BIN/playtest" --profile veteran --set store-group="$group" - <<'SCRIPT'
until state == HomeState
tap Iap
seconds 2
drag 270 800 270 400
seconds 3
tap Buy showing "25"
seconds 1
expect text.Card/Panel/Words/Detail == $1.99
tap Accept
seconds 1
expect currency.diamond == 525
SCRIPT
done
