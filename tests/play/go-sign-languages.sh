# The summer-sports week's starting banner says "GO" on a narrow board over one lane. English fills it; a translation
# must read at a size like English's, not shrink to a third of it: a word such as Russian's СТАРТ is lettered narrower
# to keep its height, and a longer one needs a shorter word.
source "$(dirname "$0")/support/at-once.bash"

bundled="$(cd "$(dirname "$0")/../../content/Configuration" && pwd)/Bundled.jsonc"
sed -e 's|"lOFILEs": \[|"lOFILEsOff": [|' -e 's|"cOs": \[|"cOsOff": [|' "$bundled" >no-lava.jsonc

banner() {
    "$BRISKLANE_BIN/playtest" --set configuration=no-lava.jsonc --profile veteran --set time=2027-06-29T12:00:00Z \
        --language "$1" - <<'SCRIPT'
until state == HomeState
tap PlayGame
until run.distance > 30
invulnerable
expect reskin == SummerSports
place Gate 1 12
seconds 0.3
print text.Model/Word/Label
expect shown.Model/Word/Label == yes
expect letters.Model/Word/Label >= 0.75
SCRIPT
}
source "$(dirname "$0")/support/languages.bash"
at_once banner "${all_languages[@]}"
