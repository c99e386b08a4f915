# The shop's starter pack, bought at its Buy: the player is shown what it holds and keeps all of it, the store is told
# that it was delivered, and neither the background nor a relaunch pays it again.
source "$(dirname "$0")/support/paid.bash"
source "$(dirname "$0")/support/prices.bash"
price_configurations
price_place shop-starter-pack
# Nine currencies, one more than the reward's row has places: each is shown and paid.
nine='{"name": "dynamite", "amount": 100}, {"name": "diamond", "amount": 25}, {"name": "bar-gold", "amount": 1300}'
nine+=', {"name": "vault", "amount": 13}, {"name": "magnet", "amount": 14}, {"name": "helmet", "amount": 15}'
nine+=', {"name": "plane", "amount": 16}, {"name": "doubler", "amount": 17}, {"name": "obstacle-arena-ticket", "amount": 18}'
sed "s|\"items\": \\[{\"name\": \"dynamite\", \"amount\": 100}\\]},|\"items\": [$nine]},|" starter.jsonc >nine-currencies.jsonc
grep -q '"obstacle-arena-ticket", "amount": 18' nine-currencies.jsonc
options=("${options[@]/starter.jsonc/nine-currencies.jsonc}")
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
shot nine-currencies.png
expect texts.shown has "+100"
expect texts.shown has "+25"
expect texts.shown has "+17"
expect texts.shown has "+18"
expect texts.shown has "+16"
expect texts.shown has "+13"
until dialog == none within 8
$(print_watched)
print delivered
SCRIPT
paid starter.out currency.dynamite 100
paid starter.out currency.diamond 25
paid starter.out currency.bar-gold 1300
paid starter.out currency.obstacle-arena-ticket 18
paid starter.out delivered 1
only_paid starter.out currency.dynamite currency.diamond currency.bar-gold currency.vault currency.magnet currency.helmet \
    currency.plane currency.doubler currency.obstacle-arena-ticket
if grep -q unconfirmed save/store-account.json; then
    echo "The store was not told of the starter pack's delivery: $(cat save/store-account.json)" >&2 && exit 1
fi
# The relaunch keeps the save as it is: the profile that made it is not played again.
kept starter.out "${options[@]:2}" </dev/null
