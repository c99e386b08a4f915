# The festive week's tree is there to be decorated, and its button says so in every language, not the growing or
# planting of the other trees' weeks (the Vietnamese read "Trồng cây!", plant a tree); its hint names the same button.
source "$(dirname "$0")/support/at-once.bash"
source "$(dirname "$0")/support/languages.bash"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' \
    "$(dirname "$0")/../../content/Configuration/Bundled.jsonc" >no-lava.jsonc
texts="$(dirname "$0")/../../content/Localizations"
# The word list joins the syllables of a Vietnamese word with a no-break space.
nbsp=$'\u00a0'

festive() {
    # The other trees' word, as the language's file writes it.
    local grow
    grow=$(sed -n 's/^tokenevent\.grow: "\{0,1\}\([^"]*\)"\{0,1\}$/\1/p' "$texts/$1/TokenEventScreen.texts")
    [[ -n $grow ]] || { echo "No grow button in $1" >&2 && return 1; }
    "$BRISKLANE_BIN/playtest" --profile veteran --language "$1" --set configuration=no-lava.jsonc \
        --set time=2027-03-09T12:00:00Z - <<SCRIPT
until state == HomeState
expect token-event == festive-fun
tap OpenTokenEvent
until state == TokenEventState
until shown.FestiveFun/Panel/Buttons/Progress/Face/Label == yes within 10
print text.FestiveFun/Panel/Buttons/Progress/Face/Label
expect text.FestiveFun/Panel/Buttons/Progress/Face/Label != "$grow"
$([[ $1 != vi ]] || echo "expect text.FestiveFun/Panel/Buttons/Progress/Face/Label has \"Trang${nbsp}trí\"")
SCRIPT
}
at_once festive "${all_languages[@]}"
