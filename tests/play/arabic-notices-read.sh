# A wrapped paragraph in Arabic is broken as it is read: the help card's first line is too wide for the card, and its
# first words, "لا يمكن" (cannot), stay on the top line, at the phone's sizes and a tablet's, where its "not" once
# stood alone under the rest and the card said that the help centre could be reached. The tap waits for the settings
# to come to rest, and the check holds only the help card, known by its key.
for spot in "540x960 270 356" "1080x2400 540 711" "1200x1500 600 658"; do
    read -r size x y <<<"$spot"
    "$BRISKLANE_BIN/playtest" --profile veteran --language ar --size "$size" - <<SCRIPT
until state == HomeState
tap Settings
until state == SettingsState
seconds 1.5
tap $x $y
until text-key.Card/Panel/Words/Body == DEVICE_NO_SUPPORT within 3
seconds 1
expect lines.Card/Panel/Words/Body == "لا يمكن الوصول إلى مركز / المساعدة من هذا الحاسوب."
expect texts.unfit == none
shot help-ar-$size.png
tap Accept
SCRIPT
done
