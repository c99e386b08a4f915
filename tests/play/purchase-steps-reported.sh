# Each step of a purchase that the player starts in the shop is reported once, as the store answers it: the tap, then
# its completion, its failure (cancelled or refused) or its wait; a purchase that the store completes at the next launch,
# which no tap started there, is delivered but reports no step of its own.
source "$(dirname "$0")/support/shop.bash"
counts() { for step in item-click item-complete item-fail item-pending; do echo "expect events.shop-item.$step == $1"; shift; done; }
pack=$(offer 0 'Buy showing "20"')

for run in "Accept sell 1 1 0 0 1020" "Decline sell 1 0 1 0 1000" "Accept fail 1 0 1 0 1000" "Accept pend 1 0 0 1 1000"; do
    read -r answer outcome click complete fail pending dynamite <<<"$run"
    echo "$answer $outcome"
    rm -rf save
    play --profile veteran --set store="$outcome" <<<"$pack
tap $answer
seconds 3
expect currency.dynamite == $dynamite
$(counts "$click" "$complete" "$fail" "$pending")"
done

# The pending purchase of the last run completes as the game starts again.
play <<<"until state == HomeState
seconds 5
expect currency.dynamite == 1020
$(counts 0 0 0 0)"
