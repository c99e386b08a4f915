# The cascade offer's cards show each deal's own currency: arena tickets and a vault, which have no piles, showed the
# pile of bars that a card is made with, and a currency without a picture (the event's tokens) shows its amount alone.
sed -e 's|{"vR": 0, "dR": 0, "r": \[{"t": "CURRENCY", "v": "bar-gold", "a": 300}\]}|{"vR": 0, "dR": 0, "r": [{"t": "CURRENCY", "v": "obstacle-arena-ticket", "a": 2}]}|' \
    -e 's|{"t": "CURRENCY", "v": "dynamite", "a": 5}, {"t": "CURRENCY", "v": "bar-gold", "a": 200}|{"t": "CURRENCY", "v": "vault", "a": 1}, {"t": "CURRENCY", "v": "token", "a": 20}|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >road.jsonc
grep -q '"obstacle-arena-ticket", "a": 2' road.jsonc && grep -q '"v": "token", "a": 20' road.jsonc

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=road.jsonc - <<'SCRIPT'
until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
tap OpenCascadeOffer
until state == CascadeOfferState
seconds 2
expect sprite.Road/Cell1/Prizes/Single == obstacleArena_icn_currency_UI_TEX
expect text.Road/Cell1/Prizes/SingleAmount has 2
expect sprite.Road/Cards/Cell2/Prizes/First == icn_vault_UI_TEX
expect shown.Road/Cards/Cell2/Prizes/Second == none
expect text.Road/Cards/Cell2/Prizes/SecondAmount has 20
expect sprite.Road/Cards/Cell3/Prizes/Single == VaultDiamond_UI_TEX
shot road-pictures.png
SCRIPT
