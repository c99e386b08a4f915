# In the Chinese stores, which write a price as a bare amount, every place where the game shows a store's price (each
# place of `support/prices.bash`, and the developer menu's offers) shows it with the yuan's unit, in each language
# that a player may choose: the places take the languages in turn, twice over half the list apart, so that each place
# is played in two languages and each language at four places or more. The store writes 68; the label shows it with
# the language's word for the yuan, and no label on the screen shows it bare (`prices.bare`, which every screenshot
# checks too). The launches are played side by side, each into PLACE-LANGUAGE.log, which a failure shows.
source "$(dirname "$0")/support/prices.bash"
source "$(dirname "$0")/support/languages.bash"
source "$(dirname "$0")/support/side-by-side.bash"
price_configurations

texts=$(cd "$(dirname "$0")/../../content/Localizations" && pwd)

# The developer menu's offers, as `price_place` sets a place out: each opens its pop-up with the product that the
# game offers there.
menu_places=(lava-pass remove-ads infinite-save-me purchase-character)
menu_place() {
    options=(--profile veteran --set developer-menu=on)
    reach="key tab
tap chapter:ShopOffers
until devmenu.page != \"Developer Menu\" within 1
tap shop-offers-$1
key tab
until devmenu.visible == no within 1
seconds 2"
    open=
    local dialog=BuyOfferLavaPassDialogState
    case $1 in
    remove-ads) dialog=BuyOfferRemoveAdsDialogState ;;
    infinite-save-me) dialog=BuyOfferInfiniteSaveMeDialogState ;;
    esac
    label=Home/Home/Screen/Canvas/Dialogs/$dialog/Panel/Buy/Face/Label
    if [[ $1 == purchase-character ]]; then label=DP_PurchaseCharacter/Offer/Buy/Face/Label; fi
}

# Plays the place at its language, and leaves a screenshot of it as PLACE-LANGUAGE.png.
play_place() {
    local place=$1 language=$2 unit
    # The yuan's word in the language, as its translators wrote it.
    unit=$(sed -n 's/^360_iap\.price_suffix: *"\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$texts/$language/Shop.texts")
    [[ -n $unit ]] || { echo "No unit in $language" && return 1; }
    if [[ $place == menu-* ]]; then menu_place "${place#menu-}"; else price_place "$place"; fi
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
places=("${price_places[@]}" "${menu_places[@]/#/menu-}")
plays=()
for i in "${!places[@]}"; do
    for turn in 0 $((${#all_languages[@]} / 2)); do
        plays+=("${places[i]}:${all_languages[(i + turn + 2) % ${#all_languages[@]}]}")
    done
done

for play in "${plays[@]}"; do
    alongside "${play/:/-}" play_place "${play%:*}" "${play#*:}" </dev/null
done
together
