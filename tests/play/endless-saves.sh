# The endless saves bought from the save-me dialog in a run: the dialog comes back with a single free continue, which
# costs nothing, and so does the next crash's. The bundled configuration offers them from the 25th run on.
sed 's|"rIA": 25, "sI": 20|"rIA": 9, "sI": 1|' "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >offer.jsonc
rm -rf save
delivered=$("$BRISKLANE_BIN/playtest" --data save --profile veteran --set configuration=offer.jsonc - <<'SCRIPT'
until state == HomeState
seconds 1
tap PlayGame
until state == RunnerState
seconds 3
until dialog == SaveMeDialogState within 60
seconds 2
tap Runner/Runner/Hud/Canvas/Dialogs/SaveMe/Content/Column/LargeOffer/Buy
seconds 1
tap Accept
until dialog == RewardDialogState
expect endless-saves == yes
until dialog == SaveMeDialogState within 10
seconds 2
shot single-continue.png
tap Continue
until dialog == none
expect state == RunnerState
expect currency.dynamite == 1000
until dialog == SaveMeDialogState within 60
seconds 2
tap Continue
until dialog == none
expect state == RunnerState
expect currency.dynamite == 1000
print delivered
SCRIPT
)

# The endless saves damaged in the save, in either of the two places that keep them, are still the player's: the damage
# is told, nothing is delivered again, and a crash is continued for free as before.
for kept in isSaveMeInfinitePurchased StoredKeys.Copy.isSaveMeInfinitePurchased; do
    python3 "$(dirname "$0")/support/stored-keys.py" damage save not-a-number "$kept" >/dev/null
    "$BRISKLANE_BIN/playtest" --data save --set configuration=offer.jsonc - <<SCRIPT
until state == HomeState
until dialog == PartlyDamagedSaveDialogState within 20
tap Confirm
until dialog == none within 5
expect endless-saves == yes
expect delivered == ${delivered##*delivered=}
tap PlayGame
until state == RunnerState
seconds 3
until dialog == SaveMeDialogState within 60
seconds 2
tap Continue
until dialog == none
expect state == RunnerState
expect currency.dynamite == 1000
SCRIPT
done
