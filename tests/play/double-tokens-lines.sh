# The token event's row of double tokens, in every language at a phone's size and in the longest ones on a tall phone
# too: no line of its wrapped description holds one word alone under a line of several. Its text breaks by hand before
# the hours, and the line before that break once left "doppelt", "double" or "doppio" alone under the rest.
source "$(dirname "$0")/support/ways.bash"
source "$(dirname "$0")/support/side-by-side.bash"
source "$(dirname "$0")/support/languages.bash"
runs=()
for language in "${all_languages[@]}"; do runs+=("$language 540x960"); done
for language in de fr it ru; do runs+=("$language 1080x2400"); done
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    height=${size#*x} width=${size%x*}
    apart "$language-$size" --profile veteran --language "$language" --size "$size" <<SCRIPT
$arrive
seconds 3
if dialog == MissionDialogState then tap Confirm
if state == SevenDaysSignInState then tap Close
if state != TokenEventState then tap OpenTokenEvent
until state == TokenEventState within 10
until dialog == none within 15
seconds 2
drag $((width / 2)) $((height * 800 / 960)) $((width / 2)) $((height * 200 / 960))
seconds 2
drag $((width / 2)) $((height * 800 / 960)) $((width / 2)) $((height * 500 / 960))
seconds 2
print lines.Panel/Description
shot $language-$size.png
SCRIPT
done
together || exit 1

status=0
for run in "${runs[@]}"; do
    read -r language size <<<"$run"
    lines=$(sed -n 's|^lines\.Panel/Description=||p' "$language-$size.log")
    [[ -n $lines && $lines != none ]] || { echo "$language $size: no row of double tokens" && status=1 && continue; }
    echo "$language $size: $lines"
    above=
    while IFS= read -r line; do
        if [[ -n $above && $line != *' '* && $above == *' '* ]]; then
            echo "  \"$line\" stands alone under \"$above\"" && status=1
        fi
        above=$line
    done < <(sed 's| / |\n|g' <<<"$lines")
done
exit $status
