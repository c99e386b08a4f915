# When the shop takes the player to its vaults, after a vault opens or on a way in that asks for them, its list stops
# with whole rows under the header: no sliver of a row's buttons shows there, in long languages at both sizes, and the
# price of the row above, out of the list's view under the header, is not among what the player reads (on the narrow
# screen no other row shows the same price).
for language in ru de en; do
    for size in 1080x2400 540x960; do
        # A finger's drag up the middle of the screen, from three quarters of its height to one third.
        width=${size%x*} height=${size#*x}
        drag="drag $((width / 2)) $((height * 3 / 4)) $((width / 2)) $((height / 3))"
        "$BRISKLANE_BIN/playtest" --profile veteran --language "$language" --size "$size" - <<SCRIPT
until state == HomeState
tap Iap
until state == ShopState
seconds 2
$drag
seconds 2
$drag
seconds 2
$drag
seconds 2
$drag
seconds 2
tap BuyPremiumVault
until dialog == VaultOpeningDialogState within 10
seconds 2
tap Confirm
seconds 2
tap Confirm
seconds 2
tap Confirm
seconds 2
tap Confirm
seconds 2
tap Confirm
until dialog == none within 5
seconds 2
expect lists.cut == none
expect shown.Characters/Card0/Buy/Face/Label == no
$([[ $language$size != en540x960 ]] || echo 'expect texts.shown lacks "$3.99"')
shot vault-$language-$size.png
SCRIPT
    done
done
