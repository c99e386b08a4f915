# A configuration whose vault settings send their prices but none of their times keeps the game's own times: a bought
# metal vault cracks for its 30 minutes, and the wooden vault, once opened, is closed again for its hours.
bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
sed 's|^  "ext": {|&\n    "vS": {"p": 600, "pVP": 40, "sUP": 10, "pPV": 1, "pPM": 1},|' "$bundled" >untimed.jsonc

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=untimed.jsonc - <<'SCRIPT'
until state == HomeState within 30
tap Iap
seconds 2
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3
drag 270 800 270 400
seconds 3
tap BuyVault
seconds 2
expect currency.bar-gold == 99400
expect vaults.cracking == yes
seconds 2
expect vaults.cracking == yes
clock +29m
seconds 1
expect vaults.cracking == yes
clock +2m
seconds 1
expect vaults.cracking == no
clock +210m
seconds 1
expect vaults.free == yes
tap FreeVaultForVideo
until paused == true
seconds 4
tap Accept
until dialog == VaultOpeningDialogState
seconds 3
tap Confirm
seconds 2
tap Confirm
seconds 2
tap Confirm
until dialog == none within 5
expect vaults.free == no
clock +1m
seconds 1
expect vaults.free == no
shot wooden-closed.png
SCRIPT
