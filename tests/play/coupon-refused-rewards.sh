# A coupon that the backend grants but whose rewards the game cannot pay (an amount written "10", or no reward at all)
# tells the player that the code did not work, pays nothing and says why in the log; the good reward beside a refused
# one is paid.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -so 'http://[0-9.:]*' server.log); do sleep 0.1; done
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}

post coupon/STRING '[{"t": "CURRENCY", "v": "dynamite", "a": "10"}]'
post coupon/EMPTY '[]'
# An amount written under "A" is none sent: the reward beside it is paid, and the one without it is refused, said.
post coupon/CASED '[{"t": "CURRENCY", "v": "dynamite", "A": 10}, {"t": "CURRENCY", "v": "diamond", "a": 7}]'
post coupon/MIXED '[{"t": "CURRENCY", "v": "dynamite", "a": "10"}, {"t": "CURRENCY", "v": "diamond", "a": 5}]'
# A dialog opened afresh has an empty code box.
redeem() { printf 'tap Entry/Code\ntype %s\ntap Confirm\n' "$1"; }
play --profile veteran <<SCRIPT 2>&1 | tee play.log
until state == HomeState
tap Settings
tap OpenCouponsDialog
$(redeem STRING)
until texts.shown has "That code did not work." within 60
seconds 1
shot refused.png
expect dialog == EnterCouponDialogState
expect wallet.dynamite == 1000
tap Close
until dialog == none
tap OpenCouponsDialog
$(redeem EMPTY)
until texts.shown has "That code did not work." within 60
expect wallet.dynamite == 1000
tap Close
until dialog == none
tap OpenCouponsDialog
$(redeem MIXED)
until wallet.diamond == 505 within 60
expect wallet.dynamite == 1000
until dialog == none within 60
tap OpenCouponsDialog
$(redeem CASED)
until wallet.diamond == 512 within 60
expect wallet.dynamite == 1000
SCRIPT
grep -q 'The entry "pRs"\[0\] was refused: "a": expected a whole number, not "10"' play.log
grep -q 'The entry "pRs"\[0\] was refused: the record lacks an amount, unless it unlocks' play.log
grep -q 'The coupon "EMPTY" gave no reward that the game can pay' play.log
