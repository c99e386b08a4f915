# A price is the store's text, drawn as letters on one line within its button wherever a price shows or a product is
# sold for money: each place of `support/prices.bash` (or each one named) meets each of the store's hostile prices. A
# price written as red giant markup, one of "US$" and 300 nines, one of four lines and one in Myanmar show as written,
# on one line, cut to their labels and without a box; a product whose price shows nothing, or which no font draws, is
# not sold there. Four places are played at once, each into PLACE.log, which a failure shows.
source "$(dirname "$0")/support/prices.bash"
price_configurations

# Plays each price at PLACE, one launch each, and leaves a screenshot of each as PLACE-N.png.
play_place() {
    local place=$1 i shown
    price_place "$place"
    for i in "${!price_cases[@]}"; do
        echo "$place $i"
        if ((i < ${#price_drawn[@]})); then
            shown="$open
expect lines.$label has \"${price_drawn[i]}\"
expect lines.$label lacks \" / \"
expect texts.unfit == none"
        else
            shown=$unsold
        fi
        rm -rf "save-$place"
        "$BRISKLANE_BIN/playtest" --data "save-$place" "${options[@]}" --set "price=${price_cases[i]}" - <<SCRIPT
$arrive
$greeted
$reach
$shown
shot $place-$i.png
SCRIPT
    done
}

# Plays every fourth place from the LANEth on, in turn, and shows the log of each that fails.
play_lane() {
    local i pid status=0
    for ((i = $1; i < ${#places[@]}; i += 4)); do
        play_place "${places[i]}" >"${places[i]}.log" 2>&1 &
        pid=$!
        wait "$pid" || { cat "${places[i]}.log" && echo "Failed at ${places[i]}" && status=1; }
    done
    return $status
}

places=("${@:-${price_places[@]}}")
pids=() status=0
for lane in 0 1 2 3; do
    play_lane $lane &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
