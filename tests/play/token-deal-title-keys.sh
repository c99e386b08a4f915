# A token deal's title names one of the game's texts: a server's key that names none, here one written as markup and
# one with a direction control, is refused where the deal is read, and each deal shows its reward's own title (the
# vault's) or none (the character's). Nothing of the markup reaches the screen, and both deals are still sold.
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' -e 's|"7Dsir": \[|"7DsirOff": [|' \
    -e 's|{"t": "neon-rush", "sT": "cycle@clock", "eT": "cycle+7d@clock", "dID": 7,|& "tEOC": {"dV": "CUSTOM", "d": [DEALS]},|' \
    -e 's|DEALS|VAULT, CHARACTER, GOLD, GOLD, GOLD, GOLD|' \
    -e 's|VAULT|{"n": "v", "pA": 200, "pC": "token", "t": "<color=#ff0000><size=300>FREE</size></color>", "r": {"t": "ADDON", "v": "diamond-vault"}}|' \
    -e 's|CHARACTER|{"n": "zf", "pA": 100, "pC": "token", "t": "<size=300>FREE</size>\\u202e", "r": {"t": "ADDON", "v": "zombie_ferro"}}|' \
    -e 's|GOLD|{"n": "g", "pA": 300, "pC": "token", "r": {"t": "CURRENCY", "v": "bar-gold", "a": 500}}|g' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >deals.jsonc
grep -q zombie_ferro deals.jsonc

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=deals.jsonc - <<SCRIPT
until state == HomeState
grant token 5000
tap OpenTokenEvent
until state == TokenEventState
seconds 2
expect texts.shown lacks "FREE"
expect texts.shown lacks "size="
expect texts.shown has "Diamond vault"
shot deals.png
tap BuyPremiumVault
until state == ShopState
expect currency.token == 4800
SCRIPT
