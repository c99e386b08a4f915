# A configuration file that is cut off is reported and passed over, as a phone keeps its last good download: the game
# plays with the bundled document, whose offer to remove ads stays on the home screen.
bundled="$(dirname "$0")/../../content/Configuration/Bundled.jsonc"
head -c "$(($(wc -c <"$bundled") / 2))" "$bundled" >cut.jsonc
output=$("$BRISKLANE_BIN/playtest" --profile veteran --set configuration=cut.jsonc - 2>&1 <<<'until state == HomeState
seconds 3
buttons')
grep "configuration cut.jsonc is not read" <<<"$output"
grep "^BuyRemoveAds " <<<"$output"
