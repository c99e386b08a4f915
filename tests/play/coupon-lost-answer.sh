# A coupon whose answer never reaches the game is a failed connection, not a bad code: asked again, the backend gives
# the same grant, and the game grants it once.
rm -rf save server.log
"$BRISKLANE_BIN/local_backend" --port 0 >server.log &
trap 'kill $!' EXIT
until server=$(grep -so 'http://[0-9.:]*' server.log); do sleep 0.1; done
play() { "$BRISKLANE_BIN/playtest" --data save --set "server=$server" "$@" -; }
post() {
    python3 -c 'import sys, urllib.request as r
r.build_opener(r.ProxyHandler({})).open(r.Request(sys.argv[1], sys.argv[2].encode(), {"Content-Type": "application/json"}))' "$server/control/$1" "$2"
}

post coupon/WELCOME '[{"t": "CURRENCY", "v": "dynamite", "a": 10}]'
post coupon-answer/lost ''
redeem='tap Entry/Code
type WELCOME
tap Confirm'
play --profile veteran <<SCRIPT
until state == HomeState
tap Settings
tap OpenCouponsDialog
$redeem
until dialog == NoInternetConnectionDialogState within 60
seconds 1
shot lost.png
expect wallet.dynamite == 1000
tap Confirm
until dialog == EnterCouponDialogState
seconds 1
$redeem
until wallet.dynamite == 1010 within 60
SCRIPT

# Once granted, the same code gives nothing more here, though the backend answers it as before.
play <<SCRIPT
until state == HomeState
tap Settings
tap OpenCouponsDialog
$redeem
seconds 10
tap Decline
expect wallet.dynamite == 1010
SCRIPT
