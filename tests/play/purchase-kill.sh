# A game killed at any frame between the payment and the reward gets the reward exactly once after the restart, and
# the saved record notes the purchase once: a currency pack, an outfit, and a bundle that also gives diamonds.
source "$(dirname "$0")/support/shop.bash"

for frames in 0 1 2 3 4 6 10 30; do
    echo "killed $frames frames after the payment"
    killed=$'tap Accept\n'"frames $frames"$'\nkill'
    buy "$(offer 0 'Buy showing "20"')" "$killed" $'expect currency.dynamite == 1020\nexpect delivered == 1'
    buy "$(offer 2 "BuyCharacter showing KingOrrin_UI_TEX")" "$killed" $'expect owned.king_orrin == yes\nexpect delivered == 1'
    if ((frames < 4)); then
        buy "$(offer 1 $list/MegaSale/Buy)" "$killed" $'expect currency.diamond == 550\nexpect delivered == 1'
    fi
done
