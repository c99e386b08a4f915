# Each day card of the calendar shows its own currency's picture, not a pile of bars: a gift of magnets shows a
# magnet and pays magnets, one of arena tickets shows a ticket, and the three currencies with piles keep them.
# The pop-ups of the other events, which would take the calendar's turn, are left out.
sed -e 's|{"t": "CURRENCY", "v": "bar-gold", "a": 500}|{"t": "CURRENCY", "v": "magnet", "a": 3}|' \
    -e 's|{"t": "CURRENCY", "v": "dynamite", "a": 20}|{"t": "CURRENCY", "v": "obstacle-arena-ticket", "a": 2}|' \
    -e 's|"tLOEs": \[|"tLOEsOff": [|' -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    -e 's|"eM": \[|"eMOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >gifts.jsonc
grep -q '"v": "magnet", "a": 3' gifts.jsonc && grep -q '"v": "obstacle-arena-ticket", "a": 2' gifts.jsonc

"$BRISKLANE_BIN/playtest" --profile veteran --set configuration=gifts.jsonc - <<'SCRIPT' | tee gifts.log
until state == HomeState
seconds 2
if dialog == MissionDialogState then tap Confirm
until dialog == none within 8
seconds 1
tap SignIn
until state == SevenDaysSignInState
seconds 1
expect sprite.Calendar/Day1/Prize/Currency == icn_MagnetReward_UI_TEX
expect sprite.Calendar/Day2/Prize/Currency == obstacleArena_icn_currency_UI_TEX
expect sprite.Calendar/Day4/Prize/Currency == img_DiamondMediumPile_UI_TEX
expect sprite.Calendar/Day5/Prize/Currency == img_GoldMediumPile_UI_TEX
expect sprite.Calendar/Day6/Prize/Currency == img_DynamiteMediumPile_UI_TEX
expect text.Calendar/Day1/Amount/Label == 3
shot sign-in-gift-pictures.png
print currency.magnet
tap SignIn
until dialog == RewardDialogState
print currency.magnet
SCRIPT
mapfile -t magnets < <(sed -n 's/^currency.magnet=//p' gifts.log)
echo "magnets before and after the first day's gift: ${magnets[*]}"
((${#magnets[@]} == 2 && magnets[1] == magnets[0] + 3))
