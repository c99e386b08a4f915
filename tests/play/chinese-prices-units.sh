# In the Chinese stores, which write a price as a bare amount, every price that a screen shows carries the yuan's unit,
# read in either Chinese: the offer to remove the ads, and each row of the shop from its top to its end, its packs,
# its vault and its offers alike. The remove-ads offer once read a bare "68" where the packs beside it read "68 元".
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/side-by-side.bash"

# Prints what the screen shows, and the shop's rows further on, a drag at a time.
further() {
    local step
    for step in $(seq 8); do printf 'drag 270 800 270 300\nseconds 1.5\nprint texts.shown\n'; done
}
for language in zh zh-hant; do
    apart "$language" --profile veteran --language "$language" --set store-group=chinageneral --set price=68 <<SCRIPT
$arrive
$greeted
until state == HomeState within 10
tap BuyRemoveAds
until dialog == RemoveAdsOfferDialogState
seconds 1
print texts.shown
shot remove-ads-$language.png
tap Close
until dialog == none within 5
tap Iap
until state == ShopState within 5
seconds 3
print texts.shown
shot shop-$language.png
$(further)
shot shop-end-$language.png
SCRIPT
done
together || exit 1

status=0
for language in zh zh-hant; do
    shown=$(sed -n 's/^texts\.shown=//p' "$language.log")
    grep -q '68 元' <<<"$shown" || { echo "$language: no price was read" && status=1; }
    # Each price is the store's 68: one not followed by its unit stands bare.
    if bare=$(grep -P '(?<![\d.,])68(?![\d.,]| 元)' <<<"$shown"); then
        echo "$language: a price without its unit:" && sed 's/^/  /' <<<"$bare" && status=1
    fi
done
exit $status
