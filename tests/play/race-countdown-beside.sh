# On the wider screens, where the racers stand lower, the lobby's big countdown stands beside them rather than over
# their legs: to the right of the name tags that float over their heads.
fails=0
for size in 1200x1500 1536x2048 1200x1800; do
    edges=$("$BRISKLANE_BIN/playtest" --profile veteran --size "$size" - <<'SCRIPT'
until state == HomeState
seconds 2
tap OpenMultiplayerYard
seconds 3
tap PlayGame
seconds 1.5
if dialog == ChooseNicknameDialogState then key enter
until dialog == none within 3
if state == HomeState then tap PlayGame
until state == RaceConsumableSelectionState within 5
until text.Middle/Count == 3 within 20
print left.Middle/Count
print right.Middle/Count
print right.Tags/Player
print right.Tags/Bot1
print right.Tags/Bot2
SCRIPT
    )
    read -r left right player bot1 bot2 <<<"$(sed -n 's/^[a-z]*\.[^=]*=//p' <<<"$edges" | tr '\n' ' ')"
    middle=$(((left + right) / 2))
    echo "$size: the count's middle $middle, the tags' right edges $player $bot1 $bot2"
    ((middle > player && middle > bot1 && middle > bot2)) || { echo "  fails" && fails=1; }
done
exit $fails
