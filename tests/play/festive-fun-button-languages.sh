# The festive week's tree is there to be decorated, and its button says so in every language, in a word of its own,
# not the growing or planting of the other trees' weeks (the Vietnamese read "Trồng cây!", plant a tree).
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/languages.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
# The word list joins the syllables of a Vietnamese word with a no-break space.
nbsp=$'\u00a0'
button=FestiveFun/Panel/Buttons/Progress/Face/Label

festive() {
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" --set configuration=no-lava.jsonc \
        --set time=2027-03-09T12:00:00Z - <<SCRIPT
until state == HomeState
expect token-event == festive-fun
tap OpenTokenEvent
until state == TokenEventState
until shown.$button == yes within 10
print text.$button
expect text-key.$button != tokenevent.grow
expect text.$button != tokenevent.festive_fun.decorate
$([[ $1 != vi ]] || echo "expect text.$button has \"Trang${nbsp}trí\"")
SCRIPT
}
at_once festive "${all_languages[@]}"
