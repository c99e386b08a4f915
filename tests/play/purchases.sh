# The shop's currency packs, the endless saves and the removal of ads, each bought, cancelled, refused and pending.
source "$(dirname "$0")/support/shop.bash"

each dynamite "$(offer 0 "98 514")" "expect currency.dynamite == 1020" "expect currency.dynamite == 1000"
each diamonds "$(offer 1 "98 96")" "expect currency.diamond == 525" "expect currency.diamond == 500"
each endless-saves "$(offer 2 $list/InfiniteSaveMe/Buy)" "expect endless-saves == yes" "expect endless-saves == no"
each no-ads "$(offer 0 BuyRemoveAds)" "expect ads == no" "expect ads == yes"
