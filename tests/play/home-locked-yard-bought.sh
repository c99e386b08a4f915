# Home's locked yard sold for money: its tap asks the store once, at the purchase's one place, and once paid the yard is
# the player's across restarts, with the balances as they were and one purchase noted as delivered; declined, it takes
# and gives nothing.
source "$(dirname "$0")/support/shop.bash"

# Without the yards' list home shows the next yard itself, locked, with the button that sells it for money.
sed -e 's|"uYI": false|"uYI": true|' -e 's|"yUS": true,|"yUS": false, "mSDt": {"dMSy": true, "dAlw": true},|' \
    -e 's|^  "iapuPacks": \[|&\n    {"id": "com.korvalen.brisklane.unlock_lumi"},|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >home-yard.jsonc
launch=(--set configuration=home-yard.jsonc)
locked=Home/Home/Screen/Canvas/Content/Locked
ledger=$'print owns.yards\nprint delivered\nprint currency.dynamite\nprint currency.diamond\nprint currency.bar-gold'

# usage: tapped ANSWER: taps the locked yard's button and answers the store's sheet; prints the ledger before and after.
tapped() {
    rm -rf save
    play --profile veteran "${launch[@]}" <<EOS
until state == HomeState
seconds 2
$ledger
tap Right
seconds 4
expect shown.$locked/Body/Offers/UnlockForMoney == yes
ledger open
tap $locked/Body/Offers/UnlockForMoney
seconds 1
expect button.Accept == yes
expect ledger.ask == "com.korvalen.brisklane.unlock_lumi at PurchaseHelper::ProcessPurchase"
tap $1
seconds 2
expect button.Accept == no
$ledger
EOS
}

# usage: ledger OUTPUT N KEY: the value that the Nth printing of the ledger in OUTPUT gives KEY.
ledger() { grep "^$3=" <<<"$1" | sed -n "$2p" | cut -d= -f2; }

bought=$(tapped Accept)
for key in delivered owns.yards; do
    (($(ledger "$bought" 2 $key) == $(ledger "$bought" 1 $key) + 1)) ||
        { echo "Paying for the locked yard took $key from $(ledger "$bought" 1 $key) to $(ledger "$bought" 2 $key)" &&
            exit 1; }
done
for currency in dynamite diamond bar-gold; do
    [[ $(ledger "$bought" 1 currency.$currency) == "$(ledger "$bought" 2 currency.$currency)" ]] ||
        { echo "Paying money for the locked yard changed the $currency balance" && exit 1; }
done
yards=$(ledger "$bought" 2 owns.yards)
play "${launch[@]}" <<<$'until state == HomeState\nseconds 3\nexpect owns.yards == '"$yards"

declined=$(tapped Decline)
[[ $(ledger "$declined" 1 owns.yards) == "$(ledger "$declined" 2 owns.yards)" &&
    $(ledger "$declined" 1 delivered) == "$(ledger "$declined" 2 delivered)" ]] ||
    { echo "The locked yard declined at the store was unlocked all the same" && exit 1; }
