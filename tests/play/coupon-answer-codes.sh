# A coupon's answer whose code is not one of the 200s grants nothing, whatever rewards it holds: a code of the 400s
# other than the server's own is the code refused ("That code did not work."), and a failure of the server's own (500)
# is no answer, which the player is told as the server's ("The coupon cannot be redeemed just now."), not as a failed
# connection, and may try again; once the server answers as it should, the code is granted once. Each unusual code is
# said in the log.
source "$(dirname "$0")/support/backend.bash"
rm -rf save server.log
start_backend
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
redeem='tap Entry/Code
type WELCOME
tap Confirm'
rewards='"pRs": [{"t": "CURRENCY", "v": "dynamite", "a": 10}]'
post coupon/WELCOME "[${rewards#*[}"

post coupon-reply "{\"responseCode\": 401, $rewards}"
play --profile veteran <<SCRIPT 2>&1 | tee refused.log
until state == HomeState
tap Settings
tap OpenCouponsDialog
$redeem
until texts.shown has "That code did not work." within 60
seconds 1
shot refused.png
expect wallet.dynamite == 1000
SCRIPT
grep -q 'The coupon.s answer was refused: its code 401 refuses the coupon' refused.log

post coupon-reply "{\"responseCode\": 500, $rewards}"
play <<SCRIPT 2>&1 | tee failed.log
until state == HomeState
tap Settings
tap OpenCouponsDialog
$redeem
until texts.shown has "The coupon cannot be redeemed just now. Try again later." within 60
seconds 1
shot failed.png
expect dialog == EnterCouponDialogState
expect wallet.dynamite == 1000
SCRIPT
grep -q 'The coupon.s answer was refused: its code 500 is no outcome' failed.log

post coupon-reply ''
play <<SCRIPT
until state == HomeState
tap Settings
tap OpenCouponsDialog
$redeem
until wallet.dynamite == 1010 within 60
until dialog == none within 60
tap OpenCouponsDialog
$redeem
until texts.shown has "That code did not work." within 60
expect wallet.dynamite == 1010
SCRIPT

# A coupon that lists more packs than the reward's dialog has places, one currency many times over, pays each and
# shows each currency once, with the sum of its packs, where a ninth pack, past the dialog's eight places, stopped the game.
packs='{"t": "CURRENCY", "v": "dynamite", "a": 1}'
for _ in 1 2 3 4 5; do packs+=', {"t": "CURRENCY", "v": "dynamite", "a": 1}'; done
packs+=', {"t": "CURRENCY", "v": "diamond", "a": 2}, {"t": "CURRENCY", "v": "bar-gold", "a": 100}'
packs+=', {"t": "CURRENCY", "v": "diamond", "a": 2}'
post coupon/PLENTY "[$packs]"
rows=Dialogs/RewardDialogState/Panel/Amounts/Row
play <<SCRIPT
until state == HomeState
tap Settings
tap OpenCouponsDialog
tap Entry/Code
type PLENTY
tap Confirm
until dialog == RewardDialogState within 60
seconds 2
shot plenty.png
expect text.$rows/0/Amount == 6
expect text.$rows/1/Amount == 4
expect text.$rows/2/Amount == 100
expect shown.$rows/3 != yes
expect wallet.dynamite == 1016
expect wallet.diamond == 504
expect wallet.bar-gold == 100100
SCRIPT
