# The shop's starter pack, bought at its Buy: the player is shown what it holds and keeps all of it, the store is told
# that it was delivered, and neither the background nor a relaunch pays it again.
source "$(dirname "$0")/support/paid.bash"
source "$(dirname "$0")/support/prices.bash"
price_configurations
price_place shop-starter-pack
sed 's|"items": \[{"name": "dynamite", "amount": 100}\]},|"items": [{"name": "dynamite", "amount": 100}, {"name": "diamond", "amount": 25}]},|' \
    starter.jsonc >two-currencies.jsonc
grep -q '"diamond", "amount": 25' two-currencies.jsonc
options=("${options[@]/starter.jsonc/two-currencies.jsonc}")
list=Shop/Canvas/Content/Store/List/Content/Container
launch starter.out "${options[@]}" <<SCRIPT
$arrive
$greeted
$(print_watched)
print delivered
$reach
tap $list/Offer/Buy
seconds 1
tap Accept
until dialog == RewardDialogState within 5
seconds 1
expect texts.shown has "+100"
expect texts.shown has "+25"
until dialog == none within 8
$(print_watched)
print delivered
SCRIPT
paid starter.out currency.dynamite 100
paid starter.out currency.diamond 25
paid starter.out delivered 1
only_paid starter.out currency.dynamite currency.diamond
if grep -q unconfirmed save/store-account.json; then
    echo "The store was not told of the starter pack's delivery: $(cat save/store-account.json)" >&2 && exit 1
fi
# The relaunch keeps the save as it is: the profile that made it is not played again.
kept starter.out "${options[@]:2}" </dev/null
