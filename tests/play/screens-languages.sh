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
# The Chinese stores' shop, in the two languages that its stores serve: each pack's amount and price with its unit.
source "$(dirname "$0")/support/ways.bash"
for shape in "540x960 zh" "1080x2400 zh-hant"; do
    read -r size language <<<"$shape"
    rm -rf "$size-$language-chinageneral" && mkdir "$size-$language-chinageneral"
    (cd "$size-$language-chinageneral" && "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" \
        --language "$language" --set store-group=chinageneral - <<<"$arrive"$'\n'"$greeted"$'\ntap Iap\nuntil state == ShopState within 5\nseconds 3\nshot 28-shop.png\ndrag 270 800 270 400\nseconds 3\nshot 29-shop-further.png')
done
