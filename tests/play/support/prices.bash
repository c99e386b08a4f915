# The places where the game draws a price from the store or sells a product for money, for the playtests that try
# the store's prices on each: `price_place NAME` sets `options` (for the launch), `reach` (the steps from home to
# where the product is offered), `open` (the taps that then show its price, which a product not on sale has not got),
# `label` (the label that shows the price) and `unsold` (what holds where the product is not on sale).
source "$(dirname "${BASH_SOURCE[0]}")/ways.bash"

# The hostile prices, as a store may write them: markup, a price far too long for any button, a price on four lines,
# one in Myanmar, which none of the game's faces writes and a font of the system draws, then one that shows nothing and
# one in Makasar, which no installed font draws.
price_nines="US\$$(printf '9%.0s' {1..300})"
price_cases=('<color=#ff0000><size=300>FREE</size></color>' "$price_nines" $'0,99 €\n\n\nFREE' $'\u1041,\u1040\u1040\u1040 \u1000\u103b\u1015\u103a'
    $'\u200b' $'\U00011ee0\U00011ee1 \U00011ee2')
# What the label draws of each of those that are sold, as letters.
price_drawn=('<color=' 'US$9999' '0,99 €' $'\u1041,\u1040\u1040\u1040')

# A configuration that sells for money what the bundled one sells for dynamite: the next yard, the diamond vault and a
# larger pack of dynamite beside the smallest.
price_money_configuration() {
    sed -e 's|"uYI": false|"uYI": true|' \
        -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.unlock_lumi"},|' \
        -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.diamond_vault", "items": [{"name": "diamond-vault", "amount": 1}]},|' \
        -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.dynamite_s_upsale", "items": [{"name": "dynamite", "amount": 80}]},|' \
        "$(dirname "${BASH_SOURCE[0]}")/../../../content/Configuration/Bundled.jsonc"
}

price_places=(shop-pack shop-vault shop-mega-bundle shop-all-yards shop-endless-saves shop-lava-pass shop-outfit
    shop-starter-pack shop-previous-price shop-diamond-vault vault-info store-card no-dynamite cascade upsale remove-ads remove-ads-offer lava-pass-offer
    purchase-character endless-saves-offer arena-tickets lava-pass save-me characters dino-bundle yard home-yard home-mega-bundle
    home-all-worlds)

# The steps from home to the shop's list, scrolled down DRAGS times.
price_shop() {
    local drag
    echo 'tap Iap'
    echo 'seconds 3'
    for ((drag = 0; drag < $1; drag++)); do printf 'drag 270 800 270 400\nseconds 3\n'; done
}

# After DAYS days of play, coming home from the shop offers one of the pop-ups that sell something.
price_popup() {
    local day
    for ((day = 0; day < $1; day++)); do printf 'clock +1d\nbackground\nforeground\nseconds 2\n'; done
    printf 'tap Iap\nseconds 2\ntap Close\n'
}
# The same on day DAYS, after a trip to the shop on each day before it, with the pop-up that it brought closed.
price_later_popup() {
    local day
    for ((day = 1; day < $1; day++)); do
        price_popup 1
        printf 'seconds 6\n%s\n%s\nseconds 2\n' "$(t Home/Home/Screen/Canvas/Dialogs/BuyOfferRemoveAdsDialogState/Panel/Close)" \
            "$(t DynamicTemplate/Canvas/Slide/Content/Header/Close)"
    done
    price_popup 1
}

price_place() {
    local list=Shop/Canvas/Content/Store/List/Content/Container
    local home=Home/Home/Screen/Canvas/Dialogs
    options=(--profile veteran --set zone=UTC --set time=2027-01-25T11:00:00Z)
    open=
    case $1 in
    shop-pack | shop-vault | shop-mega-bundle | shop-all-yards | shop-endless-saves | shop-lava-pass | shop-outfit | \
        shop-starter-pack | shop-previous-price)
        local drags path
        case $1 in
        # A starter pack at a discount, which shows the price it had before.
        shop-starter-pack) drags=1 path=Offer/Buy && options+=(--set configuration=starter.jsonc) ;;
        shop-previous-price) drags=1 path=Offer/Previous && options+=(--set configuration=starter.jsonc) ;;
        shop-pack) drags=0 path=Packs/Pack0/Regular/Buy ;;
        shop-vault) drags=1 path=Offer/Buy && options+=(--set configuration=money.jsonc) ;;
        shop-mega-bundle) drags=1 path=MegaSale/Buy ;;
        shop-all-yards) drags=2 path=SecondaryOffers/AllYards/Buy ;;
        shop-endless-saves) drags=2 path=InfiniteSaveMe/Buy ;;
        shop-lava-pass) drags=2 path=LavaPass/Buy ;;
        shop-outfit) drags=2 path=Characters/Card0/Buy ;;
        esac
        reach=$(price_shop $drags)
        label=$list/$path/Face/Label
        unsold="expect shown.$list/$path != yes"
        if [[ $path == Offer/Previous ]]; then label=$list/$path; fi
        if [[ $1 == shop-starter-pack || $1 == shop-previous-price ]]; then unsold='expect texts.shown lacks "A bargain"'; fi

        ;;
    shop-diamond-vault)
        # The vaults' own diamond vault, sold for money where the store sells it, and else for dynamite.
        options+=(--set configuration=money.jsonc)
        reach="$to_vaults
drag 270 800 270 400
seconds 3"
        label=Shop/Canvas/Content/Store/List/Content/Vaults/Diamond/Buy/Face/Price/Label
        unsold="expect text.$label == 40"
        ;;
    vault-info)
        # A player who would rather not gamble is told what the diamond vault holds before paying for it.
        options+=(--set configuration=loot-hater.jsonc)
        reach="$to_vaults
drag 270 800 270 400
seconds 3
tap BuyPremiumVault
until dialog == VaultInfoDialogState within 5
seconds 1"
        label=Shop/Canvas/Dialogs/VaultInfoDialogState/Panel/Buy/Face/Price/Label
        unsold="expect text.$label == 40"
        ;;
    store-card)
        # The device's own card that asks whether to pay.
        reach=$(price_shop 0)
        open="tap $list/Packs/Pack0/Regular/Buy
seconds 1"
        label=Card/Panel/Words/Detail
        unsold="expect shown.$list/Packs/Pack0/Regular/Buy != yes"
        ;;
    no-dynamite)
        # Too little dynamite for the diamond vault: the dialog offers the pack that makes up the difference.
        reach="spend dynamite 990
$(price_shop 1)"
        open='tap BuyDiamondVaultWithDynamites
until dialog == NoDynamiteCurrencyDialogState within 5
seconds 1'
        label=Shop/Canvas/Dialogs/NoDynamiteCurrencyDialogState/Panel/Buy/Face/Label
        # The shop lists no special offers then, but its vaults' own diamond vault asks for the dynamite too.
        unsold='tap BuyPremiumVault
seconds 3
expect dialog != NoDynamiteCurrencyDialogState'
        ;;
    cascade)
        # The cascade offer's third deal costs more dynamite than is left: the dialog offers the pack that makes up
        # the difference.
        reach='spend dynamite 1000
tap OpenCascadeOffer
until state == CascadeOfferState within 10
seconds 1
tap Free
seconds 2.5
tap WatchVideo
until dialog == RewardWatchVideoDialogState
tap AdCard/Panel/Buttons/Accept
until dialog != RewardWatchVideoDialogState within 40
until dialog == none within 5
seconds 2.5
expect cascade-offer.next == dynamite
tap BuyWithDynamite
seconds 2'
        label=DynamicTemplate/Canvas/Dialogs/NoDynamiteCurrencyDialogState/Panel/Buy/Face/Label
        unsold='expect dialog != NoDynamiteCurrencyDialogState'
        ;;
    upsale)
        options+=(--set configuration=money.jsonc)
        reach=$(price_shop 0)
        open='tap 270 811
until dialog == UpsaleDialogState within 5
seconds 1'
        label=Shop/Canvas/Dialogs/UpsaleDialogState/Panel/Larger/Buy/Face/Label
        unsold="expect shown.$list/Packs/Pack0/Regular/Buy != yes"
        ;;
    remove-ads)
        reach='seconds 1'
        open='tap BuyRemoveAds
until dialog == RemoveAdsOfferDialogState within 5
seconds 1'
        label=$home/RemoveAdsOfferDialogState/Panel/Buy/Face/Label
        unsold='expect button.BuyRemoveAds == no'
        ;;
    remove-ads-offer | lava-pass-offer)
        # The pop-ups: with floor is lava off the offer to remove the ads, with it on the event's pass. Neither meets
        # the seven-day calendar or the cascade offer, whose pop-ups would come first.
        local dialog=BuyOfferRemoveAdsDialogState configuration=popups-no-lava.jsonc
        if [[ $1 == lava-pass-offer ]]; then dialog=BuyOfferLavaPassDialogState configuration=popups-lava.jsonc; fi
        options=(--profile veteran --set configuration=$configuration)
        reach=$(price_popup 2)
        open="until dialog == $dialog within 6
seconds 1"
        label=$home/$dialog/Panel/Buy/Face/Label
        unsold="seconds 6
expect dialog != $dialog"
        ;;
    purchase-character)
        # On the third day, after the offer to remove the ads, the pop-up that sells an outfit.
        options=(--profile veteran --set configuration=popups-no-lava.jsonc)
        reach=$(price_later_popup 3)
        open='until state == PurchaseCharacterState within 6
seconds 2'
        label=DP_PurchaseCharacter/Offer/Buy/Face/Label
        unsold='seconds 6
expect state != PurchaseCharacterState'
        ;;
    endless-saves-offer)
        # On the fourth day, after the offers to remove the ads and of an outfit, the pop-up of the endless saves.
        options=(--profile veteran --set configuration=popups-no-lava.jsonc)
        reach=$(price_later_popup 4)
        open='until dialog == BuyOfferInfiniteSaveMeDialogState within 6
seconds 1'
        label=Home/Home/Screen/Canvas/Dialogs/BuyOfferInfiniteSaveMeDialogState/Panel/Buy/Face/Label
        unsold='seconds 6
expect dialog != BuyOfferInfiniteSaveMeDialogState'
        ;;
    save-me)
        # The first save-me dialog of a session offers the endless saves, here due at every run.
        options=(--profile veteran --set configuration=endless-saves.jsonc)
        reach='tap PlayGame
until state == RunnerState
until dialog == SaveMeDialogState within 90
seconds 1'
        label=LargeOffer/Buy/Face/Label
        unsold="expect shown.LargeOffer/Buy != yes"
        ;;
    arena-tickets)
        # Out of tickets, the arena's dialog sells a pack of them.
        reach='tap ObstacleArena
seconds 3
spend obstacle-arena-ticket 3
tap PlayGame
until dialog == ObstacleArenaNoTicketsDialogState within 3
seconds 1'
        label=$home/ObstacleArenaNoTicketsDialogState/Panel/Pack/Buy/Face/Label
        # Without the pack the button reads "Shop", and asks for no payment.
        unsold="expect text.$label == Shop
tap $home/ObstacleArenaNoTicketsDialogState/Panel/Pack/Buy
seconds 2
expect shown.Card/Panel != yes"
        ;;
    lava-pass)
        reach='tap OpenLavaProgression
until state == FloorIsLavaProgressionState within 10
seconds 2'
        open='tap Last/Second
until state == FloorIsLavaPassState within 10
seconds 2'
        label=DP_FloorIsLavaPass/List/Content/Overview/Buy/On/Face/Store
        unsold="$open
expect shown.${label%/Store} == none
expect texts.shown has \"Not on sale\""
        ;;
    characters | dino-bundle)
        # The carousel's first outfit sold for money, nine to the left of the first character, and the last
        # outfit, which the dinosaurs' bundle sells.
        local lefts=9 button=Store
        if [[ $1 == dino-bundle ]]; then lefts=1 button=Bundle; fi
        reach="tap 270 620
until state == CharacterSelectionState
seconds 2
$(for ((left = 0; left < lefts; left++)); do printf 'tap Left\nseconds 0.5\n'; done)
seconds 1"
        label=Canvas/Content/Offer/$button/Face/Label
        unsold="expect shown.$label != yes"
        ;;
    yard)
        # The next yard, sold for money in its card of the yards' list.
        options+=(--set configuration=money.jsonc)
        reach='tap Right
until state == YardUnlockState within 5
seconds 2'
        label=yard_lumi/ForMoney/Face/Label
        unsold='expect shown.yard_lumi/ForMoney != yes'
        ;;
    home-yard | home-mega-bundle | home-all-worlds)
        # Without the yards' list, home shows the next yard itself, locked: sold for money, or else the bundles that
        # bring every yard.
        local offers=Home/Home/Screen/Canvas/Content/Locked/Body/Offers
        reach='tap Right
seconds 4'
        case $1 in
        home-yard) label=$offers/UnlockForMoney/Face/Label && options+=(--set configuration=home-yard.jsonc) ;;
        home-mega-bundle) label=$offers/MegaSale/Face/Price && options+=(--set configuration=home-bundles.jsonc) ;;
        home-all-worlds) label=$offers/AllWorlds/Face/Label && options+=(--set configuration=home-bundles.jsonc) ;;
        esac
        unsold="expect shown.$label != yes"
        ;;
    *) echo "No such place: $1" >&2 && return 1 ;;
    esac
}

# Writes the configurations that the places launch with into the current folder.
price_configurations() {
    local bundled
    bundled="$(dirname "${BASH_SOURCE[0]}")/../../../content/Configuration/Bundled.jsonc"
    price_money_configuration >money.jsonc
    sed -e 's|"7Dsir": \[|"7DsirOff": [|' -e 's|"cOs": \[|"cOsOff": [|' "$bundled" >popups-lava.jsonc
    sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' popups-lava.jsonc >popups-no-lava.jsonc
    sed -e 's|"rIA": 25, "sI": 20|"rIA": 9, "sI": 1|' -e 's|"cOs": \[|"cOsOff": [|' "$bundled" >endless-saves.jsonc
    sed -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.starter_pack", "items": [{"name": "dynamite", "amount": 100}]},|' \
        -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.starter_pack_discounted_70", "items": [{"name": "dynamite", "amount": 100}]},|' \
        -e 's|"sIS": \[|&{"id": "starter", "iId": "com.korvalen.brisklane.starter_pack", "dIId": "com.korvalen.brisklane.starter_pack_discounted_70", "pDL": "-70%"}, |' \
        "$bundled" >starter.jsonc
    sed 's|"yUS": true,|"yUS": false,|' "$bundled" >home-bundles.jsonc
    sed 's|"yUS": true,|"yUS": false, "mSDt": {"dMSy": true, "dAlw": true},|' money.jsonc >home-yard.jsonc
    sed 's|"yUS": true,|"yUS": true, "uILH": true,|' money.jsonc >loot-hater.jsonc
}
