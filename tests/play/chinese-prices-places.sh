# In the Chinese stores, which write a price as a bare amount, every place where the game shows a store's price
# (each place of `support/prices.bash`) shows it with the yuan's unit, in each language that a player may choose: the
# places take the languages in turn, twice over half the list apart, so that each place is played in two languages
# and each language at four places or more. The store writes 68; the label shows it with the language's word for the yuan, and no label on the screen shows
# it bare (`prices.bare`, which every screenshot checks too). Four launches are played at once, each into
# PLACE-LANGUAGE.log, which a failure shows.
source "$(dirname "$0")/support/prices.bash"
source "$(dirname "$0")/support/languages.bash"
price_configurations

texts=$(cd "$(dirname "$0")/../../content/Localizations" && pwd)

# Plays the place at its language, and leaves a screenshot of it as PLACE-LANGUAGE.png.
play_place() {
    local place=$1 language=$2 unit
    # The yuan's word in the language, as its translators wrote it.
    unit=$(sed -n 's/^360_iap\.price_suffix: *"\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$texts/$language/Shop.texts")
    [[ -n $unit ]] || { echo "No unit in $language" && return 1; }
    price_place "$place"
    rm -rf "save-$place-$language"
    "$BRISKLANE_BIN/playtest" --data "save-$place-$language" "${options[@]}" --language "$language" \
        --set store-group=chinageneral --set price=68 - <<SCRIPT
$arrive
$greeted
$reach
$open
expect text.$label has "68 $unit"
expect prices.bare == none
shot $place-$language.png
SCRIPT
}

# The places, each with its two languages, as PLACE:LANGUAGE.
plays=()
for i in "${!price_places[@]}"; do
    for turn in 0 $((${#all_languages[@]} / 2)); do
        plays+=("${price_places[i]}:${all_languages[(i + turn + 2) % ${#all_languages[@]}]}")
    done
done

# Plays every fourth of them from the LANEth on, in turn, and shows the log of each that fails.
play_lane() {
    local i pid status=0 place language
    for ((i = $1; i < ${#plays[@]}; i += 4)); do
        place=${plays[i]%:*} language=${plays[i]#*:}
        play_place "$place" "$language" >"$place-$language.log" 2>&1 &
        pid=$!
        wait "$pid" || { cat "$place-$language.log" && echo "Failed at $place in $language" && status=1; }
    done
    return $status
}

pids=() status=0
for lane in 0 1 2 3; do
    play_lane $lane &
    pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
