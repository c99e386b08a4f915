# The acts that take a price, each tapped twice a tenth of a second apart as a hasty player taps, and killed a frame
# after: each takes its price once and gives what it sells once, and a relaunch finds both as they were paid. The store's
# sheet takes half a second to open, as a phone's does: a pack bought for the diamond vault that dynamite could not pay
# is bought once, and pays the vault once.
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/shop.bash"
launch=(--set store-sheet-ms=500)
to_shop_end=$'tap Iap\nseconds 2\ndrag 270 800 270 400\nseconds 3\ndrag 270 800 270 400\nseconds 3
drag 270 800 270 400\nseconds 3'
to_characters=$'tap 270 620\nuntil state == CharacterSelectionState\nseconds 2\n'$(printf 'tap Right\nseconds 0.6\n%.0s' {1..9})

# usage: hasty NAME STEPS CHECK: from a veteran's home, STEPS then CHECK, a kill a frame later, and CHECK after a
# relaunch.
hasty() {
    echo "$1"
    rm -rf save
    play --profile veteran "${launch[@]}" <<<"$arrive"$'\n'"$greeted"$'\n'"$2"$'\n'"$3"$'\nframes 1\nkill'
    play "${launch[@]}" <<<"$arrive"$'\n'"$3"
}

hasty conversion "spend bar-gold 99500
$to_shop_end
double-tap BuyVault
until dialog == NoCurrencyDialogState
seconds 1
double-tap Shop/Canvas/Dialogs/NoCurrencyDialogState/Panel/Convert
seconds 2" $'expect dialog == none\nexpect currency.bar-gold == 0\nexpect currency.dynamite == 998
expect vaults.cracking == yes'

hasty vault-opened-now "$to_shop_end
double-tap BuyVault
seconds 1
expect currency.bar-gold == 99400
double-tap OpenNow
until dialog == VaultOpeningDialogState" $'expect currency.vault == 0\nexpect vaults.cracking == no
expect currency.bar-gold == 99400'

hasty pack-for-a-vault "spend dynamite 990
tap Iap
seconds 2
drag 270 800 270 400
seconds 3
double-tap BuyDiamondVaultWithDynamites
until dialog == NoDynamiteCurrencyDialogState
seconds 1
double-tap Buy
until button.Accept == yes within 2
tap Accept
until dialog == VaultOpeningDialogState within 10" $'expect delivered == 1\nexpect currency.dynamite == 20
expect vaults.diamond == 0'

hasty character "$to_characters
expect texts.shown has \"Football Orrin\"
double-tap Offer/Buy
seconds 3" $'expect owned.football_orrin == yes\nexpect currency.bar-gold == 97000\nexpect currency.dynamite == 1000'

hasty ride $'tap Transport/Wrapper/Bubble\nuntil state == TransportMetaCollectionState within 5\nseconds 1
tap Skates\nseconds 1\ntap duck_board\ndouble-tap Action/Buy\nseconds 1' \
    $'expect transports.state.duck_board == Selected\nexpect currency.bar-gold == 99000'

hasty yard-step $'tap Build\nuntil state == YardUpgradeState\nseconds 3\ndouble-tap Row0/Card/Button\nseconds 3' \
    $'expect dialog == none\nexpect currency.bar-gold == 99950\nexpect currency.dynamite == 1000'

hasty contest-entry $'tap OpenMultiplayerYard\nseconds 3\ntap DailyContest\nuntil state == SurvivalSelectionState
seconds 2\ndouble-tap Buy\nuntil state == RunnerState within 20' $'expect currency.dynamite == 995'

# The wheel's spin and the lucky cards that its bar leads to (the bundled configuration has no bar: it is added), each
# paid once, as the balances printed before and after show, and kept so.
sed 's|^  "ckv": {|&\n    "rPC": {"s": 3, "rs": [{"sI": 0, "t": "lucky-cards", "v": "1"}]},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >bar.jsonc
echo wheel-and-cards
rm -rf save
output=$(play --profile veteran --set configuration=bar.jsonc <<<"$(balances)
${wheel/tap Ok/double-tap Ok}
$(balances)
tap Close
until state == GachaState
seconds 5
double-tap Gacha/Canvas/Content/Table/Card2
until card != none within 2
print card
until dialog == RewardDialogState
tap Close
until state == RouletteState
$(balances)
frames 1
kill")
paid "$output" wheel 1
paid "$output" card 2
play --set configuration=bar.jsonc <<<"$arrive
$(for currency in $currencies; do echo "expect currency.$currency == $(grep "^currency.$currency=" <<<"$output" | tail -1 | cut -d= -f2)"; done)"
