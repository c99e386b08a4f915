# The same screens in Arabic, which reads from right to left, and in Japanese; LANGUAGES=all takes them in every
# language (support/languages.bash). The Chinese stores' group has screens of its own (the units after each pack's
# amount and price in the shop, the settings' erase), in the two languages that its stores serve.
source "$(dirname "$0")/support/screens.bash"
source "$(dirname "$0")/support/languages.bash"
if [[ -n ${LANGUAGES:-} ]]; then
    each_run screens --languages
    contact_sheets */
else
    screens_at "540x960 --language ar" "1200x1500 --language ar" "540x960 --language ja" "1080x2400 --language ja" \
        "1200x1500 --language ja"
fi
# The Chinese stores' shop, in the two languages that its stores serve: each pack's amount with its unit, never a text's
# key, and the price with the yuan's unit where the store writes a bare amount, but not after a price that names its
# currency already (the desktop's store writes dollars).
source "$(dirname "$0")/support/ways.bash"
shop=$'tap Iap\nuntil state == ShopState within 5\nseconds 3'
for shape in "540x960 zh" "1080x2400 zh-hant"; do
    read -r size language <<<"$shape"
    for price in dollars bare; do
        folder=$size-$language-chinageneral-$price
        options=(--profile veteran --size "$size" --language "$language" --set store-group=chinageneral)
        shown='$0.99 |'
        if [[ $price == bare ]]; then
            options+=(--set price=68)
            shown='68 元'
        fi
        rm -rf "$folder" && mkdir "$folder"
        (cd "$folder" && "$BRISKLANE_BIN/playtest" "${options[@]}" - <<SCRIPT)
$arrive
$greeted
$shop
expect texts.shown lacks "360_iap"
expect texts.shown has "$shown"
expect texts.shown lacks "\$0.99 元"
shot 28-shop.png
drag 270 800 270 400
seconds 3
expect texts.shown lacks "360_iap"
shot 29-shop-further.png
SCRIPT
    done
done
