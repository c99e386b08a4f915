# In the Chinese stores the settings list has rows of their own, whose labels are written out in Chinese and are not
# text keys: the list shows them without looking any of them up.
for group in chinageneral ghuawei; do
    echo "== $group"
    "$BRISKLANE_BIN/playtest" --profile veteran --set store-group="$group" - >"$group.out" 2>&1 <<SCRIPT
until state == HomeState
tap Settings
until state == SettingsState
seconds 1.5
shot settings-$group.png
SCRIPT
    if grep -i "translation for key" "$group.out"; then exit 1; fi
done
