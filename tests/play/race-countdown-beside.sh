# The lobby's big countdown never stands on the racers, whatever the screen's shape: over the road just above the
# boosters where the racers stand high enough, and beside them where they reach down to it; nor on the player alone in
# the daily contest's lobby. Nor does it stand on the boosters.
race='tap OpenMultiplayerYard
seconds 3
tap PlayGame
seconds 1.5
if dialog == ChooseNicknameDialogState then key enter
until dialog == none within 3
if state == HomeState then tap PlayGame
until state == RaceConsumableSelectionState within 5'
contest='tap OpenMultiplayerYard
seconds 3
tap DailyContest
until state == SurvivalSelectionState
seconds 2
tap Buy
until state == SurvivalConsumableSelectionState within 5'
fails=0
check() {
    local size=$1 lobby=$2 edges left top right bottom boosters racers_left racers_top racers_right racers_bottom
    edges=$("$BRISKLANE_BIN/playtest" --profile veteran --size "$size" - <<SCRIPT
until state == HomeState
seconds 2
${!lobby}
until text.Middle/Count == 3 within 20
print left.Middle/Count
print top.Middle/Count
print right.Middle/Count
print bottom.Middle/Count
print top.Content/Boosters
print lobby.racers
SCRIPT
    )
    read -r left top right bottom boosters racers_left racers_top racers_right racers_bottom \
        <<<"$(sed -n 's/^[a-z]*\.[^=]*=//p' <<<"$edges" | tr '\n' ' ')"
    echo "$size, $lobby: the count $left $top $right $bottom, the racers $racers_left $racers_top $racers_right" \
        "$racers_bottom, the boosters from $boosters"
    if [[ -z $racers_bottom ]]; then
        echo "  no racers" && fails=1
    elif ((left < racers_right && right > racers_left && top < racers_bottom && bottom > racers_top)); then
        echo "  the count stands on the racers" && fails=1
    elif ((bottom > boosters)); then
        echo "  the count stands on the boosters" && fails=1
    fi
}
for size in 1080x2400 1080x2340 1080x2280 1080x2160 1080x2040 1080x1920 960x1600 1200x2000 1200x1800 1080x1520 \
    1536x2048 1200x1500; do
    check "$size" race
done
for size in 1080x2400 960x1600 1200x1500; do check "$size" contest; done
exit $fails
