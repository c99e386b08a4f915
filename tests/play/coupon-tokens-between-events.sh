# A coupon that gives tokens while no token event runs has nothing to give them to (the next event's start would take
# them back unspent): it gives none and says so in the log, and the diamonds beside it come, shown alone. A coupon of
# tokens alone grants nothing then, and is not used up: the player is told that it cannot be redeemed just now, and
# during an event the same code gives its tokens.
source "$(dirname "$0")/support/backend.bash"
rm -rf save server.log
start_backend
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
redeem() {
    printf '%s\n' 'until state == HomeState' 'tap Settings' 'tap OpenCouponsDialog' 'tap Entry/Code' "type $1" \
        'tap Confirm'
}
amounts=Dialogs/RewardDialogState/Panel/Amounts
post coupon/MIXED '[{"t": "CURRENCY", "v": "token", "a": 40}, {"t": "CURRENCY", "v": "diamond", "a": 5}]'
post coupon/TOKENS '[{"t": "CURRENCY", "v": "token", "a": 30}]'

play --profile veteran --set time=2027-01-30T12:00:00Z <<SCRIPT 2>&1 | tee between.log
$(redeem MIXED)
until dialog == RewardDialogState within 60
expect token-event == none
expect text.$amounts/Single/Amount == 5
expect shown.$amounts/Row != yes
expect wallet.diamond == 505
expect currency.token == 0
until dialog == none within 60
tap OpenCouponsDialog
tap Entry/Code
type TOKENS
tap Confirm
until texts.shown has "The coupon cannot be redeemed just now. Try again later." within 60
seconds 1
shot tokens-between.png
expect currency.token == 0
SCRIPT
[[ $(grep -c 'No token event is running' between.log) == 2 ]]

play --set time=2027-02-01T12:00:00Z <<SCRIPT
$(redeem TOKENS)
until dialog == RewardDialogState within 60
expect token-event == neon-rush
until currency.token == 30 within 10
SCRIPT
