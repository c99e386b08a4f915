# A player who taps a prize that his tokens do not pay for is shown the row that tells how to get more: the list moves
# on to it, wherever the rows above it put it, and rests with the row whole below the bar and every label in sight
# whole, at both ends of the screen's shapes and in a language whose rows run otherwise.
list=DynamicTemplate/Canvas/Slide/Content/Screen/DP_TokenEvent/Layout/List/Content
for run in "540x960 en" "1200x1500 en" "1200x1500 it" "1080x2400 zh-hant"; do
    read -r size language <<<"$run"
    "$BRISKLANE_BIN/playtest" --profile veteran --size "$size" --language "$language" - <<SCRIPT
until state == HomeState
seconds 2
tap OpenTokenEvent
until state == TokenEventState
seconds 3
expect currency.token == 0
expect shown.$list/Text != yes
tap $list/DoubleColumn/Left/Buy
seconds 3
expect dialog == none
expect shown.$list/Text == yes
shot more-tokens-$size-$language.png
SCRIPT
done
